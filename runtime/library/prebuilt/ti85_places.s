| Generated from runtime/linux/ti85_places.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_places.c"
	.text
	.align	2
	.type	read_place_line, @function
read_place_line:
	movem.l #15416,-(%sp)
	move.l 32(%sp),%a2
	move.l (%a2),%d0
	lea places,%a3
	cmp.b #48,(%a3,%d0.l)
	jeq .L31
.L2:
	move.l places_length,%d5
	cmp.l %d5,%d0
	jcc .L12
	move.l %d5,%d4
	sub.l %d0,%d4
	move.l %d0,%d3
	sub.l %a1,%a1
	moveq #0,%d2
	move.l %d0,%a4
	add.l #places,%a4
.L5:
	move.b (%a4,%a1.l),%d1
	move.b %d1,%d0
	ext.w %d0
	move.w %d0,%a0
	move.b %d1,%d0
	add.b #-48,%d0
	cmp.b #9,%d0
	jls .L32
	move.b %d1,%d0
	add.b #-97,%d0
	cmp.b #5,%d0
	jls .L33
	add.b #-65,%d1
	cmp.b #5,%d1
	jhi .L11
	lea (-55,%a0),%a0
	cmp.w #0,%a0
	jlt .L11
.L8:
	lsl.l #4,%d2
	move.l %a0,%d0
	or.l %d0,%d2
	addq.l #1,%d3
	addq.l #1,%a1
	cmp.l %a1,%d4
	jne .L5
.L6:
	moveq #8,%d0
	cmp.l %d4,%d0
	jlt .L12
.L35:
	cmp.l %d3,%d5
	jls .L12
	cmp.b #32,(%a3,%d3.l)
	jeq .L34
.L12:
	moveq #0,%d0
	movem.l (%sp)+,#7228
	rts
.L32:
	lea (-48,%a0),%a0
	lsl.l #4,%d2
	move.l %a0,%d0
	or.l %d0,%d2
	addq.l #1,%d3
	addq.l #1,%a1
	cmp.l %a1,%d4
	jne .L5
	jra .L6
.L33:
	lea (-87,%a0),%a0
	cmp.w #0,%a0
	jge .L8
.L11:
	cmp.w #0,%a1
	jeq .L12
	move.l %a1,%d4
	moveq #8,%d0
	cmp.l %d4,%d0
	jge .L35
	jra .L12
.L31:
	move.b 1(%a3,%d0.l),%d1
	and.b #-33,%d1
	cmp.b #88,%d1
	jne .L2
	addq.l #2,%d0
	jra .L2
.L34:
	move.l %d3,%d0
	addq.l #1,%d0
	move.l 40(%sp),%a0
	move.l %d0,(%a0)
	move.l %d0,%d1
	cmp.l %d5,%d0
	jcc .L12
.L13:
	cmp.b #10,(%a3,%d1.l)
	jeq .L36
	addq.l #1,%d1
	cmp.l %d5,%d1
	jcs .L13
	move.l 44(%sp),%a0
	move.l %d1,(%a0)
.L16:
	move.l 52(%sp),%a0
	move.l %d1,(%a0)
	move.l 48(%sp),%a0
	move.l %d1,(%a0)
	move.l %d1,%d0
.L17:
	move.l %d0,(%a2)
	move.l 36(%sp),%a0
	move.l %d2,(%a0)
	moveq #1,%d0
.L38:
	movem.l (%sp)+,#7228
	rts
.L36:
	cmp.l %d0,%d1
	jeq .L12
	move.l 44(%sp),%a0
	move.l %d1,(%a0)
	cmp.l %d5,%d1
	jcc .L16
	move.l %d1,%d0
	addq.l #1,%d0
	move.l 52(%sp),%a0
	move.l %d0,(%a0)
	move.l 48(%sp),%a0
	move.l %d0,(%a0)
	cmp.l %d5,%d0
	jcc .L17
	cmp.b #32,(%a3,%d0.l)
	jne .L17
	addq.l #1,%d0
	move.l %d0,(%a0)
	cmp.l %d5,%d0
	jcc .L20
.L18:
	cmp.b #10,(%a3,%d0.l)
	jeq .L37
	addq.l #1,%d0
	cmp.l %d5,%d0
	jcs .L18
.L20:
	move.l 52(%sp),%a0
	move.l %d0,(%a0)
	move.l %d0,(%a2)
	move.l 36(%sp),%a0
	move.l %d2,(%a0)
	moveq #1,%d0
	jra .L38
.L37:
	move.l 52(%sp),%a0
	move.l %d0,(%a0)
	cmp.l %d5,%d0
	jcc .L17
	addq.l #1,%d0
	move.l %d0,(%a2)
	move.l 36(%sp),%a0
	move.l %d2,(%a0)
	moveq #1,%d0
	jra .L38
	.size	read_place_line, .-read_place_line
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"the place table"
.LC1:
	.string	"the place table is not a list of rising addresses and places\n"
	.text
	.align	2
	.globl	load_places
	.type	load_places, @function
