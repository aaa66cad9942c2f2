// Pairs whose address registers carry the pointer under fast: loads and
// steps of a pair whose value is dead, additions of a constant (also through
// the idiom that borrows a pair on the stack, with the carry read after
// it), loads before a conditional jump that the fall-through uses, and
// steps that a use before them takes with (an)+ across other work.
#include "cosim_suite.h"

namespace {

const std::vector<cosim::cosim_case> pair_values{
    {.name = "table_summed_with_steps_of_a_dead_pointer",
     .code = R"(
        ld hl,ram
        ld b,5
fill:   ld (hl),b
        inc hl
        djnz fill
        ld hl,ram
        ld b,5
        xor a
sum:    add a,(hl)
        inc hl
        djnz sum
        ld l,a
        ld h,0
        ld (ram+8),hl
)"},
    {.name = "rows_stepped_by_a_constant_in_a_borrowed_pair",
     .code = R"(
        ld hl,ram
        ld de,ram+16
        ld b,4
        ld a,$5A
rows:   ld (de),a
        xor (hl)
        ld (hl),a
        inc de
        push de
        ld de,3
        add hl,de
        pop de
        rla
        djnz rows
        push bc
        ld bc,-5
        add hl,bc
        pop bc
        ld (hl),b
)"},
    {.name = "index_register_moved_by_constants",
     .code = R"(
        ld ix,ram
        ld (ix+0),1
        ld de,4
        add ix,de
        ld (ix+0),2
        ld a,(ix+0)
        ld bc,-2
        add ix,bc
        ld (ix+1),a
        ld hl,ram+8
        ld (hl),a
        ld de,6
        add hl,de
        ld (hl),c
)"},
    {.name = "pointer_loaded_before_a_conditional_jump",
     .code = R"(
        ld hl,ram+4
        ld (hl),9
        ld a,1
        call step
        ld a,2
        call step
        ld a,3
        call step
        ld a,4
        call step
        jr done
step:   ld hl,ram
        cp 1
        jr nz,step_r
        ld a,(hl)
        inc (hl)
        ret
step_r: cp 2
        jr nz,step_u
        dec (hl)
        ret
step_u: ld hl,ram+4
        cp 3
        ret nz
        ld a,(hl)
        add a,4
        ld (hl),a
        ret
done:
)"},
    {.name = "dead_steps_around_an_exchange_and_a_search",
     .code = R"(
        ld hl,ram
        ld (hl),7
        inc hl
        ld (hl),8
        ex de,hl
        ld a,(de)
        ld hl,ram+2
        ld (hl),a
        inc hl
        ld (hl),0
        ld de,0
        ld hl,ram
        ld b,0
count:  ld a,(hl)
        or a
        jr z,found
        inc b
        inc hl
        jr count
found:  ld hl,ram+10
        ld (hl),b
)"},
    {.name = "steps_taken_by_uses_across_other_work",
     .code = R"(
        ld hl,ram
        ld de,ram+16
        ld b,6
        ld a,$81
seed:   ld (hl),a
        rlca
        add a,b
        inc hl
        djnz seed
        ld hl,ram
        ld ix,ram+2
        ld b,6
copy:   ld a,(hl)
        ld c,a
        xor (ix+0)
        ld (de),a
        cpl
        inc de
        inc hl
        djnz copy
        ld hl,ram+16
        ld a,(hl)
        or a
        inc hl
        jr z,skip
        add a,(hl)
        inc hl
skip:   ld (hl),a
)"},
    {.name = "high_halves_through_stepped_pointers",
     .code = R"(
        ld hl,ram
        ld (hl),$12
        inc hl
        ld (hl),$34
        ld hl,ram
        ld d,(hl)
        inc hl
        ld b,(hl)
        inc hl
        ld (hl),d
        inc hl
        ld (hl),b
        inc hl
        ld e,(hl)
        ld hl,ram+8
        ld a,$56
        ld d,a
        ld (hl),d
        inc hl
        ld (hl),a
)"},
};

}  // namespace

COSIM_TABLE(pair_values, pair_values);
