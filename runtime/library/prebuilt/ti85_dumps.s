| Generated from runtime/host_common/ti85_dumps.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_dumps.c"
	.text
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"lcd"
.LC1:
	.string	"\n"
	.text
	.align	2
	.type	write_lcd, @function
write_lcd:
	lea (-128,%sp),%sp
	movem.l #15420,-(%sp)
	pea 3.w
	pea .LC0
	lea ti85_write,%a4
	jsr (%a4)
	pea 1.w
	pea .LC1
	jsr (%a4)
	lea (16,%sp),%sp
	move.w #-1024,%d3
	lea ti85_peek,%a3
	lea (32,%sp),%a5
	moveq #127,%d4
	not.b %d4
.L2:
	move.l %a5,%a2
	moveq #0,%d2
.L4:
	move.l %d2,%d0
	lsr.l #3,%d0
	add.w %d3,%d0
	move.w %d0,-(%sp)
	clr.w -(%sp)
	jsr (%a3)
	moveq #7,%d5
	and.l %d2,%d5
	move.l %d4,%d1
	lsr.l %d5,%d1
	and.l %d0,%d1
	addq.l #4,%sp
	tst.b %d1
	jeq .L6
	moveq #35,%d0
	move.b %d0,(%a2)+
	addq.l #1,%d2
	cmp.l #128,%d2
	jne .L4
.L10:
	move.l %d2,-(%sp)
	move.l %a5,-(%sp)
	jsr (%a4)
	pea 1.w
	pea .LC1
	jsr (%a4)
	add.w #16,%d3
	lea (16,%sp),%sp
	jne .L2
	movem.l (%sp)+,#15420
	lea (128,%sp),%sp
	rts
.L6:
	moveq #46,%d0
	move.b %d0,(%a2)+
	addq.l #1,%d2
	cmp.l #128,%d2
	jne .L4
	jra .L10
	.size	write_lcd, .-write_lcd
	.section	.rodata.str1.1
.LC2:
	.string	"text"
	.text
	.align	2
	.type	write_text_screen, @function
write_text_screen:
	lea (-24,%sp),%sp
	movem.l #14398,-(%sp)
	pea 4.w
	pea .LC2
	lea ti85_write,%a5
	jsr (%a5)
	pea 1.w
	pea .LC1
	jsr (%a5)
	moveq #51,%d4
	add.l %sp,%d4
	moveq #21,%d3
	moveq #72,%d0
	add.l %sp,%d0
	sub.w %d0,%d3
	lea (16,%sp),%sp
	sub.l %a4,%a4
	lea ti85_peek,%a3
	lea (56,%sp),%a6
.L12:
	move.l %d4,%a2
	move.w %d3,%d2
	add.w #-32545,%d2
.L15:
	move.w %d2,%d0
	add.w %a2,%d0
	move.w %d0,-(%sp)
	clr.w -(%sp)
	jsr (%a3)
	move.b %d0,%d1
	add.b #-32,%d1
	addq.l #4,%sp
	cmp.b #94,%d1
	jls .L14
	tst.b %d0
	jeq .L17
	moveq #46,%d0
.L14:
	move.b %d0,(%a2)+
	cmp.l %a6,%a2
	jne .L15
.L21:
	lea (21,%a4),%a4
	pea 21.w
	move.l %d4,-(%sp)
	jsr (%a5)
	pea 1.w
	pea .LC1
	jsr (%a5)
	add.w #21,%d3
	lea (16,%sp),%sp
	cmp.w #168,%a4
	jne .L12
	movem.l (%sp)+,#31772
	lea (24,%sp),%sp
	rts
.L17:
	moveq #32,%d0
	move.b %d0,(%a2)+
	cmp.l %a6,%a2
	jne .L15
	jra .L21
	.size	write_text_screen, .-write_text_screen
	.align	2
	.globl	ti85_write_screens
	.type	ti85_write_screens, @function
ti85_write_screens:
	jsr write_lcd
	jra write_text_screen
	.size	ti85_write_screens, .-ti85_write_screens
	.align	2
	.globl	ti85_show_lcd
	.type	ti85_show_lcd, @function
ti85_show_lcd:
	jsr write_lcd
	jra write_text_screen
	.size	ti85_show_lcd, .-ti85_show_lcd
	.align	2
	.globl	ti85_write_state
	.type	ti85_write_state, @function
