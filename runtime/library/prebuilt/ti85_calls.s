| Generated from runtime/model/ti85_calls.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_calls.c"
	.text
	.align	2
	.globl	ti85_call
	.type	ti85_call, @function
ti85_call:
	link.w %fp,#-4
	movem.l #15416,-(%sp)
	move.l 8(%fp),%d0
	move.l 12(%fp),%a2
	moveq #29,%d1
	cmp.l %d0,%d1
	jcs .L2
	move.l %d0,%d1
	add.l %d1,%d1
	move.w .L4(%pc,%d1.l),%d1
	jmp %pc@(2,%d1:w)
	.balignw 2,0x284c
.L4:
	.word .L2-.L4
	.word .L2-.L4
	.word .L16-.L4
	.word .L15-.L4
	.word .L2-.L4
	.word .L2-.L4
	.word .L14-.L4
	.word .L2-.L4
	.word .L2-.L4
	.word .L13-.L4
	.word .L12-.L4
	.word .L2-.L4
	.word .L2-.L4
	.word .L2-.L4
	.word .L2-.L4
	.word .L11-.L4
	.word .L10-.L4
	.word .L2-.L4
	.word .L38-.L4
	.word .L5-.L4
	.word .L8-.L4
	.word .L7-.L4
	.word .L2-.L4
	.word .L2-.L4
	.word .L2-.L4
	.word .L2-.L4
	.word .L6-.L4
	.word .L5-.L4
	.word .L5-.L4
	.word .L3-.L4
.L2:
	subq.l #4,%d0
	moveq #21,%d1
	cmp.l %d0,%d1
	jcs .L5
	add.l %d0,%d0
	move.w .L19(%pc,%d0.l),%d0
	jmp %pc@(2,%d0:w)
	.balignw 2,0x284c
.L19:
	.word .L22-.L19
	.word .L27-.L19
	.word .L5-.L19
	.word .L5-.L19
	.word .L5-.L19
	.word .L5-.L19
	.word .L5-.L19
	.word .L26-.L19
	.word .L25-.L19
	.word .L5-.L19
	.word .L24-.L19
	.word .L5-.L19
	.word .L5-.L19
	.word .L23-.L19
	.word .L5-.L19
	.word .L5-.L19
	.word .L5-.L19
	.word .L5-.L19
	.word .L22-.L19
	.word .L21-.L19
	.word .L20-.L19
	.word .L18-.L19
.L16:
	jsr ti85_screen_clear
.L5:
	moveq #0,%d0
.L1:
	movem.l -32(%fp),#7228
	unlk %fp
	rts
.L15:
	jsr ti85_show_lcd
	movem.l -32(%fp),#7228
	unlk %fp
	jra ti85_keys_wait_for_enter
.L14:
	move.l %a2,8(%fp)
	movem.l -32(%fp),#7228
	unlk %fp
	jra ti85_keys_get_key
.L13:
	move.w 2(%a2),%d0
	pea -2(%fp)
	moveq #0,%d1
	not.b %d1
	and.l %d0,%d1
	move.l %d1,-(%sp)
	lsr.w #8,%d0
	moveq #0,%d1
	not.b %d1
	and.l %d0,%d1
	move.l %d1,-(%sp)
	jsr ti85_screen_find_pixel
	move.w %d0,6(%a2)
	move.b -2(%fp),(%a2)
	lea (12,%sp),%sp
	moveq #0,%d0
	jra .L1
.L3:
	moveq #0,%d0
	move.b (%a2),%d0
	move.l %d0,-(%sp)
	jsr ti85_keys_store
	addq.l #4,%sp
	moveq #0,%d0
	jra .L1
.L6:
	jsr ti85_screen_clear
	jsr ti85_text_clear
	moveq #0,%d0
	jra .L1
.L8:
	jsr ti85_screen_clear
	jsr ti85_text_clear
	jsr ti85_text_home
	moveq #0,%d0
	jra .L1
.L12:
	moveq #0,%d0
	move.w 6(%a2),%d0
	move.l %d0,-(%sp)
	lea ti85_peek,%a3
	jsr (%a3)
	move.b %d0,%d2
	move.b %d0,(%a2)
	move.w 6(%a2),%d0
	addq.w #1,%d0
	move.w %d0,-(%sp)
	clr.w -(%sp)
	jsr (%a3)
	lsl.w #8,%d0
	and.w #255,%d2
	or.w %d2,%d0
	move.w %d0,6(%a2)
	addq.l #8,%sp
	moveq #0,%d0
	jra .L1
.L11:
	pea -2(%fp)
	pea 10.w
	moveq #0,%d0
	move.w 6(%a2),%d0
	move.l %d0,-(%sp)
	jsr ti85_divide16
	move.w %d0,6(%a2)
	move.b -1(%fp),(%a2)
	lea (12,%sp),%sp
	moveq #0,%d0
	jra .L1
