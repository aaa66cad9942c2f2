// Rotates and shifts, logic and compare, bit tests and changes.
#include "cosim_suite.h"

namespace {

// In the first two cases only the carry is probed. In rlca_rrca_values, $81 becomes $03 in B with
// carry 1, then $06 in C with carry 0; three rrca give $03, $81 and $C0, ending with carry 1. In
// rla_rra_through_carry, or a clears the carry, so $80 becomes 0 with carry 1, then $01; after
// scf, rra gives $80, then $C0 with carry 0. In accumulator_rotates_keep_sign_and_zero, the rrca
// after xor a leaves Z set although A becomes $80.
const std::vector<cosim::cosim_case> rotates{
    {.name = "rlca_rrca_values",
     .code = R"(
        ld a,$81
        rlca
        ld b,a
        rlca
        ld c,a
        rrca
        rrca
        rrca
)",
     .probes = "c"},
    {.name = "rla_rra_through_carry",
     .code = R"(
        ld a,$80
        or a
        rla
        ld b,a
        rla
        ld c,a
        scf
        rra
        ld d,a
        rra
)",
     .probes = "c"},
    {.name = "accumulator_rotates_keep_sign_and_zero",
     .code = R"(
        ld a,$81
        or a
        rlca
        xor a
        ld a,$01
        rrca
)"},
    {.name = "rotates_of_registers",
     .code = R"(
        ld b,$81
        rlc b
        ld c,$01
        rrc c
        ld d,$C0
        sla d
        ld e,$81
        sra e
        ld h,$81
        srl h
        ld l,$40
        sla l
        ld a,$FF
        srl a
)"},
    {.name = "rl_rr_through_carry",
     .code = R"(
        scf
        ld b,$40
        rl b
        ld c,$01
        rr c
        rl c
        ld a,$80
        rl a
)"},
    {.name = "shift_to_zero",
     .code = R"(
        ld a,$01
        srl a
)"},
};

// and_or_xor_registers runs through $F0, $30, $3F and $C0 (stored), then $C1. The immediate case
// runs $5A, $0A, $8A, $75 (stored) and ends at 0 with Z set. logic_memory works on the bytes the
// case has just written: $33 and $0F is $03, or $F0 gives $F3, and xor $FF gives $0C. In
// cp_equal_less_greater both jumps fall through, so ram and ram+1 both get 1: $40 equals $40, and
// $40 below $41 sets the carry.
const std::vector<cosim::cosim_case> logic{
    {.name = "and_or_xor_registers",
     .code = R"(
        ld a,$F0
        ld b,$3C
        and b
        ld c,$0F
        or c
        ld h,$FF
        xor h
        ld (ram),a
        ld l,$81
        or l
)"},
    {.name = "and_or_xor_immediate",
     .code = R"(
        ld a,$5A
        and $0F
        or $80
        xor $FF
        ld (ram),a
        and $00
)"},
    {.name = "logic_with_a_first",
     .code = R"(
        ld a,$5A
        and a,$F0
        or a,$01
        xor a,$10
)"},
    {.name = "logic_memory",
     .code = R"(
        ld hl,ram
        ld (hl),$0F
        ld ix,ram
        ld (ix+1),$F0
        ld iy,ram+3
        ld (iy-1),$FF
        ld a,$33
        and (hl)
        or (ix+1)
        xor (iy-1)
)"},
    {.name = "or_a_clears_carry",
     .code = R"(
        scf
        ld a,$80
        or a
)"},
    {.name = "xor_a_zero",
     .code = R"(
        ld a,$42
        xor a
)"},
    {.name = "cp_equal_less_greater",
     .code = R"(
        ld a,$40
        cp $40
        ld a,0
        jr nz,cp_1
        ld a,1
cp_1:   ld (ram),a
        ld a,$40
        cp $41
        ld a,0
        jr nc,cp_2
        ld a,1
cp_2:   ld (ram+1),a
        ld a,$40
        ld b,$10
        cp b
)"},
    {.name = "cp_memory_and_sign",
     .code = R"(
        ld hl,ram+4
        ld (hl),$90
        ld ix,ram
        ld (ix+5),$20
        ld a,$10
        cp (hl)
        ld a,$30
        cp (ix+5)
)"},
};

// After bit only Z is probed, since the sign it leaves differs between the sides. carry_across_bit
// also probes C, which scf sets and bit must keep. In bit_registers, bit 7 of $80 is set, so Z
// clears and ram gets 1; bit 1 of $01 is clear, so ram+1 gets 0.
const std::vector<cosim::cosim_case> bits{
    {.name = "bit_registers",
     .code = R"(
        ld b,$80
        bit 7,b
        ld a,0
        jr z,bit_1
        ld a,1
bit_1:  ld (ram),a
        ld c,$01
        bit 1,c
        ld a,0
        jr z,bit_2
        ld a,1
bit_2:  ld (ram+1),a
        ld a,$08
        bit 3,a
)",
     .probes = "z"},
    {.name = "bit_high_and_low_halves",
     .code = R"(
        ld de,$0100
        bit 0,d
        ld a,0
        jr z,bit_3
        ld a,1
bit_3:  ld (ram),a
        bit 0,e
        ld a,0
        jr z,bit_4
        ld a,1
bit_4:  ld (ram+1),a
        ld h,$40
        bit 6,h
)",
     .probes = "z"},
    {.name = "set_res_registers",
     .code = R"(
        ld a,0
        set 0,a
        set 7,a
        ld bc,$FFFF
        res 0,b
        res 7,c
        ld de,0
        set 4,d
        set 3,e
        ld hl,$FFFF
        res 1,h
        res 6,l
)"},
    {.name = "bit_set_res_memory",
     .code = R"(
        ld hl,ram
        set 3,(hl)
        set 7,(hl)
        res 3,(hl)
        ld ix,ram+2
        set 0,(ix+1)
        set 5,(ix-1)
        ld iy,ram+8
        set 2,(iy+0)
        res 2,(iy+0)
        set 6,(iy+1)
        bit 6,(iy+1)
        ld a,0
        jr z,bit_5
        ld a,1
bit_5:  ld (ram+4),a
        bit 7,(hl)
)",
     .probes = "z"},
    {.name = "carry_across_bit",
     .code = R"(
        scf
        ld b,$01
        bit 0,b
)",
     .probes = "zc"},
};

}  // namespace

COSIM_TABLE(rotates, rotates);
COSIM_TABLE(logic, logic);
COSIM_TABLE(bits, bits);
