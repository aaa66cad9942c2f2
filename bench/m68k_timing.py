"""Clock periods of 68000 instructions as qemu's disassembler writes them
(MIT syntax: `movew %d2,%a1@`, `moveb %a0@(1),%d1`, `bnes 0x80002102`).

Every figure comes from the timing tables of the MC68000 user's manual
(section 8, "Instruction execution times", for the 68000 with its 16-bit
bus): the effective-address calculation times (table 8-1), the move tables
(8-2 byte and word, 8-3 long), the standard, immediate and single-operand
instructions (8-4 to 8-6), shifts and rotates (8-7), bit manipulation (8-8),
conditional instructions (8-9), jmp, jsr, lea, pea and movem (8-10) and the
miscellaneous ones (8-12, 8-13). Where a time depends on data the trace does
not show, the figure used is said beside it.
"""

import re

# Effective-address kinds, in the order of the manual's columns.
DN, AN, IND, POSTINC, PREDEC, DISP, INDEX, ABSW, ABSL, PCDISP, PCINDEX, IMM = (
    "Dn", "An", "(An)", "(An)+", "-(An)", "d16(An)", "d8(An,Xn)", "abs.W", "abs.L",
    "d16(PC)", "d8(PC,Xn)", "#")
SR, CCR, USP, LIST = "sr", "ccr", "usp", "list"

# Table 8-1: the time to calculate an effective address, byte/word and long.
EA_TIME = {
    DN: (0, 0), AN: (0, 0), IND: (4, 8), POSTINC: (4, 8), PREDEC: (6, 10),
    DISP: (8, 12), INDEX: (10, 14), ABSW: (8, 12), ABSL: (12, 16),
    PCDISP: (8, 12), PCINDEX: (10, 14), IMM: (4, 8),
}

_MOVE_COLUMNS = [DN, AN, IND, POSTINC, PREDEC, DISP, INDEX, ABSW, ABSL]
# Tables 8-2 and 8-3: move, by source (rows) and destination (columns).
_MOVE_BW = {
    DN: [4, 4, 8, 8, 8, 12, 14, 12, 16],
    AN: [4, 4, 8, 8, 8, 12, 14, 12, 16],
    IND: [8, 8, 12, 12, 12, 16, 18, 16, 20],
    POSTINC: [8, 8, 12, 12, 12, 16, 18, 16, 20],
    PREDEC: [10, 10, 14, 14, 14, 18, 20, 18, 22],
    DISP: [12, 12, 16, 16, 16, 20, 22, 20, 24],
    INDEX: [14, 14, 18, 18, 18, 22, 24, 22, 26],
    ABSW: [12, 12, 16, 16, 16, 20, 22, 20, 24],
    ABSL: [16, 16, 20, 20, 20, 24, 26, 24, 28],
    PCDISP: [12, 12, 16, 16, 16, 20, 22, 20, 24],
    PCINDEX: [14, 14, 18, 18, 18, 22, 24, 22, 26],
    IMM: [8, 8, 12, 12, 12, 16, 18, 16, 20],
}
_MOVE_L = {
    DN: [4, 4, 12, 12, 14, 16, 18, 16, 20],
    AN: [4, 4, 12, 12, 14, 16, 18, 16, 20],
    IND: [12, 12, 20, 20, 20, 24, 26, 24, 28],
    POSTINC: [12, 12, 20, 20, 20, 24, 26, 24, 28],
    PREDEC: [14, 14, 22, 22, 22, 26, 28, 26, 30],
    DISP: [16, 16, 24, 24, 24, 28, 30, 28, 32],
    INDEX: [18, 18, 26, 26, 26, 30, 32, 30, 34],
    ABSW: [16, 16, 24, 24, 24, 28, 30, 28, 32],
    ABSL: [20, 20, 28, 28, 28, 32, 34, 32, 36],
    PCDISP: [16, 16, 24, 24, 24, 28, 30, 28, 32],
    PCINDEX: [18, 18, 26, 26, 26, 30, 32, 30, 34],
    IMM: [12, 12, 20, 20, 20, 24, 26, 24, 28],
}

