// Loops and routines with pairs used as pointers across their labels, and
// flags read after jumps, calls and returns: the shapes where the address
// registers and the flag word are carried across labels under fast.
#include "cosim_suite.h"

namespace {

// In loop_head_reads_flags_of_the_body, the first test at top sees the flags of or a on 1, with Z
// clear. Later tests see those of dec c across the backward jump: C goes 3, 2, 1, 0, and only the
// last dec sets Z, so ram gets 1 and ram+1 gets 0. In flags_returned_by_a_routine, cp 5 with A=5
// sets Z and cp 6 clears it, so both jumps fall through and both stores run. In
// pointer_chain_reloaded_in_the_loop, each pass replaces only L with the byte read, following 4,
// 8, 12, 16 before the final store.
const std::vector<cosim::cosim_case> loops{
    {.name = "fill_then_copy_through_pointers",
     .code = R"(
        ld hl,ram
        ld b,8
        ld a,1
fill:   ld (hl),a
        inc hl
        add a,a
        djnz fill
        ld hl,ram
        ld de,ram+8
        ld b,8
copy:   ld a,(hl)
        ld (de),a
        inc hl
        inc de
        djnz copy
)"},
    {.name = "routine_called_with_a_pointer",
     .code = R"(
        ld hl,ram
        ld (hl),5
        call double
        inc hl
        ld (hl),7
        call double
        jr done
double: ld a,(hl)
        add a,a
        ld (hl),a
        ret
done:
)"},
    {.name = "pointer_chain_reloaded_in_the_loop",
     .code = R"(
        ld hl,ram
        ld (hl),4
        ld l,4
        ld (hl),8
        ld l,8
        ld (hl),12
        ld l,12
        ld (hl),16
        ld hl,ram
        ld b,4
walk:   ld a,(hl)
        ld l,a
        djnz walk
        ld (hl),$AA
)"},
    {.name = "two_pointers_exchanged_in_a_loop",
     .code = R"(
        ld hl,ram
        ld de,ram+16
        ld b,4
swap:   ld (hl),b
        inc hl
        ex de,hl
        ld (hl),b
        inc hl
        ex de,hl
        djnz swap
)"},
    {.name = "nested_loops_stepping_a_pointer",
     .code = R"(
        ld hl,ram
        ld c,3
outer:  ld b,4
inner:  inc (hl)
        djnz inner
        inc hl
        dec c
        jr nz,outer
)"},
    {.name = "loop_with_a_skipped_store",
     .code = R"(
        ld hl,ram
        ld b,8
scan:   bit 0,b
        jr z,even
        ld (hl),b
even:   inc hl
        djnz scan
)"},
    {.name = "index_register_records",
     .code = R"(
        ld ix,ram
        ld b,4
rec:    ld (ix+0),b
        ld (ix+1),$FF
        inc ix
        inc ix
        djnz rec
)"},
    {.name = "loop_head_reads_flags_of_the_body",
     .code = R"(
        ld c,3
        ld a,1
        or a
top:    jr z,leave
        dec c
        jr top
leave:  ld (ram),a
        ld a,c
        ld (ram+1),a
)"},
    {.name = "flags_returned_by_a_routine",
     .code = R"(
        call test5
        jr nz,skip
        ld a,$11
        ld (ram),a
skip:   call test6
        jr z,fin
        ld a,$22
        ld (ram+1),a
        jr fin
test5:  ld a,5
        cp 5
        ret
test6:  ld a,5
        cp 6
        ret
fin:
)"},
    // The sign after bit is not the Z80's (btst leaves N alone): not probed.
    {.name = "jumps_right_after_bit_and_rlca",
     .code = R"(
        ld a,$A5
        ld b,8
        ld hl,ram
turn:   rlca
        jr nc,nocarry
        ld (hl),1
nocarry: bit 1,a
        jr z,nobit
        set 1,(hl)
nobit:  inc hl
        djnz turn
)",
     .probes = "zc"},
};

}  // namespace

// In loop_with_a_skipped_store only an odd B is stored. B runs from 8 down to 1, so 7, 5, 3 and 1
// go to ram+1, ram+3, ram+5 and ram+7, and the even bytes are left alone.
COSIM_TABLE(loops, loops);
