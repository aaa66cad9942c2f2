// Self-modifying code under "smc1 smc2", plain and turbo: every idiom a
// TI-85 program patches its own operands with.
#include "cosim_suite.h"

namespace {

// Every case in this table shares the option sets from smc_option_sets and the probe string "zcs";
// only the name, the code and sometimes the tail differ.
cosim::cosim_case smc(std::string name, std::string code)
{
    return {.name = std::move(name),
            .code = std::move(code),
            .option_sets = cosim::smc_option_sets(),
            .probes = "zcs"};
}

// Most cases store a byte at label+1, which is the immediate operand of the one-byte-opcode
// instruction at that label, and then run that instruction. The result must therefore show the
// stored value, not the assembled one. The p+2 cases patch the high byte of a 16-bit immediate
// instead.
const std::vector<cosim::cosim_case> smc_cases{
    smc("patch_ld_a_n", R"(
        ld a,$5A
        ld (p1+1),a
p1:     ld a,$01
        ld (ram),a
)"),
    smc("patch_ld_a_0", R"(
        ld a,$5A
        ld (p1+1),a
p1:     ld a,0
        ld (ram),a
)"),
    smc("patch_ld_c_e_l", R"(
        ld a,$21
        ld (p1+1),a
        ld (p2+1),a
        ld (p3+1),a
p1:     ld c,$01
p2:     ld e,$02
p3:     ld l,$03
)"),
    smc("patch_ld_b_d_h", R"(
        ld a,$21
        ld (p1+1),a
        ld (p2+1),a
        ld (p3+1),a
p1:     ld b,$01
p2:     ld d,$02
p3:     ld h,$03
)"),
    smc("patch_add_sub_large_n", R"(
        ld a,$30
        ld (p1+1),a
        ld (p2+1),a
        ld a,$50
p1:     add a,$40
        ld b,a
p2:     sub $40
)"),
    smc("patch_add_small_n", R"(
        ld a,$30
        ld (p1+1),a
        ld a,$50
p1:     add a,1
)"),
    smc("patch_logic_and_cp", R"(
        ld a,$0F
        ld (p1+1),a
        ld a,$F0
        ld (p2+1),a
        ld a,$3C
        ld (p3+1),a
        ld (p4+1),a
        ld a,$FF
p1:     and $FF
        ld b,a
p2:     or $00
        ld c,a
p3:     xor $00
        ld d,a
p4:     cp $00
)"),
    smc("patch_adc_sbc", R"(
        ld a,$30
        ld (p1+1),a
        ld (p2+1),a
        scf
        ld a,$50
p1:     adc a,$40
        ld b,a
p2:     sbc a,$40
)"),
    smc("patch_ld_rr_nn_whole", R"(
        ld hl,$1234
        ld (p1+1),hl
p1:     ld de,$0000
)"),
    smc("patch_ld_rr_nn_high_byte", R"(
        ld a,$77
        ld (p1+2),a
p1:     ld bc,$1111
)"),
    smc("read_back_patched_operands", R"(
        ld a,(p1+1)
        ld (ram),a
        ld hl,(p2+1)
        halt
p1:     ld a,$42
p2:     ld de,$BEEF
)"),
    [] {
        // The subroutine goes in the tail rather than the code. Each call loads its own operand,
        // adds one and stores it back, so three calls take it from $10 to $13, which the last line
        // reads.
        auto c = smc("counter_idiom", R"(
        call count
        call count
        call count
        ld a,(p1+1)
)");
        c.tail = R"(
count:  ld a,(p1+1)
        inc a
        ld (p1+1),a
p1:     ld c,$10
        ret
)";
        return c;
    }(),
    smc("equate_before_the_instruction", R"(
        ld a,$66
        ld (limit),a
limit = $+1
        ld c,$01
)"),
    smc("pointer_idiom_with_label", R"(
        ld hl,p1+1
        ld a,$99
        ld (hl),a
p1:     ld a,$01
        ld hl,0
)"),
    smc("pointer_idiom_without_label", R"(
        ld hl,p1+1
        ld (hl),$44
        nop
p1:     ld e,$01
        ld hl,0
)"),
    smc("patched_pair_used_as_pointer", R"(
        ld hl,ram+8
        ld (p1+1),hl
p1:     ld de,ram
        ld a,$5C
        ld (de),a
)"),
};

}  // namespace

COSIM_TABLE(smc, smc_cases);
