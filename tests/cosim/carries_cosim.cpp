// Carries read through the 68000 extend bit right after the instruction that
// made them, codes read by two jumps in a row, and steps of high halves
// read by the jump after them: the shapes where fast leaves the flag word
// out.
#include "cosim_suite.h"

namespace {

// The loops chain the carry through each step. In the left shift, sla e feeds rl d, then adc
// hl,hl, then rla, five times via djnz. In two_jumps_on_one_compare, A runs $20 to $90 against
// $50, storing 1,1,1,3,2,2,2,2. In carry_lost_between_maker_and_reader, cp 1 and rlca make a new
// carry before the rotate reads it, while inc c leaves the add's carry for rla. The inner loop of
// high_half_steps stops when b reaches $80, so $80 is stored three times.
const std::vector<cosim::cosim_case> carries{
    {.name = "long_shift_left_through_the_carry",
     .code = R"(
        ld hl,$C3A5
        ld de,$8001
        ld b,5
shift:  sla e
        rl d
        adc hl,hl
        rla
        djnz shift
        ld (ram),hl
        ld (ram+2),de
        ld (ram+4),a
)"},
    {.name = "long_shift_right_through_the_carry",
     .code = R"(
        ld bc,$9A3C
        ld a,$81
        ld d,6
again:  srl b
        rr c
        rra
        ld e,a
        ld a,c
        sbc a,$10
        ld c,a
        ld a,e
        dec d
        jr nz,again
        ld (ram),bc
        ld (ram+2),a
)"},
    {.name = "sums_and_differences_with_carry",
     .code = R"(
        ld a,$F0
        add a,$20
        ld b,a
        ld a,$7F
        adc a,b
        ld (ram),a
        sub $90
        ld c,5
        sbc a,c
        ld (ram+1),a
        neg
        adc a,0
        ld (ram+2),a
        ld hl,$FFFF
        ld de,1
        add hl,de
        ld a,0
        adc a,a
        ld (ram+3),a
        ld (ram+4),hl
)"},
    {.name = "carry_lost_between_maker_and_reader",
     .code = R"(
        ld a,$80
        add a,a
        cp 1
        rla
        ld (ram),a
        ld a,$80
        add a,a
        inc c
        rla
        ld (ram+1),a
        ld a,$FF
        add a,1
        rlca
        rra
        ld (ram+2),a
        scf
        ld a,$40
        add a,a
        jr nc,nc1
        ld (ram+3),a
nc1:    rla
        ld (ram+4),a
)"},
    {.name = "two_jumps_on_one_compare",
     .code = R"(
        ld hl,ram
        ld b,8
        ld c,$50
        ld a,$20
step:   cp c
        jr c,less
        jr z,same
        ld (hl),2
        jr next
less:   ld (hl),1
        jr next
same:   ld (hl),3
next:   inc hl
        add a,$10
        djnz step
)"},
    {.name = "high_half_steps_read_by_the_jump_after",
     .code = R"(
        ld hl,ram
        ld d,3
outer:  ld b,$70
inner:  inc b
        jp p,inner
        ld (hl),b
        inc hl
        dec d
        jr nz,outer
        ld h,2
        scf
down:   dec h
        jr nz,down
        ld (ram+4),a
)"},
    {.name = "pop_af_overwrites_the_flags",
     .code = R"(
        ld a,$11
        or a
        push af
        ld a,$FF
        add a,1
        ld c,a
        inc c
        pop af
        ld (ram),a
        ld a,c
        ld (ram+1),a
)"},
    {.name = "shifts_of_high_halves",
     .code = R"(
        ld bc,$81C3
        ld de,$4000
        ld hl,$00FF
        sla b
        rl d
        rl h
        ld (ram),bc
        ld (ram+2),de
        ld (ram+4),hl
        sla d
        ld a,d
        ld (ram+6),a
        ld d,$80
        sla d
)"},
    {.name = "rotate_of_a_high_half_to_zero",
     .code = R"(
        ld hl,$80FF
        ld a,1
        sla h
        rl h
        ld (ram),hl
        or a
        ld b,$80
        rl b
)"},
};

}  // namespace

// The table is handed to the suite's COSIM_TABLE macro under the name carries.
COSIM_TABLE(carries, carries);
