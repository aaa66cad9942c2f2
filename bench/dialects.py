#!/usr/bin/env python3
"""Times conversions in the converter's own spelling and with gas, side by side.

The programs: the typical program of 200,000 lines (run_bench.py's shape);
the labels shape, a label on every other line with jumps and calls among
them, at 20,000, 200,000 and 2,000,000 lines; and equates that each use the
one before four times, at 500, 5,000 and 50,000 equates. For each it prints
the time and the peak memory of both runs, memory per source byte, the ratio
of gas's time to the default's (aim: at most 1.10) and the ratios of time and
memory per tenfold size (aim: at most 12). See bench/README.md.
"""

import argparse
import os
import random
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run_bench  # noqa: E402  (the shapes, the timing and the release build)


def label_lines(count, seed):
    """A label on every other line; each instruction between jumps to, calls
    or loads the address of a label anywhere in the program."""
    rnd = random.Random(seed)
    labels = max(1, count // 2)
    lines = []
    for k in range(labels):
        lines.append(f"L{k}:")
        target = rnd.randrange(labels)
        roll = rnd.randrange(4)
        if roll == 0:
            lines.append(f"        jp L{target}")
        elif roll == 1:
            lines.append(f"        jr nz,L{target}")
        elif roll == 2:
            lines.append(f"        call L{target}")
        else:
            lines.append(f"        ld hl,L{target}+1")
    return lines[:count]


def equate_fanout_lines(count, seed):
    """Equates that each use the one before four times (e{k} = e{k-1}+...),
    `count` of them, the last used as a byte, a word and data: whether gas
    computes a value is judged once per equate, not once per path."""
    del seed
    lines = ["e0 = 1"]
    lines += [f"e{k} = e{k - 1}+e{k - 1}+e{k - 1}+e{k - 1}" for k in range(1, count + 1)]
    last = f"e{count}"
    return lines + [f"        ld a,{last}", f"        ld hl,{last}", f"        .db {last}",
                    f"        .dw {last}"]


def run_both(binary, work, name, lines, repeat):
    source = os.path.join(work, name + ".z80")
    run_bench.write_program(source, lines)
    source_bytes = os.path.getsize(source)
    results = {}
    for label, options in (("default", []), ("gas", ["gas"])):
        output = os.path.join(work, f"{name}-{label}.asm")
        results[label] = run_bench.measure([binary, source, output] + options, work, repeat)
    return source_bytes, results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", help="zedmorph binary (default build-release/zedmorph)")
    parser.add_argument("--typical", type=int, default=200000,
                        help="lines of the typical program (0: leave it out)")
    parser.add_argument("--label-sizes", default="20000,200000,2000000",
                        help="sizes of the labels shape in lines, comma-separated")
    parser.add_argument("--fanout-sizes", default="500,5000,50000",
                        help="numbers of equates of the equate-fanout shape, comma-separated")
    parser.add_argument("--repeat", type=int, default=3, help="runs per program; the best counts")
    parser.add_argument("--keep", help="directory to keep the generated programs in")
    args = parser.parse_args()

    binary = os.path.abspath(run_bench.release_binary(args.binary))
    work = args.keep or tempfile.mkdtemp(prefix="zedmorph-dialects-")
    os.makedirs(work, exist_ok=True)

    programs = []
    if args.typical:
        programs.append(("typical", args.typical, run_bench.typical_lines))
    programs += [("labels", int(s), label_lines) for s in args.label_sizes.split(",") if s]
    programs += [("fanout", int(s), equate_fanout_lines)
                 for s in args.fanout_sizes.split(",") if s]

    print(f"binary: {binary}")
    print(f"{'shape':<9}{'lines':>9}{'source':>9}{'default s':>11}{'peak MB':>9}{'x src':>7}"
          f"{'gas s':>9}{'peak MB':>9}{'x src':>7}{'gas/def':>9}{'ratio':>7}{'mem':>6}")
    previous = {}
    for shape, size, make in programs:
        source_bytes, results = run_both(binary, work, f"{shape}-{size}", make(size, seed=size),
                                         args.repeat)
        own_time, own_peak = results["default"]
        gas_time, gas_peak = results["gas"]
        ratio = mem = ""
        if shape in previous:
            last_time, last_peak = previous[shape]
            ratio = f"{own_time / last_time:.1f}"
            mem = f"{own_peak / last_peak:.1f}" if last_peak else ""
        previous[shape] = (own_time, own_peak)
        print(f"{shape:<9}{size:>9}{source_bytes / 1e6:>8.2f}M{own_time:>11.3f}"
              f"{own_peak / 1e6:>9.1f}{own_peak / source_bytes:>7.1f}{gas_time:>9.3f}"
              f"{gas_peak / 1e6:>9.1f}{gas_peak / source_bytes:>7.1f}"
              f"{gas_time / own_time:>9.2f}{ratio:>7}{mem:>6}", flush=True)
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