.L10:
	move.w 6(%a2),%d1
	move.w 4(%a2),%a0
	cmp.w %a0,%d1
	seq %d0
	neg.b %d0
	lsl.w #8,%d0
	cmp.w %a0,%d1
	scs %d1
	neg.b %d1
	move.b %d1,%d0
	move.w %d0,8(%a2)
	moveq #0,%d0
	jra .L1
.L7:
	move.b (%a2),%d0
	move.w 6(%a2),%d1
	tst.b %d0
	jne .L17
	move.b %d1,(%a2)
	move.w #-1,6(%a2)
	moveq #0,%d0
	jra .L1
.L38:
	moveq #1,%d0
	movem.l -32(%fp),#7228
	unlk %fp
	rts
.L17:
	pea -2(%fp)
	and.l #255,%d0
	move.l %d0,-(%sp)
	move.w %d1,-(%sp)
	clr.w -(%sp)
	jsr ti85_divide16
	move.w %d0,6(%a2)
	move.b -1(%fp),(%a2)
	lea (12,%sp),%sp
	moveq #0,%d0
	jra .L1
.L22:
	moveq #0,%d0
	move.b (%a2),%d0
	move.l %d0,-(%sp)
	jsr ti85_text_put
	addq.l #4,%sp
	moveq #0,%d0
	jra .L1
.L18:
	jsr ti85_text_scroll_up
	moveq #0,%d0
	jra .L1
.L20:
	jsr ti85_text_cursor_address
	move.w %d0,6(%a2)
	moveq #0,%d0
	jra .L1
.L21:
	moveq #0,%d0
	move.w 6(%a2),%d0
	move.l %d0,-(%sp)
	lea ti85_peek,%a3
	jsr (%a3)
	moveq #0,%d5
	move.b %d0,%d5
	move.w 6(%a2),%d4
	move.w %d4,%d2
	addq.w #1,%d2
	addq.l #4,%sp
	tst.b %d0
	jeq .L35
	move.l %d5,%d3
	lea ti85_text_put,%a4
.L32:
	move.w %d2,-(%sp)
	clr.w -(%sp)
	jsr (%a3)
	and.l #255,%d0
	move.l %d0,-(%sp)
	jsr (%a4)
	addq.w #1,%d2
	subq.l #1,%d3
	addq.l #8,%sp
	jne .L32
	add.w %d5,%d4
	move.w %d4,%d2
	addq.w #1,%d2
.L35:
	move.w %d2,6(%a2)
.L49:
	moveq #0,%d0
	jra .L1
.L23:
	moveq #0,%d0
	move.w 6(%a2),%d0
	move.l %d0,-(%sp)
	jsr ti85_text_put_decimal
	addq.l #4,%sp
	moveq #0,%d0
	jra .L1
.L24:
	move.w 6(%a2),%d2
	moveq #1,%d3
	swap %d3
	lea ti85_peek,%a3
	lea ti85_small_put,%a4
.L34:
	move.w %d2,-(%sp)
	clr.w -(%sp)
	jsr (%a3)
	addq.w #1,%d2
	addq.l #4,%sp
	tst.b %d0
	jeq .L35
	and.l #255,%d0
	move.l %d0,-(%sp)
	jsr (%a4)
	subq.l #1,%d3
	addq.l #4,%sp
	jne .L34
	move.w %d2,6(%a2)
	jra .L49
.L25:
	moveq #0,%d0
	move.b (%a2),%d0
	move.l %d0,-(%sp)
	jsr ti85_small_put
	addq.l #4,%sp
	moveq #0,%d0
	jra .L1
.L26:
	clr.w %d0
	move.b 2(%a2),%d0
	moveq #0,%d2
	move.w %d0,%d2
	move.w 6(%a2),%d3
	tst.w %d0
	jeq .L39
	lea ti85_peek,%a3
	lea ti85_small_put,%a4
	add.w %d0,%d3
	move.w %d3,%d4
.L37:
	move.w %d3,%d0
	sub.w %d2,%d0
	move.w %d0,-(%sp)
	clr.w -(%sp)
	jsr (%a3)
	and.l #255,%d0
	move.l %d0,-(%sp)
	jsr (%a4)
	subq.l #1,%d2
	addq.l #8,%sp
	jne .L37
	move.w %d4,6(%a2)
	and.w #255,2(%a2)
.L50:
	moveq #0,%d0
	jra .L1
.L27:
	move.w 6(%a2),%d2
	moveq #1,%d3
	swap %d3
	lea ti85_peek,%a3
	lea ti85_text_put,%a4
.L29:
	move.w %d2,-(%sp)
	clr.w -(%sp)
	jsr (%a3)
	addq.w #1,%d2
	addq.l #4,%sp
	tst.b %d0
	jeq .L35
	and.l #255,%d0
	move.l %d0,-(%sp)
	jsr (%a4)
	subq.l #1,%d3
	addq.l #4,%sp
	jne .L29
	move.w %d2,6(%a2)
	jra .L49
.L39:
	move.w %d3,%d4
	move.w %d4,6(%a2)
	and.w #255,2(%a2)
	jra .L50
	.size	ti85_call, .-ti85_call
	.section	.note.GNU-stack,"",@progbits