load_places:
	lea (-24,%sp),%sp
	movem.l #15420,-(%sp)
	clr.l 32(%sp)
	pea .LC0
	move.l #1048576,-(%sp)
	pea places
	move.l 72(%sp),-(%sp)
	jsr read_input_file
	move.l %d0,%d3
	move.l %d0,places_length
	lea (16,%sp),%sp
	sub.l %a0,%a0
	moveq #0,%d2
	moveq #52,%d5
	add.l %sp,%d5
	moveq #48,%d4
	add.l %sp,%d4
	lea (44,%sp),%a5
	lea (40,%sp),%a4
	lea (36,%sp),%a3
	lea (32,%sp),%a2
	cmp.l %d3,%a0
	jcc .L49
.L43:
	move.l %d5,-(%sp)
	move.l %d4,-(%sp)
	move.l %a5,-(%sp)
	move.l %a4,-(%sp)
	move.l %a3,-(%sp)
	move.l %a2,-(%sp)
	jsr read_place_line
	lea (24,%sp),%sp
	tst.l %d0
	jeq .L41
	move.l 36(%sp),%d1
	cmp.l %d1,%d2
	jhi .L41
	move.l 32(%sp),%a0
	move.l %d1,%d2
	cmp.l %d3,%a0
	jcs .L43
.L49:
	movem.l (%sp)+,#15420
	lea (24,%sp),%sp
	rts
.L41:
	clr.l places_length
	pea .LC1
	jsr usage
	.size	load_places, .-load_places
	.section	.rodata.str1.1
.LC2:
	.string	": "
	.text
	.align	2
	.globl	say_place_of_instruction
	.type	say_place_of_instruction, @function
say_place_of_instruction:
	lea (-24,%sp),%sp
	movem.l #16190,-(%sp)
	move.l 72(%sp),%d7
	clr.l 44(%sp)
	move.l places_length,%d4
	jeq .L63
	moveq #0,%d5
	moveq #0,%d6
	moveq #0,%d2
	moveq #0,%d3
	lea (56,%sp),%a6
	lea (52,%sp),%a5
	lea (48,%sp),%a4
	lea (44,%sp),%a3
	lea read_place_line,%a2
.L51:
	pea 64(%sp)
	pea 64(%sp)
	move.l %a6,-(%sp)
	move.l %a5,-(%sp)
	move.l %a4,-(%sp)
	move.l %a3,-(%sp)
	jsr (%a2)
	lea (24,%sp),%sp
	tst.l %d0
	jeq .L53
	cmp.l 48(%sp),%d7
	jcs .L53
	move.l 52(%sp),%d3
	move.l 56(%sp),%d2
	move.l 60(%sp),%d6
	move.l 64(%sp),%d5
	cmp.l 44(%sp),%d4
	jhi .L51
.L53:
	clr.l said_text_end
	clr.l said_text
	tst.l %d2
	jeq .L55
	sub.l %d3,%d2
	moveq #1,%d0
	cmp.l %d2,%d0
	jne .L56
	lea places,%a0
	cmp.b #45,(%a0,%d3.l)
	jeq .L55
.L56:
	move.l %d2,-(%sp)
	add.l #places,%d3
	move.l %d3,-(%sp)
	jsr say_escaped
	pea .LC2
	jsr say_error
	move.l %d6,said_text
	move.l %d5,said_text_end
	lea (12,%sp),%sp
	moveq #1,%d0
	movem.l (%sp)+,#31996
	lea (24,%sp),%sp
	rts
.L63:
	clr.l said_text_end
	clr.l said_text
.L55:
	moveq #0,%d0
	movem.l (%sp)+,#31996
	lea (24,%sp),%sp
	rts
	.size	say_place_of_instruction, .-say_place_of_instruction
	.align	2
	.globl	say_place
	.type	say_place, @function
say_place:
	subq.l #1,4(%sp)
	jra say_place_of_instruction
	.size	say_place, .-say_place
	.section	.rodata.str1.1
.LC3:
	.string	" ("
.LC4:
	.string	")"
	.text
	.align	2
	.globl	say_placed_instruction
	.type	say_placed_instruction, @function
say_placed_instruction:
	move.l %a2,-(%sp)
	move.l said_text_end,%d0
	cmp.l said_text.l,%d0
	jhi .L70
	clr.l said_text_end
	clr.l said_text
	move.l (%sp)+,%a2
	rts
.L70:
	pea .LC3
	lea say_error,%a2
	jsr (%a2)
	move.l said_text,%d0
	move.l said_text_end,%d1
	sub.l %d0,%d1
	move.l %d1,-(%sp)
	add.l #places,%d0
	move.l %d0,-(%sp)
	jsr say_input_text
	pea .LC4
	jsr (%a2)
	lea (16,%sp),%sp
	clr.l said_text_end
	clr.l said_text
	move.l (%sp)+,%a2
	rts
	.size	say_placed_instruction, .-say_placed_instruction
	.local	said_text_end
	.comm	said_text_end,4,2
	.local	said_text
	.comm	said_text,4,2
	.local	places_length
	.comm	places_length,4,2
	.local	places
	.comm	places,1048576,1
	.section	.note.GNU-stack,"",@progbits
