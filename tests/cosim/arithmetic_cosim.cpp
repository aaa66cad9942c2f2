// Addition, subtraction, increments and the accumulator and carry forms.
#include "cosim_suite.h"

namespace {

// The cases aim at flag edges. $F0+$20 leaves $10 with a carry out, $80+$80 gives zero with a
// carry, and $10-$20 borrows to $F0. In add_hl_carry_keeps_zero, xor a sets Z before $F000+$2000
// carries out, and the Z80's add hl leaves Z alone. In add_hl_no_carry, scf comes before an add
// that clears the carry. inc and dec keep the carry on the Z80, so carry_across_inc sets it first.
// neg maps $01 to $FF, $80 to $80 and 0 to 0.
const std::vector<cosim::cosim_case> arithmetic{
    {.name = "add_a_registers",
     .code = R"(
        ld a,$10
        ld b,$20
        ld c,$30
        ld d,$40
        ld e,$50
        ld h,$60
        ld l,$70
        add a,b
        add a,c
        add a,d
        add a,e
        ld (ram),a
        add a,h
        add a,l
        add a,a
)"},
    {.name = "add_a_carry_out",
     .code = R"(
        ld a,$F0
        ld b,$20
        add a,b
)"},
    {.name = "add_a_to_zero",
     .code = R"(
        ld a,$80
        add a,$80
)"},
    {.name = "add_a_small_and_large_n",
     .code = R"(
        ld a,1
        add a,1
        add a,8
        add a,9
        add a,$7F
)"},
    {.name = "add_a_memory",
     .code = R"(
        ld hl,ram
        ld (hl),$33
        ld ix,ram
        ld (ix+2),$44
        ld a,1
        add a,(hl)
        add a,(ix+2)
        ld iy,ram+4
        ld (iy-2),$C0
        add a,(iy-2)
)"},
    {.name = "sub_registers_and_n",
     .code = R"(
        ld a,$50
        ld b,$10
        ld l,$05
        sub b
        sub l
        sub 3
        sub a,8
        ld (ram),a
        sub $80
)"},
    {.name = "sub_borrow",
     .code = R"(
        ld a,$10
        sub $20
)"},
    {.name = "sub_memory",
     .code = R"(
        ld hl,ram+1
        ld (hl),$11
        ld ix,ram
        ld (ix+3),$22
        ld a,$99
        sub (hl)
        sub (ix+3)
)"},
    {.name = "add_hl_pairs",
     .code = R"(
        ld hl,$1000
        ld bc,$0234
        ld de,$4000
        add hl,bc
        add hl,de
        add hl,hl
        ld ix,$0100
        add ix,bc
        ld iy,$F000
        add iy,de
)"},
    {.name = "add_hl_carry_keeps_zero",
     .code = R"(
        xor a
        ld hl,$F000
        ld de,$2000
        add hl,de
)"},
    {.name = "add_hl_no_carry",
     .code = R"(
        scf
        ld hl,$1000
        ld de,$2000
        add hl,de
)"},
    {.name = "inc_dec_low_registers",
     .code = R"(
        ld a,$7F
        inc a
        ld c,$01
        dec c
        ld e,$10
        inc e
        ld l,$00
        dec l
        ld (ram),a
        ld a,c
        ld (ram+1),a
)",
     .probes = "zs"},
    {.name = "inc_dec_high_registers",
     .code = R"(
        ld b,$7F
        inc b
        ld d,$01
        dec d
        ld h,$FF
        inc h
)",
     .probes = "zs"},
    {.name = "inc_to_zero_sets_zero",
     .code = R"(
        ld a,$FF
        inc a
)",
     .probes = "zs"},
    {.name = "dec_to_negative",
     .code = R"(
        ld b,$00
        dec b
)",
     .probes = "zs"},
    {.name = "inc_dec_memory",
     .code = R"(
        ld hl,ram
        ld (hl),$FF
        inc (hl)
        ld ix,ram+2
        ld (ix+1),$80
        dec (ix+1)
        ld iy,ram+8
        inc (iy-2)
        inc (iy-2)
)",
     .probes = "zs"},
    {.name = "inc_dec_pairs",
     .code = R"(
        ld bc,$00FF
        inc bc
        ld de,$0000
        dec de
        ld hl,$FFFF
        inc hl
        ld ix,$1000
        dec ix
        ld iy,$7FFF
        inc iy
)"},
    {.name = "inc_dec_sp",
     .code = R"(
        ld hl,$1234
        push hl
        inc sp
        dec sp
        pop de
)",
     .probes = ""},
    {.name = "neg_values",
     .code = R"(
        ld a,$01
        neg
        ld b,a
        ld a,$80
        neg
        ld c,a
        ld a,0
        neg
)"},
    {.name = "cpl_keeps_flags",
     .code = R"(
        ld a,$0F
        scf
        cpl
)"},
    {.name = "scf_ccf",
     .code = R"(
        or a
        scf
        ccf
        ccf
)"},
    {.name = "carry_across_inc",
     .code = R"(
        scf
        ld a,$10
        inc a
        dec b
)"},
    {.name = "carry_across_inc_memory",
     .code = R"(
        ld a,$F0
        add a,$20
        ld hl,ram
        inc (hl)
)"},
    {.name = "inc_wraps_with_carry_clear",
     .code = R"(
        ld a,$FF
        inc a
)"},
    {.name = "decimal_adjust",
     .mark = "inherent: the 68000 keeps no half carry, so daa has no translation",
     .code = R"(
        ld a,$19
        add a,$28
        daa
)",
     .probes = "z"},
    {.name = "parity_and_overflow_conditions",
     .mark = "inherent: the 68000 has no parity flag, so pe and po have no translation",
     .code = R"(
        ld a,$03
        or a
        jp pe,even
        ld b,$01
even:   ld a,$7F
        add a,1
        jp po,no_overflow
        ld c,$01
no_overflow:
)",
     .probes = "zs"},
};

}  // namespace

// The cases that set .probes give their own string, such as "zs" or an empty one for inc_dec_sp.
// The two that set .mark state why no translation exists.
COSIM_TABLE(arithmetic, arithmetic);
