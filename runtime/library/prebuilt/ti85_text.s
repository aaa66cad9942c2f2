| Generated from runtime/model/ti85_text.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_text.c"
	.text
	.align	2
	.globl	ti85_text_scroll_up
	.type	ti85_text_scroll_up, @function
ti85_text_scroll_up:
	movem.l #56,-(%sp)
	move.l #33012,%a2
	lea ti85_peek,%a4
	lea ti85_poke,%a3
.L2:
	move.l %a2,-(%sp)
	jsr (%a4)
	and.l #255,%d0
	move.l %d0,-(%sp)
	pea -21(%a2)
	jsr (%a3)
	addq.l #1,%a2
	lea (12,%sp),%sp
	cmp.l #33159,%a2
	jne .L2
	move.l #33138,%a2
.L3:
	pea 32.w
	move.l %a2,-(%sp)
	jsr (%a3)
	addq.l #1,%a2
	addq.l #8,%sp
	cmp.l #33159,%a2
	jne .L3
	pea 8.w
	jsr ti85_screen_scroll_up
	addq.l #4,%sp
	movem.l (%sp)+,#7168
	rts
	.size	ti85_text_scroll_up, .-ti85_text_scroll_up
	.align	2
	.globl	ti85_text_put
	.type	ti85_text_put, @function
ti85_text_put:
	subq.l #8,%sp
	movem.l #16190,-(%sp)
	move.l 56(%sp),%a3
	move.l #32780,-(%sp)
	lea ti85_peek,%a2
	jsr (%a2)
	moveq #0,%d4
	move.b %d0,%d4
	move.l #32781,-(%sp)
	jsr (%a2)
	moveq #0,%d3
	move.b %d0,%d3
	addq.l #8,%sp
	cmp.b #20,%d0
	jhi .L9
	move.l %d3,%d5
	addq.l #1,%d5
	and.w #255,%d0
	move.w %d0,%d2
	add.w #-32545,%d2
	moveq #7,%d0
	cmp.l %d4,%d0
	jcs .L11
.L24:
	move.l %d4,%d6
	move.l %d4,%d7
	lsl.l #3,%d7
	move.w %a3,%d0
	and.l #255,%d0
	move.l %d0,%a3
	move.l %d6,-(%sp)
	jsr ti85_times21
	move.l %a3,-(%sp)
	add.w %d2,%d0
	move.w %d0,-(%sp)
	clr.w -(%sp)
	lea ti85_poke,%a4
	jsr (%a4)
	move.l %d3,-(%sp)
	jsr ti85_times6
	moveq #0,%d3
	move.w %d0,%d3
	move.l #33611,-(%sp)
	jsr (%a2)
	move.b %d0,%d2
	lsr.b #3,%d2
	and.b #1,%d2
	lea (64,%sp),%a5
	move.l %a5,-(%sp)
	move.l %a3,-(%sp)
	jsr ti85_large_glyph
	lea (80,%sp),%a6
	lea (28,%sp),%sp
	sub.l %a5,%d7
	lea ti85_screen_put_row,%a3
	move.l %d7,%a2
	subq.l #1,%a2
.L15:
	move.b (%a5)+,%d1
	tst.b %d2
	jeq .L13
	eor.b #-4,%d1
	and.l #255,%d1
	pea 6.w
	move.l %d1,-(%sp)
	pea (%a2,%a5.l)
	move.l %d3,-(%sp)
	jsr (%a3)
	lea (16,%sp),%sp
	cmp.l %a5,%a6
	jne .L15
.L23:
	moveq #21,%d0
	cmp.l %d5,%d0
	jeq .L22
	move.l %d6,-(%sp)
	move.l #32780,-(%sp)
	jsr (%a4)
	move.l %d5,-(%sp)
	move.l #32781,-(%sp)
	jsr (%a4)
	lea (16,%sp),%sp
	movem.l (%sp)+,#31996
	addq.l #8,%sp
	rts
.L13:
	and.l #255,%d1
	pea 6.w
	move.l %d1,-(%sp)
	pea (%a2,%a5.l)
	move.l %d3,-(%sp)
	jsr (%a3)
	lea (16,%sp),%sp
	cmp.l %a5,%a6
	jne .L15
	jra .L23
.L9:
	addq.l #1,%d4
	move.w #-32545,%d2
	moveq #0,%d3
	moveq #1,%d5
	moveq #7,%d0
	cmp.l %d4,%d0
	jcc .L24