ti85_write_state:
	link.w %fp,#-48
	movem.l #12336,-(%sp)
	move.l 8(%fp),%a3
	move.l 12(%fp),%d3
	move.l 16(%fp),%d2
	move.l #1094528558,-46(%fp)
	move.l #541213501,-42(%fp)
	move.l #774778414,-38(%fp)
	move.l #541345085,-34(%fp)
	move.l #774778414,-30(%fp)
	move.l #541609021,-26(%fp)
	move.l #774778414,-22(%fp)
	move.l #541677629,-18(%fp)
	move.l #774778414,-14(%fp)
	move.l #541677885,-10(%fp)
	move.l #774778414,-6(%fp)
	move.w #2560,-2(%fp)
	pea -44(%fp)
	pea 2.w
	moveq #0,%d0
	move.b (%a3),%d0
	move.l %d0,-(%sp)
	lea ti85_hex,%a2
	jsr (%a2)
	pea -38(%fp)
	pea 4.w
	moveq #0,%d0
	move.w 2(%a3),%d0
	move.l %d0,-(%sp)
	jsr (%a2)
	pea -30(%fp)
	pea 4.w
	moveq #0,%d0
	move.w 4(%a3),%d0
	move.l %d0,-(%sp)
	jsr (%a2)
	lea (36,%sp),%sp
	pea -22(%fp)
	pea 4.w
	moveq #0,%d0
	move.w 6(%a3),%d0
	move.l %d0,-(%sp)
	jsr (%a2)
	pea -14(%fp)
	pea 4.w
	move.w %d3,-(%sp)
	clr.w -(%sp)
	jsr (%a2)
	pea -6(%fp)
	pea 4.w
	move.w %d2,-(%sp)
	clr.w -(%sp)
	jsr (%a2)
	lea (36,%sp),%sp
	pea 45.w
	pea -46(%fp)
	jsr ti85_write
	addq.l #8,%sp
	movem.l -64(%fp),#3084
	unlk %fp
	rts
	.size	ti85_write_state, .-ti85_write_state
	.align	2
	.globl	ti85_write_memory
	.type	ti85_write_memory, @function
ti85_write_memory:
	lea (-60,%sp),%sp
	movem.l #16190,-(%sp)
	move.w 110(%sp),%d3
	moveq #0,%d2
	move.w 114(%sp),%d2
	tst.l %d2
	jeq .L28
	moveq #0,%d7
	lea ti85_hex,%a3
	lea ti85_write,%a5
	moveq #101,%d5
	add.l %sp,%d5
	lea ti85_peek,%a4
	moveq #60,%d4
	moveq #104,%d0
	add.l %sp,%d0
	sub.l %d0,%d4
.L33:
	move.l #1835363616,47(%sp)
	pea 51(%sp)
	pea 4.w
	move.w %d3,%d6
	add.w %d7,%d6
	move.w %d6,-(%sp)
	clr.w -(%sp)
	jsr (%a3)
	move.b #58,67(%sp)
	lea (12,%sp),%sp
	cmp.l %d2,%d7
	jcc .L34
	lea (56,%sp),%a2
	move.l %a2,%a6
	move.b #32,(%a6)+
	move.w %d6,-(%sp)
	clr.w -(%sp)
	jsr (%a4)
	move.l %a6,-(%sp)
	pea 2.w
	and.l #255,%d0
	move.l %d0,-(%sp)
	jsr (%a3)
	addq.l #1,%d7
	move.l %d4,%d0
	add.l %a2,%d0
	lea (16,%sp),%sp
	cmp.l %d5,%a2
	jeq .L31
.L42:
	addq.l #3,%a2
	cmp.l %d7,%d2
	jeq .L30
	move.w %d3,%d6
	add.w %d7,%d6
	move.l %a2,%a6
	move.b #32,(%a6)+
	move.w %d6,-(%sp)
	clr.w -(%sp)
	jsr (%a4)
	move.l %a6,-(%sp)
	pea 2.w
	and.l #255,%d0
	move.l %d0,-(%sp)
	jsr (%a3)
	addq.l #1,%d7
	move.l %d4,%d0
	add.l %a2,%d0
	lea (16,%sp),%sp
	cmp.l %d5,%a2
	jne .L42
.L31:
	move.l %d0,-(%sp)
	pea 51(%sp)
	jsr (%a5)
	pea 1.w
	pea .LC1
	jsr (%a5)
	lea (16,%sp),%sp
	cmp.l %d7,%d2
	jhi .L33
.L28:
	movem.l (%sp)+,#31996
	lea (60,%sp),%sp
	rts
.L34:
	moveq #9,%d0
.L30:
	move.l %d0,-(%sp)
	pea 51(%sp)
	jsr (%a5)
	pea 1.w
	pea .LC1
	jsr (%a5)
	lea (16,%sp),%sp
	movem.l (%sp)+,#31996
	lea (60,%sp),%sp
	rts
	.size	ti85_write_memory, .-ti85_write_memory
	.section	.note.GNU-stack,"",@progbits
