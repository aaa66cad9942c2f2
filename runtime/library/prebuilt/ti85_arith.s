| Generated from runtime/model/ti85_arith.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_arith.c"
	.text
	.align	2
	.globl	ti85_divide16
	.type	ti85_divide16, @function
ti85_divide16:
	movem.l #15872,-(%sp)
	moveq #0,%d5
	move.w 26(%sp),%d5
	moveq #0,%d4
	move.w 30(%sp),%d4
	moveq #15,%d2
	clr.w %d0
	moveq #0,%d1
.L3:
	add.l %d1,%d1
	move.l %d5,%d3
	asr.l %d2,%d3
	moveq #1,%d6
	and.l %d6,%d3
	or.l %d3,%d1
	add.w %d0,%d0
	cmp.l %d4,%d1
	jcs .L2
	sub.l %d4,%d1
	or.w #1,%d0
.L2:
	dbra %d2,.L3
	clr.w %d2
	subq.l #1,%d2
	jcc .L3
	move.l 32(%sp),%a0
	move.w %d1,(%a0)
	movem.l (%sp)+,#124
	rts
	.size	ti85_divide16, .-ti85_divide16
	.align	2
	.globl	ti85_times6
	.type	ti85_times6, @function
ti85_times6:
	move.w 6(%sp),%d0
	add.w %d0,%d0
	add.w 6(%sp),%d0
	lsl.w #1,%d0
	rts
	.size	ti85_times6, .-ti85_times6
	.align	2
	.globl	ti85_times10
	.type	ti85_times10, @function
ti85_times10:
	move.w 6(%sp),%d0
	add.w %d0,%d0
	add.w %d0,%d0
	add.w 6(%sp),%d0
	lsl.w #1,%d0
	rts
	.size	ti85_times10, .-ti85_times10
	.align	2
	.globl	ti85_times21
	.type	ti85_times21, @function
ti85_times21:
	move.w 6(%sp),%d0
	muls.w #21,%d0
	rts
	.size	ti85_times21, .-ti85_times21
	.section	.note.GNU-stack,"",@progbits
