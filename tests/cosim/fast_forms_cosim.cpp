// The forms that fast writes for two instructions at once and for reads of
// the program's own bytes: calls that a return ends, a pair's low byte with
// its high byte cleared, a number stored as a word, words and bytes read at
// labels. Each runs under every option set, where the default forms serve.
#include "cosim_suite.h"

namespace {

const std::vector<cosim::cosim_case> fast_forms{
    {.name = "calls_that_a_return_ends",
     .code = R"(
        call t1
        ld (ram),a
        ld (ram+1),bc
        call t5
        ld a,0
        rla
        ld (ram+3),a
        ld a,$41
        call t7
        xor a
        call t8
        ld a,1
        call t8
        ld (ram+4),a
)",
     .tail = R"(
t1:     ld a,5
        call t2
        ret
t2:     add a,a
        ; a comment between the call and the return
        call t3
        ret
t3:     inc a
        ld bc,$1234
        ret
t5:     call t6
        ret
t6:     scf
        ret
t7:     push af
        call TX_CHARPUT
        pop af
        inc a
        ROM_CALL(TX_CHARPUT)
        ret
t8:     or a
        jr z,t8end
        call t3
t8end:  ret
)"},
    {.name = "a_low_byte_and_a_cleared_high_byte",
     .code = R"(
        ld bc,$FFFF
        ld de,$FFFF
        ld hl,$FFFF
        ld a,$85
        ld l,a
        ld h,0
        ld (ram),hl
        ld d,0
        ld e,a
        ld (ram+2),de
        ld c,l
        ld b,0
        ld (ram+4),bc
        ld hl,bytes
        ld l,(hl)
        ld h,0
        ld (ram+6),hl
        ld ix,bytes
        ld e,(ix+1)
        ld d,0
        ld (ram+8),de
        ld ix,0
        ld hl,$FFFF
        ld h,0
        ld l,h
        ld (ram+10),hl
        ld a,$80
        or a
        ld hl,$FFFF
        ld l,a
        ld h,0
)",
     .tail = R"(
bytes:  .db $C3,$7E
)"},
    {.name = "numbers_stored_as_words",
     .code = R"(
        ld hl,$1234
        ld (w1),hl
        ld de,-2
        ld (ram),de
        ld bc,4*256+5
        ld (ram+2),bc
        ld hl,$ABCD
        ld (ram+5),hl
        ld ix,$0102
        ld (ram+8),ix
        ld hl,(w1)
        ld (ram+10),hl
)",
     .tail = R"(
        .db 1
w1:     .dw 0
)"},
    {.name = "reads_at_labels",
     .code = R"(
        ld a,(b1)
        ld b,a
        ld a,(b2-1)
        ld c,a
        ld hl,(w2)
        ld de,(w2+1)
        ld (ram),hl
        ld (ram+2),de
        ld ix,(w3)
        ld (ram+4),ix
        ld a,(w3+1)
        ld l,a
        ld h,0
        ld (ram+6),hl
)",
     .tail = R"(
b1:     .db $5A
b2:     .db $A5
w2:     .dw $1357,$2468
        .db 3
w3:     .dw $FEDC
)"},
};

}  // namespace

COSIM_TABLE(fast_forms, fast_forms);
