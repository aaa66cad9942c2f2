#!/usr/bin/env python3
"""Times conversions of hostile sources: shapes that no real program has but
that once cost time or memory out of proportion to their size.

For every shape and three sizes it prints the source size, the time and the
peak memory, each with its ratio to the next smaller size: about 10 per
tenfold size is linear. Run by hand; see bench/README.md.
"""

import argparse
import os
import shutil
import tempfile

from run_bench import measure, release_binary


def filler(count):
    """Comment lines that make the source big without making work."""
    return [f"; filler line {i:08d}" for i in range(count)]


def doubling_macros(levels, body):
    """D0(q) is `body` with its argument at q; each D{k}(q) is D{k-1} of q
    written twice, so D{k} puts 2^k copies of its argument into the body."""
    lines = [f"#define D0(q) {body}"]
    lines += [f"#define D{k}(q) D{k - 1}(qq)" for k in range(1, levels + 1)]
    return lines


def big_expansion(source_bytes):
    """Doublings and an argument length that make an expansion of about a
    quarter of the run's expansion allowance (256 KiB plus 256 bytes per
    source byte), the whole chain of expansions staying within it."""
    target = ((1 << 18) + 256 * source_bytes) // 4
    levels = max(target.bit_length() - 8, 0)
    return levels, max(target >> levels, 1)


def ampersands(n):
    """A macro builds one operand of as many leading & as the source allows."""
    lines = filler(n)
    size = sum(len(line) + 1 for line in lines)
    levels, length = big_expansion(size)
    lines += doubling_macros(levels, "ld hl,qZ")
    lines.append(f" D{levels}({'&' * length})")
    return {"in.z80": lines}, []


def macro_parameters(n):
    """Defines with 150 parameters that share their first letters, over
    bodies of that letter made as long as the source allows."""
    lines = filler(n)
    size = sum(len(line) + 1 for line in lines)
    levels, length = big_expansion(size)
    names = ",".join(f"zz{i}" for i in range(150))
    lines += doubling_macros(levels, f".define BIG({names}) q")
    lines.append(f" D{levels}({'z' * length})")
    return {"in.z80": lines}, []


def chained_equates(n, use):
    """E0 = 1, E{k} = E{k-1}+1, and the last one used as `use` n times."""
    lines = ["E0 = 1"] + [f"E{k} = E{k - 1}+1" for k in range(1, n)]
    lines += [f" ld a,({use.format(f'E{n - 1}')})" for _ in range(n)]
    return {"in.z80": lines}, []


def equate_chain(n):
    """E{k} = E{k-1}+1, and the last one used on every line after."""
    return chained_equates(n, "{}")


def equate_scaled(n):
    """A chain like equate-chain, its last one scaled at every use."""
    return chained_equates(n, "{}*3")


def chained_over_labels(n, name, step):
    """n labels L{k}, then {name}0 = L0 and {name}{k} = step(k, previous),
    the last one used three times."""
    lines = []
    for k in range(n):
        lines += [f"L{k}:", " nop"]
    lines.append(f"{name}0 = L0")
    lines += [f"{name}{k} = {step(k, f'{name}{k - 1}')}" for k in range(1, n)]
    lines += [f" ld a,({name}{n - 1})" for _ in range(3)]
    return {"in.z80": lines}, []


def term_chain(n):
    """E{k} = L{k}+E{k-1} over n labels: the terms grow on the right."""
    return chained_over_labels(n, "E", lambda k, previous: f"L{k}+{previous}")


def nested_differences(n):
    """(a1-(a2-(...))) carried through equates: N{k} = L{k}-(N{k-1})."""
    return chained_over_labels(n, "N", lambda k, previous: f"L{k}-({previous})")


