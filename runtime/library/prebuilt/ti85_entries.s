| Generated from runtime/library/ti85_entries.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_entries.c"
	.text
	.align	2
	.type	take_registers, @function
take_registers:
	move.l 4(%sp),%a0
	move.l 28(%a0),%a1
	move.b 27(%a0),last_regs
	move.w 6(%a0),last_regs+2
	move.w 10(%a0),last_regs+4
	move.w 14(%a0),last_regs+6
	move.b 1(%a1),%d0
	lsr.b #2,%d0
	and.b #1,%d0
	move.b %d0,last_regs+8
	move.b 1(%a1),%d0
	and.b #1,%d0
	move.b %d0,last_regs+9
	move.w 18(%a0),last_ix
	move.w 22(%a0),last_iy
	rts
	.size	take_registers, .-take_registers
	.align	2
	.globl	__rt_call
	.type	__rt_call, @function
__rt_call:
	move.l %a3,-(%sp)
	move.l %a2,-(%sp)
	move.l 16(%sp),%a2
	move.l 28(%a2),%a3
	move.l 56(%a2),last_call_place
	move.l %a2,-(%sp)
	jsr take_registers
	pea last_regs
	move.l 20(%sp),-(%sp)
	jsr ti85_call
	move.b last_regs,27(%a2)
	move.w last_regs+2,6(%a2)
	move.w last_regs+4,10(%a2)
	move.w last_regs+6,14(%a2)
	lea (12,%sp),%sp
	tst.b last_regs+8.l
	sne %d1
	neg.b %d1
	add.b %d1,%d1
	add.b %d1,%d1
	tst.b last_regs+9.l
	jeq .L4
	or.b #17,%d1
.L4:
	move.b %d1,1(%a3)
	moveq #1,%d1
	cmp.l %d0,%d1
	jeq .L9
	subq.l #2,%d0
	jeq .L10
	move.l (%sp)+,%a2
	move.l (%sp)+,%a3
	rts
.L9:
	clr.l -(%sp)
	jsr ti85_end_run
.L10:
	pea 1.w
	jsr ti85_end_run
	.size	__rt_call, .-__rt_call
	.align	2
	.globl	__rt_finish
	.type	__rt_finish, @function
__rt_finish:
	move.l 4(%sp),-(%sp)
	jsr take_registers
	clr.l -(%sp)
	jsr ti85_end_run
	.size	__rt_finish, .-__rt_finish
	.align	2
	.globl	__rt_halt
	.type	__rt_halt, @function
__rt_halt:
	move.l 8(%sp),%a0
	move.l 56(%a0),last_call_place
	move.l 28(%a0),%a1
	move.b 27(%a0),last_regs
	move.w 6(%a0),last_regs+2
	move.w 10(%a0),last_regs+4
	move.w 14(%a0),last_regs+6
	move.b 1(%a1),%d0
	lsr.b #2,%d0
	and.b #1,%d0
	move.b %d0,last_regs+8
	move.b 1(%a1),%d0
	and.b #1,%d0
	move.b %d0,last_regs+9
	move.w 18(%a0),last_ix
	move.w 22(%a0),last_iy
	jsr ti85_halt
	subq.l #2,%d0
	jeq .L17
	rts
.L17:
	clr.l -(%sp)
	jsr ti85_end_run
	.size	__rt_halt, .-__rt_halt
	.align	2
	.globl	__rt_port_in
	.type	__rt_port_in, @function
__rt_port_in:
	move.l %a2,-(%sp)
	move.l 12(%sp),%a2
	move.l 56(%a2),last_call_place
	moveq #0,%d0
	not.b %d0
	and.l (%a2),%d0
	move.l %d0,-(%sp)
	jsr ti85_port_in
	move.b %d0,27(%a2)
	addq.l #4,%sp
	move.l (%sp)+,%a2
	rts
	.size	__rt_port_in, .-__rt_port_in
	.align	2
	.globl	__rt_port_out
	.type	__rt_port_out, @function
