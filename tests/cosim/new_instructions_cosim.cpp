// The Z80 instructions real TI-85 programs use beyond the first translated
// set: carries in and out, memory rotates, shadow registers, block steps,
// digit rotates, interrupt returns; each with the flags a reader needs.
#include "cosim_suite.h"

namespace {

// In adc_a_with_carry_in, scf then $10+$20+1 gives $31, and adc a,$EF gives $20 with carry out.
// Next, $20+$7F+1 gives $A0, and $A0+$7F ends at $1F with carry. In sbc_a_with_borrow_in,
// $50-$10-1 is $3F, and sbc a,$3F gives 0 with no borrow. Then 0-$01 gives $FF with borrow, and
// since (iy-1) is ram+1, $FF-$01-1 ends at $FD. In adc_hl_carries, $7FFF+0+1 makes $8000, and
// $8000 added to itself gives 0 with carry. In rld_rrd_digits, rld turns A=$12 and (HL)=$34 into
// $13 and $42; rrd with A=$56 then gives $52 and $64.
const std::vector<cosim::cosim_case> new_instructions{
    {.name = "adc_a_with_carry_in",
     .code = R"(
        scf
        ld a,$10
        ld b,$20
        adc a,b
        adc a,$EF
        ld (ram),a
        ld hl,ram+1
        ld (hl),$7F
        adc a,(hl)
        ld ix,ram
        adc a,(ix+1)
)"},
    {.name = "sbc_a_with_borrow_in",
     .code = R"(
        scf
        ld a,$50
        ld c,$10
        sbc a,c
        sbc a,$3F
        ld (ram),a
        ld hl,ram+1
        ld (hl),$01
        sbc a,(hl)
        ld iy,ram+2
        sbc a,(iy-1)
)"},
    {.name = "sbc_hl_compares_pairs",
     .code = R"(
        ld hl,$1000
        ld de,$1000
        or a
        sbc hl,de
        ld (ram),hl
        ld hl,$0800
        ld bc,$1000
        scf
        sbc hl,bc
)"},
    {.name = "adc_hl_carries",
     .code = R"(
        scf
        ld hl,$7FFF
        ld de,$0000
        adc hl,de
        ld (ram),hl
        ld hl,$8000
        adc hl,hl
)"},
    {.name = "rotates_of_hl",
     .code = R"(
        ld hl,ram
        ld (hl),$81
        rlc (hl)
        ld hl,ram+1
        ld (hl),$81
        rrc (hl)
        ld hl,ram+2
        ld (hl),$40
        scf
        rl (hl)
        ld hl,ram+3
        ld (hl),$02
        scf
        rr (hl)
        ld hl,ram+4
        ld (hl),$C0
        sla (hl)
        ld hl,ram+5
        ld (hl),$81
        sra (hl)
        ld hl,ram+6
        ld (hl),$01
        srl (hl)
)"},
    {.name = "rotates_of_indexed",
     .code = R"(
        ld ix,ram+4
        ld iy,ram+12
        ld (ix-4),$81
        rlc (ix-4)
        ld (ix+1),$03
        rr (ix+1)
        ld (iy+0),$80
        sla (iy+0)
        ld (iy-3),$FE
        sra (iy-3)
)"},
    {.name = "shadow_registers",
     .code = R"(
        ld bc,$1111
        ld de,$2222
        ld hl,$3333
        exx
        ld bc,$4444
        ld hl,$5555
        exx
        ld (ram),hl
        ld a,$66
        ex af,af'
        ld a,$77
        ex af,af'
)"},
    {.name = "ldi_ldd_single_steps",
     .code = R"(
        ld hl,ram
        ld (hl),$11
        inc hl
        ld (hl),$22
        ld hl,ram
        ld de,ram+8
        ld bc,3
        ldi
        ldi
        ld hl,ram+1
        ld de,ram+12
        ldd
)",
     .probes = ""},
    {.name = "cpir_finds_a_byte",
     .code = R"(
        ld hl,ram
        ld (hl),$05
        inc hl
        ld (hl),$09
        inc hl
        ld (hl),$07
        ld hl,ram
        ld bc,3
        ld a,$09
        cpir
)",
     .probes = "z"},
    {.name = "cpdr_and_cpi_cpd",
     .code = R"(
        ld hl,ram+2
        ld (hl),$33
        ld hl,ram+4
        ld bc,5
        ld a,$33
        cpdr
        ld (ram+16),bc
        ld hl,ram+2
        ld bc,2
        cpi
        ld a,$00
        cpd
)",
     .probes = "z"},
    {.name = "rld_rrd_digits",
     .code = R"(
        ld hl,ram
        ld (hl),$34
        ld a,$12
        rld
        ld (ram+1),a
        ld a,$56
        rrd
)",
     .probes = "zs"},
    {.name = "reti_returns_and_im_keeps_state",
     .code = R"(
        im 1
        ld a,$21
        call handler
        ld (ram),a
)",
     .tail = R"(
handler:
        add a,$01
        reti
)"},
};

}  // namespace

// cpdr_and_cpi_cpd finds $33 at ram+2 on its third compare, so BC goes from 5 to 2 before it is
// stored at ram+16, and the cpi that follows matches the same byte. Cases that set .probes compare
// only the flags listed; the empty string of ldi_ldd_single_steps lists none.
COSIM_TABLE(new_instructions, new_instructions);
