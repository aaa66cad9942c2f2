| Generated from runtime/model/ti85_power_on.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_power_on.c"
	.text
	.align	2
	.globl	ti85_reset
	.type	ti85_reset, @function
ti85_reset:
	move.l %a2,-(%sp)
	move.l %d2,-(%sp)
	clr.l -(%sp)
	move.l #32768,-(%sp)
	lea ti85_poke,%a2
	jsr (%a2)
	jsr ti85_screen_clear
	addq.l #8,%sp
	move.l #32991,%d2
.L2:
	clr.l -(%sp)
	move.l %d2,-(%sp)
	jsr (%a2)
	addq.l #1,%d2
	addq.l #8,%sp
	cmp.l #33159,%d2
	jne .L2
	clr.l -(%sp)
	move.l #33611,-(%sp)
	jsr (%a2)
	jsr ti85_text_home
	clr.l -(%sp)
	move.l #33587,-(%sp)
	jsr (%a2)
	clr.l -(%sp)
	move.l #33588,-(%sp)
	jsr (%a2)
	jsr ti85_keys_reset
	lea (24,%sp),%sp
	move.l (%sp)+,%d2
	move.l (%sp)+,%a2
	jra ti85_rom_uses_reset
	.size	ti85_reset, .-ti85_reset
	.section	.note.GNU-stack,"",@progbits
