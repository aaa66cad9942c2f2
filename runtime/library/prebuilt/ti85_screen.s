| Generated from runtime/model/ti85_screen.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_screen.c"
	.text
	.align	2
	.type	ti85_screen_put_pixel.part.0, @function
ti85_screen_put_pixel.part.0:
	movem.l #14336,-(%sp)
	move.l 16(%sp),%d3
	move.l 24(%sp),%d4
	move.l %d3,%d2
	lsr.l #3,%d2
	add.w #-1024,%d2
	move.l 20(%sp),%d0
	lsl.w #4,%d0
	add.w %d0,%d2
	and.l #65535,%d2
	move.l %d2,-(%sp)
	jsr ti85_peek
	moveq #7,%d1
	and.l %d1,%d3
	moveq #127,%d1
	not.b %d1
	lsr.l %d3,%d1
	addq.l #4,%sp
	tst.l %d4
	jeq .L2
	or.b %d1,%d0
	and.l #255,%d0
	move.l %d0,20(%sp)
	move.l %d2,16(%sp)
	movem.l (%sp)+,#28
	jra ti85_poke
.L2:
	not.b %d1
	and.b %d1,%d0
	and.l #255,%d0
	move.l %d0,20(%sp)
	move.l %d2,16(%sp)
	movem.l (%sp)+,#28
	jra ti85_poke
	.size	ti85_screen_put_pixel.part.0, .-ti85_screen_put_pixel.part.0
	.align	2
	.globl	ti85_screen_clear
	.type	ti85_screen_clear, @function
ti85_screen_clear:
	move.l %a2,-(%sp)
	move.l %d2,-(%sp)
	move.w #-1024,%d2
	lea ti85_poke,%a2
.L7:
	clr.l -(%sp)
	move.w %d2,-(%sp)
	clr.w -(%sp)
	jsr (%a2)
	addq.w #1,%d2
	addq.l #8,%sp
	jne .L7
	move.l (%sp)+,%d2
	move.l (%sp)+,%a2
	rts
	.size	ti85_screen_clear, .-ti85_screen_clear
	.align	2
	.globl	ti85_screen_put_pixel
	.type	ti85_screen_put_pixel, @function
ti85_screen_put_pixel:
	move.l %d2,-(%sp)
	move.l 8(%sp),%d0
	move.l 12(%sp),%d1
	cmp.l #128,%d0
	jcc .L11
	moveq #63,%d2
	cmp.l %d1,%d2
	jcc .L15
.L11:
	move.l (%sp)+,%d2
	rts
.L15:
	move.l (%sp)+,%d2
	jra (ti85_screen_put_pixel.part.0)
	.size	ti85_screen_put_pixel, .-ti85_screen_put_pixel
	.align	2
	.globl	ti85_screen_pixel
	.type	ti85_screen_pixel, @function
ti85_screen_pixel:
	move.l %d2,-(%sp)
	move.l 8(%sp),%d2
	cmp.l #128,%d2
	jcc .L19
	moveq #63,%d0
	cmp.l 12(%sp),%d0
	jcc .L22
.L19:
	moveq #0,%d0
	move.l (%sp)+,%d2
	rts
.L22:
	move.w 14(%sp),%d0
	lsl.w #4,%d0
	add.w #-1024,%d0
	move.l %d2,%d1
	lsr.l #3,%d1
	add.w %d1,%d0
	move.w %d0,-(%sp)
	clr.w -(%sp)
	jsr ti85_peek
	moveq #7,%d1
	and.l %d1,%d2
	moveq #127,%d1
	not.b %d1
	lsr.l %d2,%d1
	and.b %d1,%d0
	addq.l #4,%sp
	sne %d0
	ext.w %d0
	ext.l %d0
	neg.l %d0
	move.l (%sp)+,%d2
	rts
	.size	ti85_screen_pixel, .-ti85_screen_pixel
	.align	2
	.globl	ti85_screen_put_row
	.type	ti85_screen_put_row, @function
