| Generated from runtime/model/ti85_number_text.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_number_text.c"
	.text
	.align	2
	.globl	ti85_decimal
	.type	ti85_decimal, @function
ti85_decimal:
	movem.l #12320,-(%sp)
	move.l 16(%sp),%d1
	move.l 20(%sp),%a2
	lea powers_of_ten,%a1
	moveq #0,%d0
	moveq #0,%d3
.L2:
	move.l (%a1)+,%a0
	moveq #48,%d2
	cmp.l %d1,%a0
	jhi .L7
.L3:
	sub.l %a0,%d1
	addq.b #1,%d2
	cmp.l %d1,%a0
	jls .L3
	cmp.b #48,%d2
	jeq .L7
	move.b %d2,(%a2,%d0.l)
	addq.l #1,%d0
.L5:
	addq.l #1,%d3
	cmp.l #powers_of_ten+40,%a1
	jne .L2
	movem.l (%sp)+,#1036
	rts
.L7:
	tst.l %d0
	jne .L8
	moveq #9,%d2
	cmp.l %d3,%d2
	jne .L5
	move.b #48,(%a2)
	moveq #1,%d0
	movem.l (%sp)+,#1036
	rts
.L8:
	moveq #48,%d2
	move.b %d2,(%a2,%d0.l)
	addq.l #1,%d0
	jra .L5
	.size	ti85_decimal, .-ti85_decimal
	.align	2
	.globl	ti85_decimal_padded
	.type	ti85_decimal_padded, @function
ti85_decimal_padded:
	lea (-12,%sp),%sp
	movem.l #8240,-(%sp)
	move.l 32(%sp),%a3
	moveq #0,%d0
	move.w 30(%sp),%d0
	lea powers_of_ten,%a2
	sub.l %a1,%a1
	moveq #0,%d2
.L17:
	move.l (%a2)+,%a0
	moveq #48,%d1
	cmp.l %a0,%d0
	jcs .L23
.L18:
	sub.l %a0,%d0
	addq.b #1,%d1
	cmp.l %d0,%a0
	jls .L18
	cmp.b #48,%d1
	jeq .L23
	move.b %d1,14(%sp,%a1.l)
	addq.l #1,%a1
.L20:
	addq.l #1,%d2
	cmp.l #powers_of_ten+40,%a2
	jne .L17
	moveq #5,%d0
	cmp.l %a1,%d0
	jeq .L32
	move.w #5,%a0
	sub.l %a1,%a0
	moveq #0,%d0
.L25:
	move.b #32,(%a3,%d0.l)
	addq.l #1,%d0
	cmp.l %d0,%a0
	jhi .L25
	cmp.w #0,%a0
	jeq .L26
	moveq #4,%d1
	cmp.l %a0,%d1
	jcs .L16
	lea -5(%a1,%a0.l),%a1
	lea 14(%sp,%a1.l),%a1
.L28:
	move.b (%a1)+,(%a3,%a0.l)
	addq.l #1,%a0
	moveq #5,%d0
	cmp.l %a0,%d0
	jne .L28
.L16:
	movem.l (%sp)+,#3076
	lea (12,%sp),%sp
	rts
.L23:
	cmp.w #0,%a1
	jne .L30
	moveq #9,%d1
	cmp.l %d2,%d1
	jne .L20
	move.b #48,14(%sp)
	move.w #1,%a1
	move.w #4,%a0
	moveq #0,%d0
	jra .L25
.L30:
	moveq #48,%d1
	move.b %d1,14(%sp,%a1.l)
	addq.l #1,%a1
	jra .L20
.L26:
	move.w #1,%a0
	lea -5(%a1,%a0.l),%a1
	lea 14(%sp,%a1.l),%a1
	jra .L28
.L32:
	sub.l %a0,%a0
	lea -5(%a1,%a0.l),%a1
	lea 14(%sp,%a1.l),%a1
	jra .L28
	.size	ti85_decimal_padded, .-ti85_decimal_padded
	.align	2
	.globl	ti85_hex
	.type	ti85_hex, @function
ti85_hex:
	move.l %a2,-(%sp)
	move.l 8(%sp),%d0
	move.l 16(%sp),%a1
	tst.l 12(%sp)
	jeq .L39
	move.l 12(%sp),%a0
	add.l %a1,%a0
	lea (hex_digits.0),%a2
.L41:
	moveq #15,%d1
	and.l %d0,%d1
	move.b (%a2,%d1.l),-(%a0)
	lsr.l #4,%d0
	cmp.l %a1,%a0
	jne .L41
.L39:
	move.l (%sp)+,%a2
	rts
	.size	ti85_hex, .-ti85_hex
	.section	.rodata
	.type	hex_digits.0, @object
	.size	hex_digits.0, 17
hex_digits.0:
	.string	"0123456789ABCDEF"
	.align	2
	.type	powers_of_ten, @object
	.size	powers_of_ten, 40
powers_of_ten:
	.long	1000000000
	.long	100000000
	.long	10000000
	.long	1000000
	.long	100000
	.long	10000
	.long	1000
	.long	100
	.long	10
	.long	1
	.section	.note.GNU-stack,"",@progbits
