| Generated from runtime/model/ti85_keys.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_keys.c"
	.text
	.align	2
	.globl	ti85_keys_reset
	.type	ti85_keys_reset, @function
ti85_keys_reset:
	clr.l empty_polls
	st selected_groups
	clr.l -(%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	addq.l #8,%sp
	rts
	.size	ti85_keys_reset, .-ti85_keys_reset
	.align	2
	.globl	ti85_keys_get_key
	.type	ti85_keys_get_key, @function
ti85_keys_get_key:
	link.w %fp,#-8
	move.l %a2,-(%sp)
	move.l %d2,-(%sp)
	move.l 8(%fp),%a2
	move.l #32768,-(%sp)
	jsr ti85_peek
	move.b %d0,%d2
	addq.l #4,%sp
	jne .L11
	clr.b (%a2)
	pea -4(%fp)
	pea -5(%fp)
	jsr ti85_key_state
	addq.l #8,%sp
	tst.l %d0
	jne .L6
	clr.l -(%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	move.l empty_polls,%d0
	addq.l #8,%sp
	cmp.l #999,%d0
	jhi .L8
	addq.l #1,%d0
	move.l %d0,empty_polls
	moveq #0,%d0
.L3:
	move.l -16(%fp),%d2
	move.l -12(%fp),%a2
	unlk %fp
	rts
.L6:
	move.b -5(%fp),%d0
	move.b %d0,(%a2)
	and.l #255,%d0
	move.l %d0,-(%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	jsr ti85_next_key
	addq.l #8,%sp
	moveq #0,%d0
	jra .L3
.L11:
	clr.l -(%sp)
	move.l #32768,-(%sp)
	jsr ti85_poke
	move.b %d2,(%a2)
	addq.l #8,%sp
	moveq #0,%d0
	jra .L3
.L8:
	moveq #2,%d0
	move.l -16(%fp),%d2
	move.l -12(%fp),%a2
	unlk %fp
	rts
	.size	ti85_keys_get_key, .-ti85_keys_get_key
	.align	2
	.globl	ti85_keys_wait_for_enter
	.type	ti85_keys_wait_for_enter, @function
ti85_keys_wait_for_enter:
	subq.l #8,%sp
	movem.l #12344,-(%sp)
	move.l #32768,-(%sp)
	jsr ti85_peek
	addq.l #4,%sp
	cmp.b #9,%d0
	jeq .L19
	moveq #24,%d3
	add.l %sp,%d3
	moveq #23,%d2
	add.l %sp,%d2
	lea ti85_key_state,%a2
	lea ti85_poke,%a4
	lea ti85_next_key,%a3
.L13:
	move.l %d3,-(%sp)
	move.l %d2,-(%sp)
	jsr (%a2)
	addq.l #8,%sp
	tst.l %d0
	jeq .L22
	moveq #0,%d0
	move.b 23(%sp),%d0
	move.l %d0,-(%sp)
	move.l #32769,-(%sp)
	jsr (%a4)
	jsr (%a3)
	addq.l #8,%sp
	cmp.b #9,23(%sp)
	jne .L13
	moveq #0,%d0
.L12:
	movem.l (%sp)+,#7180
	addq.l #8,%sp
	rts
.L22:
	moveq #2,%d0
	movem.l (%sp)+,#7180
	addq.l #8,%sp
	rts
.L19:
	clr.l -(%sp)
	move.l #32768,-(%sp)
	jsr ti85_poke
	addq.l #8,%sp
	moveq #0,%d0
	jra .L12
	.size	ti85_keys_wait_for_enter, .-ti85_keys_wait_for_enter
	.align	2
	.globl	ti85_keys_store
	.type	ti85_keys_store, @function
ti85_keys_store:
	moveq #0,%d0
	move.b 7(%sp),%d0
	move.l %d0,-(%sp)
	move.l #32768,-(%sp)
	jsr ti85_poke
	addq.l #8,%sp
	rts
	.size	ti85_keys_store, .-ti85_keys_store
	.align	2
	.globl	ti85_halt
	.type	ti85_halt, @function
ti85_halt:
	link.w %fp,#-8
	pea -4(%fp)
	pea -5(%fp)
	jsr ti85_key_state
	addq.l #8,%sp
	tst.l %d0
	seq %d0
	ext.w %d0
	ext.l %d0
	neg.l %d0
	add.l %d0,%d0
	unlk %fp
	rts
	.size	ti85_halt, .-ti85_halt
	.align	2
	.globl	ti85_keys_port1_select
	.type	ti85_keys_port1_select, @function
ti85_keys_port1_select:
	move.b 7(%sp),selected_groups
	rts
	.size	ti85_keys_port1_select, .-ti85_keys_port1_select
	.align	2
	.globl	ti85_keys_port1_read
	.type	ti85_keys_port1_read, @function
ti85_keys_port1_read:
	link.w %fp,#-12
	move.l %d3,-(%sp)
	move.l %d2,-(%sp)
	pea -4(%fp)
	pea -5(%fp)
	jsr ti85_key_state
	addq.l #8,%sp
	tst.l %d0
	jeq .L30
	move.b -5(%fp),%d0
	tst.l -4(%fp)
	jne .L45
	tst.b %d0
	jeq .L46
	moveq #0,%d2
	move.b selected_groups,%d2
	and.l #255,%d0
	move.l %d0,%d1
	subq.l #1,%d1
	lsr.l #3,%d1
	btst %d1,%d2
	jne .L30
	move.l %d0,-(%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	jsr ti85_next_key
	move.b -5(%fp),%d1
	subq.b #1,%d1
	moveq #7,%d0
	and.l %d0,%d1
	moveq #1,%d0
	lsl.l %d1,%d0
	not.b %d0
	addq.l #8,%sp
	move.l -20(%fp),%d2
	move.l -16(%fp),%d3
	unlk %fp
	rts
.L46:
	clr.l -(%sp)
	move.l #32769,-(%sp)
	jsr ti85_poke
	jsr ti85_next_key
	addq.l #8,%sp
.L30:
	st %d0
	move.l -20(%fp),%d2
	move.l -16(%fp),%d3
	unlk %fp
	rts
.L45:
	moveq #0,%d2
	move.b %d0,%d2
	jeq .L36
	moveq #0,%d3
	move.b selected_groups,%d3
	move.l %d2,%d1
	subq.l #1,%d1
	lsr.l #3,%d1
	btst %d1,%d3
	jne .L36
	subq.b #1,%d0
	moveq #7,%d1
	and.l %d1,%d0
	moveq #1,%d1
	lsl.l %d0,%d1
	move.b %d1,%d0
	not.b %d0
	move.l %d2,-(%sp)
	move.l #32769,-(%sp)
	move.l %d0,-12(%fp)
	jsr ti85_poke
	jsr ti85_held_key_read
	addq.l #8,%sp
	move.l -12(%fp),%d0
.L47:
	move.l -20(%fp),%d2
	move.l -16(%fp),%d3
	unlk %fp
	rts
.L36:
	st %d0
	move.l %d2,-(%sp)
	move.l #32769,-(%sp)
	move.l %d0,-12(%fp)
	jsr ti85_poke
	jsr ti85_held_key_read
	addq.l #8,%sp
	move.l -12(%fp),%d0
	jra .L47
	.size	ti85_keys_port1_read, .-ti85_keys_port1_read
	.data
	.type	selected_groups, @object
	.size	selected_groups, 1
selected_groups:
	.byte	-1
	.local	empty_polls
	.comm	empty_polls,4,2
	.section	.note.GNU-stack,"",@progbits