ti85_screen_put_row:
	movem.l #16160,-(%sp)
	move.l 32(%sp),%d2
	move.l 36(%sp),%d4
	move.l 40(%sp),%d5
	move.l 44(%sp),%d7
	jeq .L23
	and.l #255,%d5
	moveq #0,%d3
	moveq #127,%d6
	not.b %d6
	lea (ti85_screen_put_pixel.part.0),%a2
.L26:
	cmp.l #128,%d2
	jcc .L25
	moveq #63,%d0
	cmp.l %d4,%d0
	jcs .L25
	move.l %d6,%d0
	lsr.l %d3,%d0
	and.l %d5,%d0
	sne %d0
	ext.w %d0
	ext.l %d0
	neg.l %d0
	move.l %d0,-(%sp)
	move.l %d4,-(%sp)
	move.l %d2,-(%sp)
	jsr (%a2)
	lea (12,%sp),%sp
.L25:
	addq.l #1,%d3
	addq.l #1,%d2
	cmp.l %d7,%d3
	jne .L26
.L23:
	movem.l (%sp)+,#1276
	rts
	.size	ti85_screen_put_row, .-ti85_screen_put_row
	.align	2
	.globl	ti85_screen_scroll_up
	.type	ti85_screen_scroll_up, @function
ti85_screen_scroll_up:
	movem.l #15408,-(%sp)
	move.l 28(%sp),%d5
	moveq #64,%d0
	cmp.l %d5,%d0
	jcc .L32
	moveq #64,%d5
.L32:
	moveq #64,%d3
	sub.l %d5,%d3
	lsl.l #4,%d3
	jeq .L42
	lsl.w #4,%d5
	move.w %d3,%d4
	add.w #-1024,%d4
	move.w #-1024,%d2
	lea ti85_peek,%a3
	lea ti85_poke,%a2
.L35:
	move.w %d5,%d0
	add.w %d2,%d0
	move.w %d0,-(%sp)
	clr.w -(%sp)
	jsr (%a3)
	and.l #255,%d0
	move.l %d0,-(%sp)
	move.w %d2,-(%sp)
	clr.w -(%sp)
	jsr (%a2)
	addq.w #1,%d2
	lea (12,%sp),%sp
	cmp.w %d4,%d2
	jne .L35
	cmp.l #1024,%d3
	jeq .L31
.L34:
	clr.l -(%sp)
	move.w %d4,-(%sp)
	clr.w -(%sp)
	jsr (%a2)
	addq.l #1,%d3
	addq.l #8,%sp
	cmp.l #1024,%d3
	jeq .L31
.L43:
	move.w %d3,%d4
	add.w #-1024,%d4
	clr.l -(%sp)
	move.w %d4,-(%sp)
	clr.w -(%sp)
	jsr (%a2)
	addq.l #1,%d3
	addq.l #8,%sp
	cmp.l #1024,%d3
	jne .L43
.L31:
	movem.l (%sp)+,#3132
	rts
.L42:
	move.w #-1024,%d4
	lea ti85_poke,%a2
	jra .L34
	.size	ti85_screen_scroll_up, .-ti85_screen_scroll_up
	.align	2
	.globl	ti85_screen_find_pixel
	.type	ti85_screen_find_pixel, @function
ti85_screen_find_pixel:
	move.l %d3,-(%sp)
	move.l %d2,-(%sp)
	move.l 12(%sp),%d1
	move.b 19(%sp),%d2
	and.b #63,%d2
	and.l #255,%d2
	moveq #7,%d3
	and.l %d1,%d3
	moveq #127,%d0
	not.b %d0
	lsr.l %d3,%d0
	move.l 20(%sp),%a0
	move.b %d0,(%a0)
	moveq #63,%d0
	sub.l %d2,%d0
	lsl.w #4,%d0
	moveq #127,%d2
	and.l %d2,%d1
	lsr.l #3,%d1
	add.w %d1,%d0
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	rts
	.size	ti85_screen_find_pixel, .-ti85_screen_find_pixel
	.section	.note.GNU-stack,"",@progbits