# Table 8-10: jmp, jsr, lea and pea by addressing mode.
_CONTROL = {
    "jmp": {IND: 8, DISP: 10, INDEX: 14, ABSW: 10, ABSL: 12, PCDISP: 10, PCINDEX: 14},
    "jsr": {IND: 16, DISP: 18, INDEX: 22, ABSW: 18, ABSL: 20, PCDISP: 18, PCINDEX: 22},
    "lea": {IND: 4, DISP: 8, INDEX: 12, ABSW: 8, ABSL: 12, PCDISP: 8, PCINDEX: 12},
    "pea": {IND: 12, DISP: 16, INDEX: 20, ABSW: 16, ABSL: 20, PCDISP: 16, PCINDEX: 20},
}
# movem: base time by mode; each register adds 4 (word) or 8 (long).
_MOVEM_TO_REGS = {IND: 12, POSTINC: 12, DISP: 16, INDEX: 18, ABSW: 16, ABSL: 20,
                  PCDISP: 16, PCINDEX: 18}
_MOVEM_TO_MEMORY = {IND: 8, PREDEC: 8, DISP: 12, INDEX: 14, ABSW: 12, ABSL: 16}

_CONDITIONS = ["hi", "ls", "cc", "cs", "ne", "eq", "vc", "vs", "pl", "mi", "ge", "lt",
               "gt", "le", "hs", "lo"]
_ADDRESS_REGISTER = r"%(?:a[0-7]|sp|fp)"


def split_operands(text):
    """The operands of one instruction, split at the commas outside parentheses."""
    parts, depth, current = [], 0, ""
    for ch in text:
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += ch
    if current.strip():
        parts.append(current.strip())
    return parts


def mode(operand):
    """The addressing mode of one operand."""
    if re.fullmatch(r"%d[0-7]", operand):
        return DN
    if re.fullmatch(_ADDRESS_REGISTER, operand):
        return AN
    if operand in ("%sr", "%ccr", "%usp"):
        return operand[1:]
    if operand.startswith("#"):
        return IMM
    if re.fullmatch(_ADDRESS_REGISTER + "@", operand):
        return IND
    if re.fullmatch(_ADDRESS_REGISTER + "@\\+", operand):
        return POSTINC
    if re.fullmatch(_ADDRESS_REGISTER + "@-", operand):
        return PREDEC
    match = re.fullmatch(r"(%pc|" + _ADDRESS_REGISTER + r")@\((.*)\)", operand)
    if match:
        indexed = "," in match.group(2)
        if match.group(1) == "%pc":
            return PCINDEX if indexed else PCDISP
        return INDEX if indexed else DISP
    if "/" in operand or re.fullmatch(r"%[ad][0-7]-%[ad][0-7]", operand):
        return LIST
    match = re.fullmatch(r"(0x[0-9a-fA-F]+|-?[0-9]+)(:[wl])?", operand)
    if match:
        if match.group(2) == ":w":
            return ABSW
        value = int(match.group(1), 0) & 0xFFFFFFFF
        return ABSW if value < 0x8000 or value >= 0xFFFF8000 else ABSL
    raise ValueError("unknown operand " + operand)


def register_count(operand):
    """The number of registers in a movem list such as %d1-%d7/%a0-%fp."""
    names = {"sp": ("a", 7), "fp": ("a", 6)}

    def number(name):
        name = name.lstrip("%")
        kind, index = names.get(name, (name[0], int(name[1:])))
        return (0 if kind == "d" else 8) + index

    count = 0
    for piece in operand.split("/"):
        ends = piece.split("-")
        count += number(ends[-1]) - number(ends[0]) + 1
    return count


def ea_time(kind, long):
    return EA_TIME.get(kind, (0, 0))[1 if long else 0]


