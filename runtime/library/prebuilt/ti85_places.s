| Generated from runtime/library/ti85_places.c by runtime/regenerate-prebuilt: do not edit.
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
	jeq .L25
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
	jls .L26
	move.b %d1,%d0
	add.b #-97,%d0
	cmp.b #5,%d0
	jls .L27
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
	cmp.l %d4,%a1
	jne .L5
.L6:
	moveq #8,%d0
	cmp.l %d4,%d0
	jlt .L12
.L29:
	cmp.l %d3,%d5
	jls .L12
	cmp.b #32,(%a3,%d3.l)
	jeq .L28
.L12:
	moveq #0,%d0
	movem.l (%sp)+,#7228
	rts
.L26:
	lea (-48,%a0),%a0
	lsl.l #4,%d2
	move.l %a0,%d0
	or.l %d0,%d2
	addq.l #1,%d3
	addq.l #1,%a1
	cmp.l %d4,%a1
	jne .L5
	jra .L6
.L27:
	lea (-87,%a0),%a0
	cmp.w #0,%a0
	jge .L8
.L11:
	cmp.w #0,%a1
	jeq .L12
	move.l %a1,%d4
	moveq #8,%d0
	cmp.l %d4,%d0
	jge .L29
	jra .L12
.L25:
	move.b 1(%a3,%d0.l),%d1
	and.b #-33,%d1
	cmp.b #88,%d1
	jne .L2
	addq.l #2,%d0
	jra .L2
.L28:
	move.l %d3,%d0
	addq.l #1,%d0
	move.l 40(%sp),%a0
	move.l %d0,(%a0)
	move.l %d0,%d1
	cmp.l %d5,%d0
	jcc .L12
.L13:
	cmp.b #10,(%a3,%d1.l)
	jeq .L30
	addq.l #1,%d1
	cmp.l %d5,%d1
	jcs .L13
	move.l %d1,%d0
.L14:
	move.l 44(%sp),%a0
	move.l %d0,(%a0)
	move.l %d1,(%a2)
	move.l 36(%sp),%a0
	move.l %d2,(%a0)
	moveq #1,%d0
.L31:
	movem.l (%sp)+,#7228
	rts
.L30:
	cmp.l %d0,%d1
	jeq .L12
	move.l %d1,%d0
	cmp.l %d5,%d1
	jcc .L14
	addq.l #1,%d1
	move.l 44(%sp),%a0
	move.l %d0,(%a0)
	move.l %d1,(%a2)
	move.l 36(%sp),%a0
	move.l %d2,(%a0)
	moveq #1,%d0
	jra .L31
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
	lea (-16,%sp),%sp
	movem.l #15416,-(%sp)
	clr.l 28(%sp)
	pea .LC0
	move.l #1048576,-(%sp)
	pea places
	move.l 60(%sp),-(%sp)
	jsr read_input_file
	move.l %d0,%d3
	move.l %d0,places_length
	lea (16,%sp),%sp
	sub.l %a0,%a0
	moveq #0,%d2
	moveq #40,%d5
	add.l %sp,%d5
	moveq #36,%d4
	add.l %sp,%d4
	lea (32,%sp),%a4
	lea (28,%sp),%a3
	lea read_place_line,%a2
	cmp.l %d3,%a0
	jcc .L42
.L36:
	move.l %d5,-(%sp)
	move.l %d4,-(%sp)
	move.l %a4,-(%sp)
	move.l %a3,-(%sp)
	jsr (%a2)
	lea (16,%sp),%sp
	tst.l %d0
	jeq .L34
	move.l 32(%sp),%d1
	cmp.l %d1,%d2
	jhi .L34
	move.l 28(%sp),%a0
	move.l %d1,%d2
	cmp.l %d3,%a0
	jcs .L36
.L42:
	movem.l (%sp)+,#7228
	lea (16,%sp),%sp
	rts
.L34:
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
	lea (-16,%sp),%sp
	movem.l #16184,-(%sp)
	move.l 56(%sp),%d7
	clr.l 36(%sp)
	move.l places_length,%d4
	jeq .L48
	moveq #0,%d2
	moveq #0,%d3
	moveq #48,%d6
	add.l %sp,%d6
	moveq #44,%d5
	add.l %sp,%d5
	lea (40,%sp),%a4
	lea (36,%sp),%a3
	lea read_place_line,%a2
.L44:
	move.l %d6,-(%sp)
	move.l %d5,-(%sp)
	move.l %a4,-(%sp)
	move.l %a3,-(%sp)
	jsr (%a2)
	lea (16,%sp),%sp
	tst.l %d0
	jeq .L46
	cmp.l 40(%sp),%d7
	jcs .L46
	move.l 44(%sp),%d3
	move.l 48(%sp),%d2
	cmp.l 36(%sp),%d4
	jhi .L44
.L46:
	tst.l %d2
	jeq .L48
	sub.l %d3,%d2
	moveq #1,%d0
	cmp.l %d2,%d0
	jne .L49
	lea places,%a0
	cmp.b #45,(%a0,%d3.l)
	jeq .L48
.L49:
	move.l %d2,-(%sp)
	add.l #places,%d3
	move.l %d3,-(%sp)
	jsr say_escaped
	pea .LC2
	jsr say_error
	lea (12,%sp),%sp
	moveq #1,%d0
	movem.l (%sp)+,#7420
	lea (16,%sp),%sp
	rts
.L48:
	moveq #0,%d0
	movem.l (%sp)+,#7420
	lea (16,%sp),%sp
	rts
	.size	say_place_of_instruction, .-say_place_of_instruction
	.align	2
	.globl	say_place
	.type	say_place, @function
say_place:
	subq.l #1,4(%sp)
	jra say_place_of_instruction
	.size	say_place, .-say_place
	.local	places_length
	.comm	places_length,4,2
	.local	places
	.comm	places,1048576,1
	.section	.note.GNU-stack,"",@progbits
