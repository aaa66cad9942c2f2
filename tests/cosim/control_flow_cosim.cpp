// Jumps, calls and returns, with every condition, taken and not taken.
#include "cosim_suite.h"

namespace {

// Each condition once taken and once not; the registers loaded on the way
// show which way each went.
const std::vector<cosim::cosim_case> control_flow{
    {.name = "jr_conditions",
     .code = R"(
        xor a
        jr z,t1
        ld b,$EE
t1:     jr nz,t2
        ld c,$11
t2:     scf
        jr c,t3
        ld d,$EE
t3:     jr nc,t4
        ld e,$22
t4:     ld a,$80
        or a
        jp m,t5
        ld h,$EE
t5:     jp p,t6
        ld l,$33
t6:     ld a,$44
)"},
    {.name = "jp_conditions",
     .code = R"(
        ld a,1
        or a
        jp nz,u1
        inc c
u1:     jp z,u2
        inc b
u2:     ld a,$10
        cp $20
        jp c,u3
        inc c
u3:     jp nc,u4
        inc b
u4:     ld a,$01
        or a
        jp p,u5
        inc c
u5:     jp m,u6
        inc b
u6:     jp u7
        inc c
u7:     jr u8
        inc c
u8:     ld a,b
)",
     .probes = "zs"},
    {.name = "calls_and_returns",
     .code = R"(
        call sub1
        call sub2
        ld (ram),a
        ld a,b
)",
     .tail = R"(
sub1:   ld a,$11
        call sub2
        add a,$01
        ret
sub2:   inc b
        ld c,b
        ret
)",
     .probes = "zs"},
    {.name = "conditional_calls",
     .code = R"(
        xor a
        call z,bump
        call nz,bump
        scf
        call c,bump
        call nc,bump
        ld a,$80
        or a
        call m,bump
        call p,bump
        ld a,l
)",
     .tail = R"(
bump:   inc hl
        ret
)",
     .probes = "zs"},
    {.name = "conditional_returns",
     .code = R"(
        call pick
        ld (ram),a
        ld a,$05
        call pick
        ld (ram+1),a
        ld a,$90
        call pick
)",
     .tail = R"(
pick:   or a
        ret z
        cp $80
        ret nc
        ld a,$77
        ret
)"},
    {.name = "conditional_returns_of_carry_and_sign",
     .code = R"(
        ld a,$81
        call signs
        ld (ram),a
        ld a,$01
        call signs
)",
     .tail = R"(
signs:  or a
        ret p
        scf
        ret c
        ld a,$55
        ret
)"},
    {.name = "djnz_loop",
     .code = R"(
        ld b,5
        ld a,0
loop:   add a,3
        djnz loop
        ld (ram),a
)"},
    {.name = "djnz_summing_a_table",
     .code = R"(
        ld hl,table
        ld b,4
        xor a
sum:    add a,(hl)
        inc hl
        djnz sum
        ld hl,0
)",
     .tail = "table: .db 1,2,3,250\n"},
    {.name = "jp_hl_ix_iy",
     .code = R"(
        ld hl,there
        jp (hl)
        ld b,$EE
back:   ld c,$11
        ld iy,last
        jp (iy)
        ld c,$EE
)",
     .tail = R"(
there:  ld b,$22
        ld ix,back
        jp (ix)
last:   ld d,$33
        ld hl,0
        ld ix,0
        ld iy,0
        ret
)",
     .probes = ""},
    {.name = "nested_loops",
     .code = R"(
        ld c,3
        ld hl,0
outer:  ld b,4
inner:  inc hl
        djnz inner
        dec c
        jr nz,outer
)"},
};

}  // namespace

// Each table entry runs once per set in code_option_sets, since none sets option_sets: ten cases
// times eight sets give eighty tests, named like jr_conditions__smc1_smc2. jp_hl_ix_iy probes no
// flags and ends by zeroing hl, ix and iy, which held label addresses that the two machines place
// differently. The same holds for hl in djnz_summing_a_table, where 1+2+3+250 = 256 wraps A to 0
// with zero and carry set, and djnz_loop leaves 5 × 3 = 15 in A.
COSIM_TABLE(control_flow, control_flow);
