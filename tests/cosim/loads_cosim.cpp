// Loads: every register, every source and destination form.
#include "cosim_suite.h"

namespace {

// Each case is a Z80 snippet, and `.tail` holds data placed after it, which the label cases read
// and overwrite. In ld_indexed_displacements IX is ram+8 and IY is ram+16, so (iy-8) is the byte
// (ix+0): the $50 store replaces the $10, and ld h,(ix+0) ends with $50. Pairs are stored low byte
// first, so ld ix,(ram+2) gets BC's $1234. The closing ld hl,0 of the two label cases replaces an
// address of the program in HL.
const std::vector<cosim::cosim_case> loads{
    {.name = "ld_r_n_every_register",
     .code = R"(
        ld a,$11
        ld b,$22
        ld c,$33
        ld d,$44
        ld e,$55
        ld h,$66
        ld l,$77
)"},
    {.name = "ld_r_0_over_ones",
     .code = R"(
        ld bc,$FFFF
        ld de,$FFFF
        ld hl,$FFFF
        ld a,$FF
        ld a,0
        ld b,0
        ld e,0
        ld h,0
        ld (ram),a
)"},
    {.name = "ld_r_r_between_halves",
     .code = R"(
        ld a,$81
        ld b,a
        ld c,$42
        ld d,c
        ld e,b
        ld h,e
        ld l,d
        ld a,h
        ld c,l
        ld b,b
        ld l,l
)"},
    {.name = "ld_index_halves",
     .code = R"(
        ld ix,$1234
        ld iy,$5678
        ld a,ixh
        ld b,ixl
        ld c,iyh
        ld ixl,a
        ld iyh,$9A
        ld iyl,c
)"},
    {.name = "ld_r_hl_and_hl_r",
     .code = R"(
        ld hl,ram+4
        ld (hl),$C3
        ld b,(hl)
        inc hl
        ld (hl),b
        ld c,(hl)
        ld (hl),h
        ld d,(hl)
        ld (hl),l
        ld e,(hl)
        ld a,(hl)
)"},
    {.name = "ld_through_bc_and_de",
     .code = R"(
        ld bc,ram+1
        ld de,ram+2
        ld a,$3C
        ld (bc),a
        ld a,$5A
        ld (de),a
        ld a,(bc)
        ld l,a
        ld a,(de)
)"},
    {.name = "ld_indexed_displacements",
     .code = R"(
        ld ix,ram+8
        ld iy,ram+16
        ld (ix+0),$10
        ld (ix+5),$20
        ld (ix-3),$30
        ld (iy+2),$40
        ld (iy-8),$50
        ld a,(ix+5)
        ld b,(ix-3)
        ld c,(iy-8)
        ld (iy+7),a
        ld (ix+1),b
        ld h,(ix+0)
        ld l,(iy+2)
)"},
    {.name = "ld_absolute_bytes",
     .code = R"(
        ld a,$7E
        ld (ram+3),a
        ld a,(ram+3)
        ld b,a
        ld a,$01
        ld (ram+31),a
        ld a,(ram+31)
)"},
    {.name = "ld_pairs_immediate_and_absolute",
     .code = R"(
        ld bc,$1234
        ld de,$5678
        ld hl,$9ABC
        ld ix,$DEF0
        ld iy,$0FED
        ld (ram),hl
        ld (ram+2),bc
        ld (ram+4),de
        ld (ram+6),ix
        ld (ram+8),iy
        ld hl,(ram+4)
        ld de,(ram)
        ld bc,(ram+8)
        ld ix,(ram+2)
        ld iy,(ram+6)
)"},
    {.name = "ld_label_data",
     .code = R"(
        ld hl,table
        ld a,(hl)
        inc hl
        ld b,(hl)
        ld de,(table+2)
        ld a,(table+1)
        ld (ram),a
        ld hl,0
)",
     .tail = "table: .db $12,$34,$56,$78\n"},
    {.name = "ld_stores_into_program_data",
     .code = R"(
        ld a,$99
        ld (var),a
        ld hl,$4321
        ld (var+1),hl
        ld a,(var)
        ld de,(var+1)
        ld hl,var+2
        ld c,(hl)
        ld hl,0
)",
     .tail = "var: .db 0,0,0\n"},
    {.name = "ld_keeps_the_flags",
     .code = R"(
        ld a,$80
        or a
        ld a,0
        ld b,$FF
        ld hl,$0000
        ld (ram),a
)"},
};

}  // namespace

// No case here sets .probes or .option_sets, so each keeps the defaults cosim_case gives those
// fields. In ld_r_0_over_ones every register first holds $FF, so a load of zero that wrote less
// than the whole byte would leave ones behind. ld_keeps_the_flags sets S and clears Z with or a on
// $80, and only loads follow.
COSIM_TABLE(loads, loads);
