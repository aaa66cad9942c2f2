| Generated from runtime/model/ti85_rom.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_rom.c"
	.text
	.align	2
	.globl	ti85_rom_use
	.type	ti85_rom_use, @function
ti85_rom_use:
	move.l use_count,%d0
	jne .L2
	move.l 4(%sp),first_place
.L3:
	addq.l #1,%d0
	move.l %d0,use_count
	rts
.L2:
	moveq #-1,%d1
	cmp.l %d0,%d1
	jne .L3
	rts
	.size	ti85_rom_use, .-ti85_rom_use
	.align	2
	.globl	ti85_rom_use_count
	.type	ti85_rom_use_count, @function
ti85_rom_use_count:
	move.l 4(%sp),%a0
	cmp.w #0,%a0
	jeq .L12
	move.l first_place,(%a0)
.L12:
	move.l use_count,%d0
	rts
	.size	ti85_rom_use_count, .-ti85_rom_use_count
	.align	2
	.globl	ti85_rom_uses_reset
	.type	ti85_rom_uses_reset, @function
ti85_rom_uses_reset:
	clr.l use_count
	clr.l first_place
	rts
	.size	ti85_rom_uses_reset, .-ti85_rom_uses_reset
	.align	2
	.globl	ti85_restart
	.type	ti85_restart, @function
ti85_restart:
	cmp.b #16,7(%sp)
	seq %d0
	ext.w %d0
	ext.l %d0
	neg.l %d0
	rts
	.size	ti85_restart, .-ti85_restart
	.local	first_place
	.comm	first_place,4,2
	.local	use_count
	.comm	use_count,4,2
	.section	.note.GNU-stack,"",@progbits
