/*
 * Maps a mnemonic's text to its mnemonic_id, letter case aside, by packing up to four folded
 * characters into one 32-bit key and switching on it. The case labels go through the same
 * constexpr key_of, so each is a constant worked out at compile time and folded just as the text
 * is. Text that is empty, longer than four characters or not listed gives MNEMONIC_OTHER.
 */
#include "z80/mnemonic.h"

#include <cstdint>

#include "core/nocase.h"

namespace zedmorph {

namespace {

// Every mnemonic of interest has at most four letters, so its folded bytes
// fit one 32-bit key and the lookup is one switch.
constexpr std::uint32_t key_of(std::string_view text) {
    std::uint32_t key = 0;
    for (char c : text) {
        // Each character shifts the earlier ones up a byte: "cp" gives ('c' << 8) | 'p', and "cpd"
        // gives ('c' << 16) | ('p' << 8) | 'd', so a shorter text keeps its high bytes zero and
        // differs from a longer one that begins the same.
        key = (key << 8) | fold_case(static_cast<unsigned char>(c));
    }
    return key;
}

}  // namespace

mnemonic_id find_mnemonic(std::string_view text) {
    // A fifth character would shift the first one out of the key, so "xldir" would read as ldir;
    // the length test keeps every key exact.
    if (text.empty() || text.size() > 4) return MNEMONIC_OTHER;
    // Duplicate case values do not compile, so no two listed mnemonics can share a key.
    switch (key_of(text)) {
    case key_of("adc"): return MNEMONIC_ADC;
    case key_of("add"): return MNEMONIC_ADD;
    case key_of("and"): return MNEMONIC_AND;
    case key_of("bit"): return MNEMONIC_BIT;
    case key_of("call"): return MNEMONIC_CALL;
    case key_of("ccf"): return MNEMONIC_CCF;
    case key_of("cp"): return MNEMONIC_CP;
    case key_of("cpd"): return MNEMONIC_CPD;
    case key_of("cpdr"): return MNEMONIC_CPDR;
    case key_of("cpi"): return MNEMONIC_CPI;
    case key_of("cpir"): return MNEMONIC_CPIR;
    case key_of("cpl"): return MNEMONIC_CPL;
    case key_of("dec"): return MNEMONIC_DEC;
    case key_of("di"): return MNEMONIC_DI;
    case key_of("djnz"): return MNEMONIC_DJNZ;
    case key_of("ei"): return MNEMONIC_EI;
    case key_of("ex"): return MNEMONIC_EX;
    case key_of("exx"): return MNEMONIC_EXX;
    case key_of("halt"): return MNEMONIC_HALT;
    case key_of("im"): return MNEMONIC_IM;
    case key_of("in"): return MNEMONIC_IN;
    case key_of("inc"): return MNEMONIC_INC;
    case key_of("jp"): return MNEMONIC_JP;
    case key_of("jr"): return MNEMONIC_JR;
    case key_of("ld"): return MNEMONIC_LD;
    case key_of("ldd"): return MNEMONIC_LDD;
    case key_of("lddr"): return MNEMONIC_LDDR;
    case key_of("ldi"): return MNEMONIC_LDI;
    case key_of("ldir"): return MNEMONIC_LDIR;
    case key_of("neg"): return MNEMONIC_NEG;
    case key_of("nop"): return MNEMONIC_NOP;
    case key_of("or"): return MNEMONIC_OR;
    case key_of("out"): return MNEMONIC_OUT;
    case key_of("pop"): return MNEMONIC_POP;
    case key_of("push"): return MNEMONIC_PUSH;
    case key_of("res"): return MNEMONIC_RES;
    case key_of("ret"): return MNEMONIC_RET;
    case key_of("reti"): return MNEMONIC_RETI;
    case key_of("rl"): return MNEMONIC_RL;
    case key_of("rla"): return MNEMONIC_RLA;
    case key_of("rlc"): return MNEMONIC_RLC;
    case key_of("rlca"): return MNEMONIC_RLCA;
    case key_of("rld"): return MNEMONIC_RLD;
    case key_of("rr"): return MNEMONIC_RR;
    case key_of("rra"): return MNEMONIC_RRA;
    case key_of("rrc"): return MNEMONIC_RRC;
    case key_of("rrca"): return MNEMONIC_RRCA;
    case key_of("rrd"): return MNEMONIC_RRD;
    case key_of("rst"): return MNEMONIC_RST;
    case key_of("sbc"): return MNEMONIC_SBC;
    case key_of("scf"): return MNEMONIC_SCF;
    case key_of("set"): return MNEMONIC_SET;
    case key_of("sla"): return MNEMONIC_SLA;
    case key_of("sra"): return MNEMONIC_SRA;
    case key_of("srl"): return MNEMONIC_SRL;
    case key_of("sub"): return MNEMONIC_SUB;
    case key_of("xor"): return MNEMONIC_XOR;
    default: return MNEMONIC_OTHER;
    }
}

}  // namespace zedmorph