.L11:
	jsr ti85_text_scroll_up
	moveq #56,%d7
	moveq #7,%d6
	moveq #7,%d4
	move.w %a3,%d0
	and.l #255,%d0
	move.l %d0,%a3
	move.l %d6,-(%sp)
	jsr ti85_times21
	move.l %a3,-(%sp)
	add.w %d2,%d0
	move.w %d0,-(%sp)
	clr.w -(%sp)
	lea ti85_poke,%a4
	jsr (%a4)
	move.l %d3,-(%sp)
	jsr ti85_times6
	moveq #0,%d3
	move.w %d0,%d3
	move.l #33611,-(%sp)
	jsr (%a2)
	move.b %d0,%d2
	lsr.b #3,%d2
	and.b #1,%d2
	lea (64,%sp),%a5
	move.l %a5,-(%sp)
	move.l %a3,-(%sp)
	jsr ti85_large_glyph
	lea (80,%sp),%a6
	lea (28,%sp),%sp
	sub.l %a5,%d7
	lea ti85_screen_put_row,%a3
	move.l %d7,%a2
	subq.l #1,%a2
	jra .L15
.L22:
	move.l %d4,%d6
	addq.l #1,%d6
	subq.l #7,%d4
	jeq .L18
	moveq #0,%d5
	move.l %d6,-(%sp)
	move.l #32780,-(%sp)
	jsr (%a4)
	move.l %d5,-(%sp)
	move.l #32781,-(%sp)
	jsr (%a4)
	lea (16,%sp),%sp
	movem.l (%sp)+,#31996
	addq.l #8,%sp
	rts
.L18:
	jsr ti85_text_scroll_up
	moveq #0,%d5
	moveq #7,%d6
	move.l %d6,-(%sp)
	move.l #32780,-(%sp)
	jsr (%a4)
	move.l %d5,-(%sp)
	move.l #32781,-(%sp)
	jsr (%a4)
	lea (16,%sp),%sp
	movem.l (%sp)+,#31996
	addq.l #8,%sp
	rts
	.size	ti85_text_put, .-ti85_text_put
	.align	2
	.globl	ti85_text_clear
	.type	ti85_text_clear, @function
ti85_text_clear:
	move.l %a2,-(%sp)
	move.l %d2,-(%sp)
	move.l #32991,%d2
	lea ti85_poke,%a2
.L26:
	pea 32.w
	move.l %d2,-(%sp)
	jsr (%a2)
	addq.l #1,%d2
	addq.l #8,%sp
	cmp.l #33159,%d2
	jne .L26
	move.l (%sp)+,%d2
	move.l (%sp)+,%a2
	rts
	.size	ti85_text_clear, .-ti85_text_clear
	.align	2
	.globl	ti85_text_home
	.type	ti85_text_home, @function
ti85_text_home:
	move.l %a2,-(%sp)
	clr.l -(%sp)
	move.l #32780,-(%sp)
	lea ti85_poke,%a2
	jsr (%a2)
	clr.l -(%sp)
	move.l #32781,-(%sp)
	jsr (%a2)
	lea (16,%sp),%sp
	move.l (%sp)+,%a2
	rts
	.size	ti85_text_home, .-ti85_text_home
	.align	2
	.globl	ti85_text_cursor_address
	.type	ti85_text_cursor_address, @function
ti85_text_cursor_address:
	move.l %a2,-(%sp)
	move.l %d2,-(%sp)
	move.l #32781,-(%sp)
	lea ti85_peek,%a2
	jsr (%a2)
	move.b %d0,%d2
	move.l #32780,-(%sp)
	jsr (%a2)
	and.l #255,%d0
	move.l %d0,-(%sp)
	jsr ti85_times21
	add.w #-32545,%d0
	and.w #255,%d2
	lea (12,%sp),%sp
	add.w %d2,%d0
	move.l (%sp)+,%d2
	move.l (%sp)+,%a2
	rts
	.size	ti85_text_cursor_address, .-ti85_text_cursor_address
	.align	2
	.globl	ti85_text_put_decimal
	.type	ti85_text_put_decimal, @function
ti85_text_put_decimal:
	subq.l #8,%sp
	movem.l #50,-(%sp)
	lea (15,%sp),%a2
	move.l %a2,-(%sp)
	moveq #0,%d0
	move.w 30(%sp),%d0
	move.l %d0,-(%sp)
	jsr ti85_decimal_padded
	lea (28,%sp),%a6
	addq.l #8,%sp
	lea ti85_text_put,%a3
.L35:
	moveq #0,%d0
	move.b (%a2)+,%d0
	move.l %d0,-(%sp)
	jsr (%a3)
	addq.l #4,%sp
	cmp.l %a2,%a6
	jne .L35
	movem.l (%sp)+,#19456
	addq.l #8,%sp
	rts
	.size	ti85_text_put_decimal, .-ti85_text_put_decimal
	.section	.note.GNU-stack,"",@progbits