def smc_label(n):
    """Under smc1 every code+1 asks what the label stands on, and the label
    stands on a long run of labels and comments before its instruction."""
    lines = ["code:"]
    for k in range(n // 2):
        lines += [f"stop{k}:", "; between"]
    lines.append(" ld a,5")
    lines += [f" ld (stop{k}+1),a" for k in range(n // 2)]
    return {"in.z80": lines}, ["smc1"]


def expansion_statements(n):
    """Every short line a macro of a thousand statements."""
    lines = ["#define A nop\\nop\\nop\\nop\\nop\\nop\\nop\\nop\\nop\\nop",
             "#define B A\\A\\A\\A\\A\\A\\A\\A\\A\\A",
             "#define C B\\B\\B\\B\\B\\B\\B\\B\\B\\B"]
    lines += [" C"] * n
    return {"in.z80": lines}, ["cleanup"]


def self_include(n):
    """A file that includes itself twice."""
    lines = filler(n) + ["#include in.z80", "#include in.z80"]
    return {"in.z80": lines}, ["cleanup"]


def named_pipe(n):
    """An include of a named pipe nobody writes to."""
    lines = filler(n) + ["#include pipe", " nop"]
    return {"in.z80": lines, "pipe": None}, []


def fan_out_defines():
    """D0 is 1 and each D{k} is D{k-1}+D{k-1}: D30 stands for 2^30 ones."""
    return ["#define D0 1"] + [f"#define D{k} D{k - 1}+D{k - 1}" for k in range(1, 31)]


def define_fan_out(n):
    """Uses of a define far too large to expand, in operands and data."""
    lines = fan_out_defines()
    lines += [" ld a,D30" if k % 2 else " .db D30" for k in range(n)]
    return {"in.z80": lines}, []


def condition_fan_out(n):
    """Conditions on such a define."""
    lines = fan_out_defines()
    for _ in range(n):
        lines += ["#if D30", " nop", "#endif"]
    return {"in.z80": lines}, []


def condition_long_define(n):
    """A define of n terms, read four times in each of n/10 conditions."""
    lines = ["#define L 1" + "+1" * n]
    for _ in range(max(n // 10, 1)):
        lines += ["#if L+L+L+L", " nop", "#endif"]
    return {"in.z80": lines}, []


def continued_parameters(n):
    """Continuations of a define with 200 parameters."""
    names = ",".join(f"p{i}" for i in range(200))
    lines = [f"#define M({names}) nop"] + ["#defcont \\ ld a,p1 \\ ld b,p199"] * n
    return {"in.z80": lines}, ["cleanup"]


def long_operand(n):
    """One operand of 20 terms per size unit: a label added to itself."""
    return {"in.z80": ["x: nop", " ld a,(" + "x+" * (20 * n) + "x)"]}, []


def small_self_include(n):
    """A line that includes a file of n instructions that includes itself
    twice."""
    include = [" ld a,(hl)"] * n + ["#include inc.z80", "#include inc.z80"]
    return {"in.z80": ["#include inc.z80"], "inc.z80": include}, []
def rom_equate_chain(n):
    """A chain of n equates down to a ROM address, its last one read n times
    under gas."""
    lines = ["E0 = $0040"] + [f"E{k} = E{k - 1}+1" for k in range(1, n)]
    lines += [f" ld a,(E{n - 1})" for _ in range(n)]
    return {"in.z80": lines}, ["gas"]


def condition_equate_chain(n):
    """A chain of n equates, its last one asked in n/10 conditions."""
    lines = ["E0 = 1"] + [f"E{k} = E{k - 1}+1" for k in range(1, n)]
    for _ in range(max(n // 10, 1)):
        lines += [f"#if E{n - 1}", " nop", "#endif"]
    return {"in.z80": lines}, []


def quoted_characters(n):
    """One db line of 20n closed character constants and no comma."""
    return {"in.z80": [" .db " + "'a'" * (20 * n)]}, []


SHAPES = {
    "ampersands": ampersands,
    "macro-parameters": macro_parameters,
    "equate-chain": equate_chain,
    "equate-scaled": equate_scaled,
    "term-chain": term_chain,
    "nested-differences": nested_differences,
    "smc-label": smc_label,
    "expansion-statements": expansion_statements,
    "self-include": self_include,
    "named-pipe": named_pipe,
    "define-fan-out": define_fan_out,
    "condition-fan-out": condition_fan_out,
    "condition-long-define": condition_long_define,
    "continued-parameters": continued_parameters,
    "long-operand": long_operand,
    "small-self-include": small_self_include,
    "quoted-characters": quoted_characters,
    "rom-equate-chain": rom_equate_chain,
    "condition-equate-chain": condition_equate_chain,
}


def write_files(directory, files):
    for name, lines in files.items():
        path = os.path.join(directory, name)
        if lines is None:
            os.mkfifo(path)
            continue
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", help="zedmorph binary (default build-release/zedmorph)")
    parser.add_argument("--sizes", default="500,5000,50000",
                        help="shape sizes (about lines), comma-separated")
    parser.add_argument("--shapes", default=",".join(SHAPES),
                        help="shapes to run, comma-separated: " + ", ".join(SHAPES))
    parser.add_argument("--repeat", type=int, default=1, help="runs per source; the best counts")
    args = parser.parse_args()

    binary = os.path.abspath(release_binary(args.binary))
    sizes = [int(s) for s in args.sizes.split(",")]
    print(f"binary: {binary}")
    print(f"{'shape':<22}{'size':>8}{'source':>10}{'time s':>9}{'ratio':>7}"
          f"{'peak MB':>9}{'ratio':>7}")
    for shape in args.shapes.split(","):
        previous = None
        for size in sizes:
            work = tempfile.mkdtemp(prefix="zedmorph-hostile-")
            files, options = SHAPES[shape](size)
            write_files(work, files)
            source_bytes = os.path.getsize(os.path.join(work, "in.z80"))
            elapsed, peak = measure([binary, "in.z80", "out.asm"] + options, work, args.repeat)
            shutil.rmtree(work, ignore_errors=True)
            ratios = ("", "")
            if previous:
                ratios = (f"{elapsed / previous[0]:.1f}", f"{peak / previous[1]:.1f}")
            print(f"{shape:<22}{size:>8}{source_bytes / 1e6:>9.3f}M{elapsed:>9.3f}{ratios[0]:>7}"
                  f"{peak / 1e6:>9.1f}{ratios[1]:>7}", flush=True)
            previous = (elapsed, peak)


if __name__ == "__main__":
    main()
