#!/usr/bin/env python3
"""Rewrites the expected files of the golden cases from what the binary
gives now, so that a change in the output shows in `git diff`.

The committed expected files are checked by hand: run this only to see what
a change does, read every line of the diff against the manual, and keep
only what is right. Usage: tests/regenerate-golden.py [BINARY] [CASE...]
(default binary build/zedmorph; default every case).
"""

import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GOLDEN = os.path.join(ROOT, "tests", "golden")
BANNER_LINES = 4  # version line, blank, copyright line, blank


def cases():
    """(name, case directory, source directory), as the golden test finds them."""
    found = []
    for directory, _, files in os.walk(GOLDEN):
        if "expected.console" not in files:
            continue
        source = directory if "in.z80" in files else os.path.dirname(directory)
        name = os.path.relpath(directory, GOLDEN).replace(os.sep, "_")
        found.append((name, directory, source))
    return sorted(found)


def regenerate(binary, case_dir, source_dir):
    work = tempfile.mkdtemp(prefix="zedmorph-golden-")
    try:
        for directory in dict.fromkeys([source_dir, case_dir]):
            for entry in os.listdir(directory):
                path = os.path.join(directory, entry)
                if os.path.isfile(path):
                    shutil.copy(path, work)
        args_path = os.path.join(case_dir, "args")
        args = open(args_path).read().split() if os.path.exists(args_path) else []
        run = subprocess.run([binary, "in.z80", "out.asm"] + args, cwd=work,
                             stdout=subprocess.PIPE)
        console = run.stdout.split(b"\n", BANNER_LINES)[-1]
        with open(os.path.join(case_dir, "expected.console"), "wb") as f:
            f.write(console)
        out = os.path.join(work, "out.asm")
        expected = os.path.join(case_dir, "expected.asm")
        if os.path.exists(out):
            shutil.copy(out, expected)
        elif os.path.exists(expected):
            os.remove(expected)
        status = os.path.join(case_dir, "status")
        if run.returncode != 0:
            with open(status, "w") as f:
                f.write(f"{run.returncode}\n")
        elif os.path.exists(status):
            os.remove(status)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    binary = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else \
        os.path.join(ROOT, "build", "zedmorph")
    wanted = set(sys.argv[2:])
    for name, case_dir, source_dir in cases():
        if wanted and name not in wanted:
            continue
        regenerate(binary, case_dir, source_dir)
        print(f"regenerated {name}")
    print("now read `git diff tests/golden` line by line before keeping anything")


if __name__ == "__main__":
    main()
