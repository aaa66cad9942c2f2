// Pairs used as pointers where their address registers survive under fast:
// an exchange of DE and HL, a pop of a pushed pair, a system call that
// leaves the pair alone, and a loop entered with the address computed just
// before its label. Each also has the shape that must give the address up.
#include "cosim_suite.h"

namespace {

const std::vector<cosim::cosim_case> kept_pointers{
    {.name = "table_of_pointers_walked_through_an_exchange",
     .code = R"(
        ld hl,ram+16
        ld (hl),3
        inc hl
        ld (hl),5
        ld hl,ram
        ld de,ram+16
        ld (hl),e
        inc hl
        ld (hl),d
        inc hl
        inc de
        ld (hl),e
        inc hl
        ld (hl),d
        ld hl,ram
        ld b,2
        xor a
walk:   ld e,(hl)
        inc hl
        ld d,(hl)
        inc hl
        ex de,hl
        add a,(hl)
        inc (hl)
        ex de,hl
        djnz walk
        ld (ram+8),a
        ld (hl),a
)"},
    {.name = "pointer_pushed_around_other_work",
     .code = R"(
        ld hl,ram
        ld de,ram+8
        ld b,4
copy:   ld a,(de)
        add a,b
        ld (hl),a
        inc de
        push de
        ld de,2
        add hl,de
        pop de
        djnz copy
        ld (de),a
)"},
    {.name = "pushed_pointer_moved_before_the_pop",
     .code = R"(
        ld hl,ram
        ld (hl),7
        push hl
        ld hl,ram+4
        ld (hl),9
        pop hl
        ld a,(hl)
        push hl
        push de
        pop hl
        pop de
        ld (de),a
        inc de
        push de
        ex de,hl
        pop de
        ld (de),a
        ld (hl),a
)"},
    {.name = "exchange_of_loaded_and_stepped_pairs",
     .code = R"(
        ld hl,ram+2
        ld de,ram+6
        inc hl
        ex de,hl
        ld (hl),$11
        ld a,(de)
        inc a
        ex de,hl
        ld (hl),a
        ld (de),a
)"},
    {.name = "system_calls_inside_a_pointer_loop",
     .code = R"(
        ld hl,ram
        ld (hl),'A'
        inc hl
        ld (hl),'B'
        inc hl
        ld (hl),0
        ld hl,ram
        ld b,2
show:   ld a,(hl)
        call TX_CHARPUT
        ld (hl),'x'
        inc hl
        djnz show
        ld hl,ram
        call D_ZT_STR
        ld (hl),$77
        ld hl,ram+4
        ld (hl),$34
        inc hl
        ld (hl),$12
        dec hl
        call LD_HL_MHL
        ld (ram+8),a
        ld a,h
        ld (ram+9),a
        or a
)"},
    {.name = "loop_entered_with_a_computed_pointer",
     .code = R"(
        ld hl,ram
        ld a,l
        ld l,a
        ld b,5
fill:   ld (hl),b
        inc hl
        djnz fill
        ld e,l
        ld d,h
        dec de
        ld b,3
back:   ld a,(de)
        dec de
        add a,(hl)
        ld (hl),a
        djnz back
)"},
};

}  // namespace

COSIM_TABLE(kept_pointers, kept_pointers);