__rt_port_out:
	move.l 8(%sp),%a0
	move.l 56(%a0),last_call_place
	moveq #0,%d0
	not.b %d0
	and.l 24(%a0),%d0
	move.l %d0,8(%sp)
	moveq #0,%d0
	not.b %d0
	and.l (%a0),%d0
	move.l %d0,4(%sp)
	jra ti85_port_out
	.size	__rt_port_out, .-__rt_port_out
	.align	2
	.globl	__rt_block_move
	.type	__rt_block_move, @function
__rt_block_move:
	subq.l #4,%sp
	movem.l #16190,-(%sp)
	move.l 52(%sp),%a6
	move.l 56(%sp),%a2
	move.l 4(%a2),%d0
	move.w %d0,%a5
	move.w 10(%a2),46(%sp)
	move.l 12(%a2),%d4
	move.l 56(%a2),last_call_place
	move.w %a6,%d6
	move.w %d4,%d2
	move.w %d0,%d7
	move.w 46(%sp),%d5
	sub.w %d4,%d5
	lea ti85_peek,%a4
	lea ti85_poke,%a3
.L23:
	move.w %d2,%d3
	add.w %d5,%d3
	move.w %d2,-(%sp)
	clr.w -(%sp)
	jsr (%a4)
	and.l #255,%d0
	move.l %d0,-(%sp)
	move.w %d3,-(%sp)
	clr.w -(%sp)
	jsr (%a3)
	add.w %d6,%d2
	subq.w #1,%d7
	lea (12,%sp),%sp
	jne .L23
	move.w %a6,%d7
	add.w 46(%sp),%d7
	move.w %a5,%d0
	subq.w #1,%d0
	move.w %a6,%d1
	muls.w %d1,%d0
	add.w %d0,%d7
	add.w %a6,%d4
	add.w %d0,%d4
	clr.w 6(%a2)
	and.l #65535,%d7
	move.w %d7,10(%a2)
	and.l #65535,%d4
	move.w %d4,14(%a2)
	move.l %d7,-(%sp)
	lea ti85_host_byte,%a3
	jsr (%a3)
	move.l %a0,40(%a2)
	move.l %d4,-(%sp)
	jsr (%a3)
	move.l %a0,44(%a2)
	addq.l #8,%sp
	movem.l (%sp)+,#31996
	addq.l #4,%sp
	rts
	.size	__rt_block_move, .-__rt_block_move
	.align	2
	.globl	__rt_random
	.type	__rt_random, @function
__rt_random:
	move.l %d2,-(%sp)
	move.l (seed.0),%d1
	move.l %d1,%d0
	moveq #13,%d2
	lsl.l %d2,%d0
	eor.l %d1,%d0
	move.l %d0,%d1
	clr.w %d1
	swap %d1
	lsr.w #1,%d1
	eor.l %d0,%d1
	move.l %d1,%d0
	lsl.l #5,%d0
	eor.l %d1,%d0
	move.l %d0,(seed.0)
	lsr.l #8,%d0
	move.l (%sp)+,%d2
	rts
	.size	__rt_random, .-__rt_random
	.data
	.align	2
	.type	seed.0, @object
	.size	seed.0, 4
seed.0:
	.long	625341585
	.globl	last_call_place
	.section	.bss
	.align	2
	.type	last_call_place, @object
	.size	last_call_place, 4
last_call_place:
	.zero	4
	.globl	last_iy
	.align	2
	.type	last_iy, @object
	.size	last_iy, 2
last_iy:
	.zero	2
	.globl	last_ix
	.align	2
	.type	last_ix, @object
	.size	last_ix, 2
last_ix:
	.zero	2
	.globl	last_regs
	.align	2
	.type	last_regs, @object
	.size	last_regs, 10
last_regs:
	.zero	10
	.section	.note.GNU-stack,"",@progbits
