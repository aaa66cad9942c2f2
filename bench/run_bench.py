#!/usr/bin/env python3
"""Times whole conversions of synthetic TI-85 Z80 programs of growing size.

For every shape and size it prints the conversion time, the peak memory and
the ratio of time to the next smaller size (10 when time grows linearly with
a tenfold size). For scale it also times pasmo assembling the typical
program of 2 x 10^5 lines. See bench/README.md.
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SYSTEM_CALLS = ["CLEARLCD", "TX_CHARPUT", "D_ZT_STR", "GET_KEY", "FIND_PIXEL", "CP_HL_DE",
                "D_HL_DECI", "UNPACK_HL", "LD_HL_MHL", "M_CHARPUT"]


# ---------------------------------------------------------------- shapes

def typical_lines(count, seed):
    """Mixed code as TI-85 programs are written: short blocks under labels,
    loops, conditional jumps and returns, calls of subroutines and system
    routines, pointer loads and stores, comments, equates and data tables."""
    rnd = random.Random(seed)
    lines = []
    block = 0
    equates = 0

    def body_line(b):
        roll = rnd.randrange(100)
        if roll < 8:
            return f"        ld hl,table{b}"
        if roll < 14:
            return f"        ld de,{rnd.randrange(65536)}"
        if roll < 20:
            return "        ld a,(hl)"
        if roll < 24:
            return "        ld (de),a"
        if roll < 28:
            return "        inc hl"
        if roll < 31:
            return "        inc de"
        if roll < 36:
            return f"        cp {rnd.randrange(256)}"
        if roll < 40:
            return f"        jr {rnd.choice(['z', 'nz', 'c', 'nc'])},blk{b}"
        if roll < 43:
            return f"        jp {rnd.choice(['z', 'nz', 'p', 'm'])},blk{max(0, b - rnd.randrange(50))}"
        if roll < 46:
            return "        ret z"
        if roll < 49:
            return f"        call blk{max(0, b - rnd.randrange(200))}"
        if roll < 51:
            return f"        ROM_CALL({rnd.choice(SYSTEM_CALLS)})"
        if roll < 53:
            return f"        call {rnd.choice(SYSTEM_CALLS)}"
        if roll < 57:
            return f"        add a,{rnd.choice('bcdehl')}"
        if roll < 60:
            return "        add hl,de"
        if roll < 63:
            return f"        {rnd.choice(['and', 'or', 'xor', 'sub'])} {rnd.choice('abcdel')}"
        if roll < 67:
            return f"        ld {rnd.choice('bcdehl')},a"
        if roll < 70:
            return f"        ld a,{rnd.choice('bcdehl')}"
        if roll < 72:
            return f"        push {rnd.choice(['af', 'bc', 'hl'])}"
        if roll < 74:
            return f"        pop {rnd.choice(['af', 'bc', 'hl'])}"
        if roll < 76:
            return f"        ld (ix+{rnd.randrange(16)}),a"
        if roll < 78:
            return f"        ld a,(iy+{rnd.randrange(16)})"
        if roll < 80:
            return f"        {rnd.choice(['rla', 'rra', 'srl a', 'sla c', 'rl b'])}"
        if roll < 82:
            return f"        bit {rnd.randrange(8)},a"
        if roll < 84:
            return "        ex de,hl"
        if roll < 86:
            return "        djnz blk%d" % b
        if roll < 88:
            return f"        ld a,{rnd.randrange(256)}        ; value"
        if roll < 90:
            return "        ldir"
        if roll < 92:
            return "; a comment line"
        if roll < 94:
            return ""
        if roll < 96:
            return "        ld (counter),a"
        return f"        ld b,{rnd.randrange(256)} \\ dec c"

    lines.append("counter = 8000h")
    while len(lines) < count - 30:
        lines.append(f"blk{block}:")
        for _ in range(rnd.randrange(4, 12)):
            lines.append(body_line(block))
        if rnd.randrange(4) == 0:
            lines.append("        ret")
        if rnd.randrange(6) == 0:
            lines.append(f"table{block}:")
            values = ",".join(str(rnd.randrange(256)) for _ in range(rnd.randrange(1, 9)))
            lines.append(f"        .db {values}")
            if rnd.randrange(2) == 0:
                lines.append('        .db "Text",0')
            if rnd.randrange(3) == 0:
                lines.append(f"        .dw blk{block},{rnd.randrange(65536)}")
        else:
            lines.append(f"table{block} = 9000h+{block % 1000}")
        if rnd.randrange(20) == 0:
            lines.append(f"eq{equates} = {rnd.randrange(100)}")
            equates += 1
        block += 1
    while len(lines) < count - 1:
        lines.append(f"        ld a,{rnd.choice('bcdehl')}")
    lines.append("        ret")
    return lines[:count]


def pair_constant_lines(count, seed):
    """One stretch without labels that loads pairs with constants over and
    over and uses none of them as a pointer until the very end."""
    rnd = random.Random(seed)
    lines = ["start:"]
    body = ["        ld hl,{}", "        ld de,{}", "        ld bc,{}", "        ld ix,{}",
            "        inc hl", "        dec de", "        ld a,b", "        add hl,de"]
    while len(lines) < count - 3:
        lines.append(rnd.choice(body).format(rnd.randrange(65536)))
    lines += ["        ld a,(hl)", "        ld (de),a", "        ret"]
    return lines[:count]


def flag_run_lines(count, seed):
    """A long run of instructions that write flags, read only by the
    conditional jump at the very end."""
    rnd = random.Random(seed)
    lines = ["start:"]
    body = ["        cp {}", "        and a", "        or b", "        add a,c", "        inc c",
            "        scf", "        add hl,de", "        sub {}", "        xor d", "        ld a,e",
            "        inc hl", "        dec b"]
    while len(lines) < count - 1:
        lines.append(rnd.choice(body).format(rnd.randrange(256)))
    lines.append("        jr z,start")
    return lines[:count]


def data_heavy_lines(count, seed):
    """Many data bytes between single instructions, often an odd number of
    them, so that padding goes in all over the program."""
    rnd = random.Random(seed)
    lines = []
    n = 0
    while len(lines) < count:
        lines.append(f"        ld a,{rnd.randrange(256)}")
        if rnd.randrange(3) == 0:
            lines.append(f"data{n}:")
            n += 1
        for _ in range(rnd.randrange(1, 6)):
            kind = rnd.randrange(4)
            if kind == 0:
                lines.append(f"        .db {rnd.randrange(256)}")
            elif kind == 1:
                values = ",".join(str(rnd.randrange(256)) for _ in range(rnd.randrange(1, 8)))
                lines.append(f"        .db {values}")
            elif kind == 2:
                lines.append('        .db "' + "x" * rnd.randrange(0, 6) + '"')
            else:
                lines.append(f"        .dw {rnd.randrange(65536)}")
    return lines[:count]


SHAPES = {
    "typical": typical_lines,
    "pair-constants": pair_constant_lines,
    "flag-run": flag_run_lines,
    "data-heavy": data_heavy_lines,
}


# ---------------------------------------------------------------- running

def write_program(path, lines):
    with open(path, "w") as f:
        f.write("\n".join(lines))
        f.write("\n")


def measure(command, cwd, repeat):
    """Best wall time over `repeat` runs, and the peak resident memory in
    bytes of the best run."""
    gnu_time = shutil.which("time", path="/usr/bin")
    best = None
    for _ in range(repeat):
        if gnu_time:
            full = [gnu_time, "-v"] + command
            start = time.perf_counter()
            done = subprocess.run(full, cwd=cwd, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, text=True)
            elapsed = time.perf_counter() - start
            match = re.search(r"Maximum resident set size \(kbytes\): (\d+)", done.stderr)
            peak = int(match.group(1)) * 1024 if match else 0
            status = done.returncode
        else:
            start = time.perf_counter()
            child = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL)
            _, wait_status, usage = os.wait4(child.pid, 0)
            elapsed = time.perf_counter() - start
            child.returncode = os.waitstatus_to_exitcode(wait_status)
            peak = usage.ru_maxrss * 1024  # kilobytes on Linux
            status = child.returncode
        # 2: converted in full, but too large for the runtime's memory
        # block, as the benchmark's large programs are.
        if status not in (0, 2):
            sys.exit(f"{' '.join(command)} failed with status {status}")
        if best is None or elapsed < best[0]:
            best = (elapsed, peak)
    return best


def release_binary(path):
    if path:
        return path
    binary = os.path.join(ROOT, "build-release", "zedmorph")
    print("building the release binary in build-release ...", flush=True)
    if not os.path.exists(os.path.join(ROOT, "build-release", "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", ROOT, "-B", os.path.join(ROOT, "build-release"),
                        "-DCMAKE_BUILD_TYPE=Release", "-DZEDMORPH_TESTS=OFF"],
                       check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", os.path.join(ROOT, "build-release"), "-j2"],
                   check=True, stdout=subprocess.DEVNULL)
    return binary


def pasmo_program(lines):
    """The same program in pasmo's dialect: org 0 first, data directives and
    equates in its words, the call macro written out."""
    out = [" org 0"]
    for line in lines:
        line = re.sub(r"^(\s+)\.db\b", r"\1db", line)
        line = re.sub(r"^(\s+)\.dw\b", r"\1dw", line)
        line = re.sub(r"^(\w+) = ", r"\1 equ ", line)
        line = re.sub(r"ROM_CALL\((\w+)\)", r"call \1", line)
        out.extend("        " + part.strip() if i else part
                   for i, part in enumerate(line.split("\\")))
    return out


def find_pasmo():
    pasmo = shutil.which("pasmo")
    if pasmo:
        return pasmo
    print("pasmo is missing: installing it with apt-get install -y pasmo ...", flush=True)
    subprocess.run(["apt-get", "install", "-y", "pasmo"], stdout=subprocess.DEVNULL)
    return shutil.which("pasmo")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", help="zedmorph binary (default build-release/zedmorph)")
    parser.add_argument("--sizes", default="10000,100000,1000000",
                        help="program sizes in lines, comma-separated")
    parser.add_argument("--shapes", default=",".join(SHAPES),
                        help="shapes to run, comma-separated: " + ", ".join(SHAPES))
    parser.add_argument("--repeat", type=int, default=3, help="runs per program; the best counts")
    parser.add_argument("--no-pasmo", action="store_true", help="skip the comparison with pasmo")
    parser.add_argument("--keep", help="directory to keep the generated programs in")
    args = parser.parse_args()

    binary = os.path.abspath(release_binary(args.binary))
    sizes = [int(s) for s in args.sizes.split(",")]
    work = args.keep or tempfile.mkdtemp(prefix="zedmorph-bench-")
    os.makedirs(work, exist_ok=True)

    print(f"binary: {binary}")
    print(f"{'shape':<15}{'lines':>9}{'source':>10}{'time s':>10}{'ratio':>8}"
          f"{'peak MB':>10}{'peak/src':>10}{'output MB':>11}")
    for shape in args.shapes.split(","):
        previous = None
        for size in sizes:
            source = os.path.join(work, f"{shape}-{size}.z80")
            output = os.path.join(work, f"{shape}-{size}.asm")
            write_program(source, SHAPES[shape](size, seed=size))
            source_bytes = os.path.getsize(source)
            elapsed, peak = measure([binary, source, output], work, args.repeat)
            ratio = f"{elapsed / previous:8.1f}" if previous else f"{'':>8}"
            out_mb = os.path.getsize(output) / 1e6 if os.path.exists(output) else 0.0
            print(f"{shape:<15}{size:>9}{source_bytes / 1e6:>9.2f}M{elapsed:>10.3f}{ratio}"
                  f"{peak / 1e6:>10.1f}{peak / source_bytes:>10.1f}{out_mb:>11.2f}", flush=True)
            previous = elapsed

    if args.no_pasmo:
        return
    pasmo = find_pasmo()
    if not pasmo:
        print("pasmo could not be installed: no comparison")
        return
    size = 200000
    lines = typical_lines(size, seed=size)
    ours_source = os.path.join(work, "typical-200000.z80")
    pasmo_source = os.path.join(work, "typical-200000-pasmo.z80")
    write_program(ours_source, lines)
    write_program(pasmo_source, pasmo_program(lines))
    ours, ours_peak = measure([binary, ours_source, os.path.join(work, "typical-200000.asm")],
                              work, args.repeat)
    equ = [word for name in SYSTEM_CALLS for word in ("--equ", f"{name}=4000h")]
    theirs, theirs_peak = measure([pasmo] + equ + [pasmo_source, os.path.join(work, "t.bin")],
                                  work, args.repeat)
    print(f"\ntypical program of {size} lines:")
    print(f"  zedmorph conversion {ours:8.3f} s  peak {ours_peak / 1e6:7.1f} MB")
    print(f"  pasmo assembly      {theirs:8.3f} s  peak {theirs_peak / 1e6:7.1f} MB")
    print(f"  time ratio zedmorph/pasmo {ours / theirs:.2f} (aim: at most 0.25)")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
