| Generated from runtime/model/ti85_small_text.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_small_text.c"
	.text
	.align	2
	.globl	ti85_small_put
	.type	ti85_small_put, @function
ti85_small_put:
	subq.l #8,%sp
	movem.l #15418,-(%sp)
	move.l 44(%sp),%d3
	move.l #33587,-(%sp)
	lea ti85_peek,%a2
	jsr (%a2)
	move.b %d0,%d4
	moveq #0,%d5
	move.b %d0,%d5
	move.l #33588,-(%sp)
	jsr (%a2)
	moveq #0,%d2
	move.b %d0,%d2
	lea (42,%sp),%a2
	move.l %a2,-(%sp)
	moveq #0,%d0
	not.b %d0
	and.l %d3,%d0
	move.l %d0,-(%sp)
	jsr ti85_small_glyph
	move.l %d0,%d3
	lea (56,%sp),%a6
	lea (16,%sp),%sp
	sub.l %a2,%d2
	lea ti85_screen_put_row,%a4
	move.l %d2,%a3
	subq.l #1,%a3
.L2:
	move.b (%a2)+,%d1
	move.l %d3,-(%sp)
	and.l #255,%d1
	move.l %d1,-(%sp)
	pea (%a3,%a2.l)
	move.l %d5,-(%sp)
	jsr (%a4)
	lea (16,%sp),%sp
	cmp.l %a2,%a6
	jne .L2
	add.b %d3,%d4
	and.l #255,%d4
	move.l %d4,-(%sp)
	move.l #33587,-(%sp)
	jsr ti85_poke
	addq.l #8,%sp
	movem.l (%sp)+,#23612
	addq.l #8,%sp
	rts
	.size	ti85_small_put, .-ti85_small_put
	.section	.note.GNU-stack,"",@progbits
