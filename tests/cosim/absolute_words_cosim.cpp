// Words loaded and stored at absolute addresses: labels at even and odd
// places of the output (after odd runs of data bytes), offsets from them,
// and constant addresses, even and odd, for every pair.
#include "cosim_suite.h"

namespace {

const std::vector<cosim::cosim_case> absolute_words{
    {.name = "words_at_labels_after_code",
     .code = R"(
        ld hl,(w1)
        ld de,(w2)
        add hl,de
        ld (w1),hl
        ld bc,(w1)
        ld ix,(w2)
        ld iy,(w1)
        ld (w2),bc
        ld (w3),ix
        ld (w3+2),iy
        ld de,(w3+2)
        ld hl,(w2)
        ld (ram),hl
        ld (ram+2),de
        ld hl,(w3)
        ld (ram+4),hl
        ld hl,(w3+1)
        ld (ram+6),hl
)",
     .tail = R"(
w1:     .dw $1234
w2:     .dw $80FE
w3:     .dw 0,0
)"},
    {.name = "words_at_labels_after_odd_data",
     .code = R"(
        ld hl,(odd1)
        ld de,(even1)
        ld bc,(odd2)
        ld (ram),hl
        ld (ram+2),de
        ld (ram+4),bc
        ld hl,$A55A
        ld (odd1),hl
        ld (even1),hl
        ld (odd2+2),hl
        ld ix,(odd1)
        ld iy,(even1+1)
        ld de,(odd2+2)
        ld (ram+6),ix
        ld (ram+8),iy
        ld (ram+10),de
)",
     .tail = R"(
        .db 7
odd1:   .dw $0102
        .db "abc"
even1:  .dw $0304,$0506
        .db 9
odd2:   .dw $0708,0
)"},
    {.name = "words_at_constant_addresses",
     .code = R"(
        ld hl,$1234
        ld (ram),hl
        ld bc,(ram)
        ld (ram+3),bc
        ld de,(ram+3)
        ld ix,(ram+2)
        ld iy,(ram+1)
        ld (ram+6),de
        ld (ram+8),ix
        ld (ram+10),iy
        ld a,(ram+1)
)"},
};

}  // namespace

COSIM_TABLE(absolute_words, absolute_words);
