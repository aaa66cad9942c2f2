#!/usr/bin/env python3
"""Speed of converted code: the 68000's clock periods against the Z80's.

Each program runs on the Z80 (z80run, which counts T-states) and, converted,
on the 68000 under qemu-m68k with a trace of every executed instruction of the
converted program; the periods of those instructions are summed from the
68000 timing tables (m68k_timing.py). The ratio printed is

    (68000 periods / 10 MHz) / (Z80 T-states / 6 MHz)

so below 1.0 the converted program on a 10 MHz 68000 is faster than the
original on the TI-85's 6 MHz Z80. Run on demand, from the top of the tree:

    python3 bench/speed.py [--build build] [--options ""] [--options fast]
                           [--only NAME,...] [--sources DIR] [--profile N]
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import m68k_timing  # noqa: E402

TOP = Path(__file__).resolve().parent.parent
Z80_HZ = 6e6
M68K_HZ = 10e6

# The whole programs, with the key scripts the co-simulation runs them on.
PROGRAMS = [
    ("examples/hello.z80", "ENTER\n"),
    ("examples/counter.z80", "ENTER\n" * 6),
    ("examples/table.z80", "ENTER\n"),
    ("examples/bounce.z80", "ENTER\n"),
    ("tests/cosim/programs/sprite.z80", None),
    ("tests/cosim/programs/score.z80", None),
]

TRACE_PC = re.compile(r"^Trace [0-9]+: \S+ \[[0-9a-f]+/([0-9a-f]+)/")
LISTED = re.compile(r"^0x([0-9a-f]+):\s+(.*)$")


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, **kwargs)


def z80_side(build, source, keys_path):
    result = run([str(build / "tests/cosim/z80run"), str(source), "--keys", keys_path, "--t-states"])
    match = re.search(r"T-states: ([0-9]+) \(block moves ([0-9]+)\)", result.stderr)
    if not match:
        raise RuntimeError("z80run failed on %s: %s" % (source, result.stderr.strip()))
    return int(match.group(1)) - int(match.group(2)), result.stdout


def section_size(objdump, path, section):
    out = run([objdump, "-h", str(path)]).stdout
    for line in out.splitlines():
        words = line.split()
        if len(words) > 3 and words[1] == section:
            return int(words[2], 16), int(words[3], 16)
    raise RuntimeError("no %s in %s" % (section, path))


def m68k_side(build, source, options, keys_path, work, profile):
    """The converted program's own periods and its screens; the library
    (system calls, the block moves, start and end) is left out."""
    share = build / "runtime"
    asm, obj, exe, log = (work / n for n in ("prog.s", "prog.o", "prog", "trace.log"))
    convert = run([str(build / "zedmorph"), "./" + source.name, str(asm), "gas", *options.split()],
                  cwd=source.parent)
    if convert.returncode != 0:
        raise RuntimeError("conversion failed: " + convert.stdout + convert.stderr)
    for argv in (["m68k-linux-gnu-as", "-m68000", "-M", "-I", str(share), "-o", str(obj), str(asm)],
                 ["m68k-linux-gnu-ld", "-N", "-z", "noexecstack", "--no-warn-rwx-segments", "-u",
                  "_start", "-o", str(exe), str(obj), str(share / "libti85.a")]):
        step = run(argv)
        if step.returncode != 0:
            raise RuntimeError(" ".join(argv[:1]) + ": " + step.stderr)
    # The program's object comes first in the link: its text is the range
    # that counts.
    size, _ = section_size("m68k-linux-gnu-objdump", obj, ".text")
    _, start = section_size("m68k-linux-gnu-objdump", exe, ".text")
    # One instruction a block, so that every executed instruction is traced
    # and self-modifying code runs as on the 68000.
    emulator = run(["qemu-m68k", "-cpu", "m68000", "-singlestep", "-d", "in_asm,exec,nochain",
                    "-dfilter", "0x%x+0x%x" % (start, size), "-D", str(log), str(exe), "--keys", keys_path],
                   timeout=600)
    listing, executed = {}, []
    with open(log) as trace:
        for line in trace:
            match = TRACE_PC.match(line)
            if match:
                pc = int(match.group(1), 16)
                executed.append((pc, listing[pc]))
                continue
            match = LISTED.match(line)
            if match:
                listing[int(match.group(1), 16)] = m68k_timing.Instruction(match.group(2).strip())
    log.unlink()
    total, by_place = 0, {}
    for i, (pc, instruction) in enumerate(executed):
        taken = None
        if instruction.branch_target is not None and i + 1 < len(executed):
            taken = executed[i + 1][0] == instruction.branch_target
        cost = m68k_timing.periods(instruction, taken)
        total += cost
        if profile:
            count, spent = by_place.get((pc, instruction.text), (0, 0))
            by_place[(pc, instruction.text)] = (count + 1, spent + cost)
    return total, emulator.stdout, by_place


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(TOP / "build"), help="the build tree (default build)")
    parser.add_argument("--options", action="append",
                        help="converter options, one set per use (default: the plain set and fast)")
    parser.add_argument("--only", help="comma-separated names of the programs to run")
    parser.add_argument("--sources", help="a folder of more routines (*.z80, run without keys)")
    parser.add_argument("--profile", type=int, default=0,
                        help="show the N instructions that take the most periods, per program")
    args = parser.parse_args()
    build = Path(args.build).resolve()
    option_sets = args.options if args.options else ["", "fast"]
    for tool in (build / "zedmorph", build / "tests/cosim/z80run", build / "runtime/libti85.a"):
        if not tool.exists():
            sys.exit("speed.py: %s is missing: build the targets zedmorph, z80run and ti85_runtime" % tool)

    cases = [("program", TOP / path, keys) for path, keys in PROGRAMS]
    cases += [("routine", path, "") for path in sorted((TOP / "bench/routines").glob("*.z80"))]
    if args.sources:
        cases += [("routine", path, "") for path in sorted(Path(args.sources).resolve().glob("*.z80"))]
    if args.only:
        wanted = set(args.only.split(","))
        cases = [c for c in cases if c[1].stem in wanted]

    header = "%-8s %-16s %9s" % ("kind", "name", "Z80 T") + "".join(
        " %10s %6s" % ((opts or "plain")[:10], "ratio") for opts in option_sets)
    print(header)
    ratios = {(kind, opts): [] for kind in ("program", "routine") for opts in option_sets}
    with tempfile.TemporaryDirectory() as scratch:
        work = Path(scratch)
        keys_path = str(work / "keys")
        for kind, source, keys in cases:
            if keys is None:
                keys = source.with_suffix(".keys").read_text()
            Path(keys_path).write_text(keys)
            t_states, z80_screens = z80_side(build, source, keys_path)
            line = "%-8s %-16s %9d" % (kind, source.stem[:16], t_states)
            profiles = []
            for opts in option_sets:
                try:
                    periods, screens, by_place = m68k_side(build, source, opts, keys_path, work, args.profile)
                except RuntimeError as error:
                    print("%s [%s]: %s" % (source.name, opts or "plain", error), file=sys.stderr)
                    line += " %10s %6s " % ("failed", "")
                    continue
                ratio = (periods / M68K_HZ) / (t_states / Z80_HZ) if t_states else float("nan")
                ratios[(kind, opts)].append(ratio)
                # A run whose screens differ is measured all the same, marked.
                mark = "" if screens == z80_screens else "!"
                line += " %10d %6.2f%s" % (periods, ratio, mark)
                profiles.append((opts, by_place))
            print(line, flush=True)
            for opts, by_place in profiles if args.profile else []:
                print("  [%s]" % (opts or "plain"))
                ranked = sorted(by_place.items(), key=lambda item: -item[1][1])[:args.profile]
                for (pc, text), (count, spent) in ranked:
                    print("    %08x %7d x %-36s %8d" % (pc, count, text, spent))
    print()
    for kind in ("program", "routine"):
        for opts in option_sets:
            values = ratios[(kind, opts)]
            if values:
                print("%-8s [%s]: median %.2f, worst %.2f, best %.2f (%d)" % (
                    kind + "s", opts or "plain", statistics.median(values), max(values), min(values),
                    len(values)))
    print("A ! marks a run whose screens differ from the Z80's.")


if __name__ == "__main__":
    main()