def immediate_value(operand):
    return int(operand[1:], 0)


class Instruction:
    """One decoded instruction: its base name, size and operands."""

    def __init__(self, text):
        self.text = text
        words = text.split(None, 1)
        self.name = words[0]
        self.operands = split_operands(words[1]) if len(words) > 1 else []
        self.modes = [mode(op) for op in self.operands]
        self.branch_target = None
        if self.operands and self.name.startswith(("b", "db")):
            last = self.operands[-1]
            if re.fullmatch(r"0x[0-9a-fA-F]+", last):
                self.branch_target = int(last, 16)


def _base_and_size(name):
    for base in ("movem", "movea", "moveq", "movep", "move", "adda", "suba", "cmpa", "addq",
                 "subq", "addi", "subi", "andi", "ori", "eori", "cmpi", "addx", "subx",
                 "cmpm", "negx", "neg", "not", "clr", "tst", "ext", "add", "sub", "and",
                 "or", "eor", "cmp", "asl", "asr", "lsl", "lsr", "roxl", "roxr", "rol", "ror",
                 "mulu", "muls", "divu", "divs", "chk"):
        if name == base or (name.startswith(base) and len(name) == len(base) + 1
                            and name[-1] in "bwl"):
            size = name[len(base):] or "w"
            return base, size
    return name, ""


