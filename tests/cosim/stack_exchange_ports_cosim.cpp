// Stack, exchanges, block moves, ports and machine control.
#include "cosim_suite.h"

namespace {

// Most cases leave probes unset. pop_af_of_a_built_word narrows them to "zc" because, as its mark
// says, the flag byte read as data differs from the Z80 F; ports_in_and_out gives an empty string.
// In ldir_overlapping_fill the source is one byte behind the destination, so each copied byte
// becomes the source of the next, and the $A5 at ram fills ram through ram+15.
const std::vector<cosim::cosim_case> stack_exchange_ports{
    {.name = "push_pop_pairs",
     .code = R"(
        ld bc,$1234
        ld de,$5678
        ld hl,$9ABC
        ld ix,$DEF0
        ld iy,$1357
        push bc
        push de
        push hl
        push ix
        push iy
        pop bc
        pop de
        pop hl
        pop ix
        pop iy
)"},
    {.name = "push_af_pop_af_keeps_a_and_flags",
     .code = R"(
        ld a,$80
        add a,$90
        push af
        xor a
        pop af
)"},
    {.name = "pop_af_of_a_built_word",
     .mark = "inherent: the flag byte seen as data is the 68000 condition-code byte, not the Z80 F",
     .code = R"(
        ld bc,$4241
        push bc
        pop af
)",
     .probes = "zc"},
    {.name = "ex_de_hl",
     .code = R"(
        ld de,$1111
        ld hl,$2222
        ex de,hl
        ld (ram),hl
        ld hl,ram+4
        ex de,hl
        ld (de),a
)"},
    {.name = "ldir_copies_forward",
     .code = R"(
        ld hl,source
        ld de,ram
        ld bc,5
        ldir
        ld a,(de)
        ld hl,0
)",
     .tail = "source: .db 1,2,3,4,5,6\n"},
    {.name = "lddr_copies_backward",
     .code = R"(
        ld hl,source+4
        ld de,ram+9
        ld bc,5
        lddr
        ld hl,0
)",
     .tail = "source: .db 9,8,7,6,5\n"},
    {.name = "ldir_overlapping_fill",
     .code = R"(
        ld hl,ram
        ld (hl),$A5
        ld de,ram+1
        ld bc,15
        ldir
)"},
    {.name = "ports_in_and_out",
     .code = R"(
        ld a,$FE
        out (1),a
        in a,(1)
        ld (ram),a
        ld c,1
        ld a,$FD
        out (c),a
        in a,(c)
        ld (ram+1),a
        in e,(c)
        in b,(c)
)",
     .probes = ""},
    {.name = "machine_control",
     .code = R"(
        di
        ld a,$12
        nop
        ei
        nop
)"},
};

}  // namespace

COSIM_TABLE(stack_exchange_ports, stack_exchange_ports);