def periods(instruction, taken=None):
    """Clock periods of one execution; `taken` says, for a conditional
    branch, whether it went to its target (None when not known)."""
    name, ops, modes = instruction.name, instruction.operands, instruction.modes
    base, size = _base_and_size(name)
    long = size == "l"
    src = modes[0] if modes else None
    dst = modes[-1] if modes else None

    # Branches (table 8-9): a short Bcc takes 10 taken, 8 not; a word Bcc
    # 10 taken, 12 not; bra 10; bsr 18; DBcc 10 looping, 14 when the count
    # runs out (12 when the condition ends it: counted as 14 for dbf/dbra).
    match = re.fullmatch(r"b(ra|sr|" + "|".join(_CONDITIONS) + r")([sbwl]?)", name)
    if match:
        kind, width = match.groups()
        if kind == "ra":
            return 10
        if kind == "sr":
            return 18
        if taken:
            return 10
        return 8 if width in ("s", "b") else 12
    match = re.fullmatch(r"db(ra|f|t|" + "|".join(_CONDITIONS) + r")", name)
    if match:
        if taken:
            return 10
        return 14 if match.group(1) in ("ra", "f") else 12
    match = re.fullmatch(r"s(t|f|" + "|".join(_CONDITIONS) + r")", name)
    if match:
        # Scc: 4 false, 6 true in a register (6 counted); 8 + ea in memory.
        return 6 if dst == DN else 8 + ea_time(dst, False)

    if name in _CONTROL:
        return _CONTROL[name][src]
    if name == "rts":
        return 16
    if name in ("rte", "rtr"):
        return 20
    if name == "nop":
        return 4
    if name == "swap":
        return 4
    if name == "exg":
        return 6
    if name in ("illegal", "trap"):
        return 34
    if name == "link":
        return 16
    if name == "unlk":
        return 12
    if name in ("abcd", "sbcd"):
        return 6 if src == DN else 18
    if name == "tas":
        return 4 if dst == DN else 14 + ea_time(dst, False)

    if base in ("move", "movea"):
        if dst == CCR or dst == SR:
            return 12 + ea_time(src, False)
        if src == SR:
            return 6 if dst == DN else 8 + ea_time(dst, False)
        if src == USP or dst == USP:
            return 4
        table = _MOVE_L if long else _MOVE_BW
        return table[src][_MOVE_COLUMNS.index(dst)]
    if base == "moveq":
        return 4
    if base == "movem":
        if src == LIST:
            count = register_count(ops[0])
            return _MOVEM_TO_MEMORY[dst] + count * (8 if long else 4)
        count = register_count(ops[1])
        return _MOVEM_TO_REGS[src] + count * (8 if long else 4)
    if base == "movep":
        return 24 if long else 16

    # Immediate forms (table 8-5); the immediate operand's own time is in
    # the figures. andi, ori and eori to ccr or sr take 20.
    if base in ("addi", "subi", "andi", "ori", "eori", "cmpi") or (
            base in ("add", "sub", "and", "or", "eor", "cmp") and src == IMM and dst != AN):
        if dst in (CCR, SR):
            return 20
        op = base.rstrip("i")
        if dst == DN:
            if not long:
                return 8
            return {"add": 16, "sub": 16, "and": 14, "or": 16, "eor": 16, "cmp": 14}[op]
        if op == "cmp":
            return (12 if long else 8) + ea_time(dst, long)
        return (20 if long else 12) + ea_time(dst, long)
    if base in ("addq", "subq"):
        if dst == DN:
            return 8 if long else 4
        if dst == AN:
            return 8
        return (12 if long else 8) + ea_time(dst, long)

    # Standard two-operand forms (table 8-4). A long operation into a data
    # or address register takes 8 when the source is a register or an
    # immediate, 6 + ea otherwise.
    if base in ("add", "sub", "and", "or", "adda", "suba", "cmp", "cmpa"):
        if base in ("cmp", "cmpa") or dst == AN or base in ("adda", "suba"):
            if base in ("cmp", "cmpa"):
                if dst == AN or base == "cmpa" or long:
                    return 6 + ea_time(src, long)
                return 4 + ea_time(src, long)
            if long:
                return (8 if src in (DN, AN, IMM) else 6) + ea_time(src, long)
            return 8 + ea_time(src, long)
        if dst == DN:
            if long:
                return (8 if src in (DN, AN, IMM) else 6) + ea_time(src, long)
            return 4 + ea_time(src, long)
        return (12 if long else 8) + ea_time(dst, long)
    if base == "eor":
        if dst == DN:
            return 8 if long else 4
        return (12 if long else 8) + ea_time(dst, long)
    if base in ("addx", "subx"):
        if src == DN:
            return 8 if long else 4
        return 30 if long else 18
    if base == "cmpm":
        return 20 if long else 12

    # Single-operand forms (table 8-6).
    if base in ("clr", "neg", "negx", "not"):
        if dst == DN:
            return 6 if long else 4
        return (12 if long else 8) + ea_time(dst, long)
    if base == "tst":
        return 4 + ea_time(dst, long)
    if base == "ext":
        return 4

    # Shifts and rotates (table 8-7): 6 + 2n (long 8 + 2n) in a register;
    # a count in a register is not in the trace and is taken as 8. A memory
    # word shifts by one in 8 + ea.
    if base in ("asl", "asr", "lsl", "lsr", "rol", "ror", "roxl", "roxr"):
        if len(ops) == 1 and dst != DN:
            return 8 + ea_time(dst, False)
        count = 1 if len(ops) == 1 else (immediate_value(ops[0]) if src == IMM else 8)
        return (8 if long else 6) + 2 * count

    # Bit manipulation (table 8-8): a register operand is a long, memory a byte.
    if name in ("btst", "bset", "bclr", "bchg"):
        static = src == IMM
        if dst == DN:
            return {"btst": (6, 10), "bset": (8, 12), "bclr": (10, 14), "bchg": (8, 12)}[name][static]
        base_time = (8 if static else 4) if name == "btst" else (12 if static else 8)
        return base_time + ea_time(dst, False)

    # Multiply and divide (table 8-4): the maximum times, as the operands'
    # values are not in the trace.
    if base in ("mulu", "muls"):
        return 70 + ea_time(src, False)
    if base == "divu":
        return 140 + ea_time(src, False)
    if base == "divs":
        return 158 + ea_time(src, False)
    if base == "chk":
        return 10 + ea_time(src, False)
    raise ValueError("no timing for " + instruction.text)
