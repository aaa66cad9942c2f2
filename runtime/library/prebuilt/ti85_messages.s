| Generated from runtime/linux/ti85_messages.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_messages.c"
	.text
	.align	2
	.globl	write_all
	.type	write_all, @function
write_all:
	movem.l #14336,-(%sp)
	move.l 16(%sp),%d4
	move.l 20(%sp),%a1
	move.l 24(%sp),%a0
	cmp.w #0,%a0
	jeq .L2
.L5:
	moveq #4,%d0
	move.l %d4,%d1
	move.l %a1,%d2
	move.l %a0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	moveq #-4,%d1
	cmp.l %d0,%d1
	jeq .L5
	tst.l %d0
	jle .L6
	add.l %d0,%a1
	sub.l %d0,%a0
	cmp.w #0,%a0
	jne .L5
.L2:
	moveq #1,%d0
	movem.l (%sp)+,#28
	rts
.L6:
	moveq #0,%d0
	movem.l (%sp)+,#28
	rts
	.size	write_all, .-write_all
	.align	2
	.globl	say_error
	.type	say_error, @function
say_error:
	move.l %d3,-(%sp)
	move.l %d2,-(%sp)
	move.l 12(%sp),%a1
	tst.b (%a1)
	jeq .L18
	sub.l %a0,%a0
.L20:
	addq.l #1,%a0
	tst.b (%a1,%a0.l)
	jne .L20
.L21:
	moveq #4,%d0
	moveq #2,%d1
	move.l %a1,%d2
	move.l %a0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	moveq #-4,%d1
	cmp.l %d0,%d1
	jeq .L21
	tst.l %d0
	jle .L18
	add.l %d0,%a1
	sub.l %d0,%a0
	cmp.w #0,%a0
	jne .L21
.L18:
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	rts
	.size	say_error, .-say_error
	.align	2
	.globl	say_name
	.type	say_name, @function
say_name:
	move.l %d3,-(%sp)
	move.l %d2,-(%sp)
	sub.l %a0,%a0
	lea program_name,%a1
.L33:
	addq.l #1,%a0
	tst.b (%a1,%a0.l)
	jne .L33
	lea program_name,%a1
.L36:
	moveq #4,%d0
	moveq #2,%d1
	move.l %a1,%d2
	move.l %a0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	moveq #-4,%d1
	cmp.l %d0,%d1
	jeq .L36
	tst.l %d0
	jle .L32
	add.l %d0,%a1
	sub.l %d0,%a0
	cmp.w #0,%a0
	jne .L36
.L32:
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	rts
	.size	say_name, .-say_name
	.align	2
	.globl	say_hex4
	.type	say_hex4, @function
say_hex4:
	subq.l #4,%sp
	move.l %d3,-(%sp)
	move.l %d2,-(%sp)
	move.l 16(%sp),%d1
	moveq #0,%d0
	move.w %d1,%d0
	lea hex_digits,%a0
	move.l %d0,%d2
	moveq #12,%d3
	asr.l %d3,%d2
	move.b (%a0,%d2.l),8(%sp)
	move.l %d0,%d2
	asr.l #8,%d2
	moveq #15,%d3
	and.l %d3,%d2
	move.b (%a0,%d2.l),9(%sp)
	asr.l #4,%d0
	and.l %d3,%d0
	move.b (%a0,%d0.l),10(%sp)
	and.l %d3,%d1
	move.b (%a0,%d1.l),11(%sp)
	lea (8,%sp),%a1
	move.w #4,%a0
.L49:
	moveq #4,%d0
	moveq #2,%d1
	move.l %a1,%d2
	move.l %a0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	moveq #-4,%d1
	cmp.l %d0,%d1
	jeq .L49
	tst.l %d0
	jle .L46
	add.l %d0,%a1
	sub.l %d0,%a0
	cmp.w #0,%a0
	jne .L49
.L46:
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	addq.l #4,%sp
	rts
	.size	say_hex4, .-say_hex4
	.align	2
	.globl	say_escaped
	.type	say_escaped, @function
say_escaped:
	subq.l #4,%sp
	movem.l #15408,-(%sp)
	tst.l 36(%sp)
	jeq .L58
	move.l 32(%sp),%a2
	move.l 36(%sp),%d4
	add.l %a2,%d4
	move.w #23672,%d5
	lea hex_digits,%a3
.L66:
	move.l %a2,%a1
	move.b (%a2)+,%d0
	move.b %d0,%d1
	add.b #-32,%d1
	cmp.b #94,%d1
	jls .L67
	move.w %d5,24(%sp)
	move.b %d0,%d1
	lsr.b #4,%d1
	and.l #255,%d1
	move.b (%a3,%d1.l),%d1
	and.w #255,%d1
	lsl.w #8,%d1
	moveq #15,%d2
	and.l %d2,%d0
	move.b (%a3,%d0.l),%d1
	move.w %d1,26(%sp)
	lea (24,%sp),%a1
	move.w #4,%a0
.L63:
	moveq #4,%d0
	moveq #2,%d1
	move.l %a1,%d2
	move.l %a0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	moveq #-4,%d1
	cmp.l %d0,%d1
	jeq .L63
	tst.l %d0
	jle .L64
	add.l %d0,%a1
	sub.l %d0,%a0
	cmp.w #0,%a0
	jne .L63
.L64:
	cmp.l %a2,%d4
	jne .L66
.L58:
	movem.l (%sp)+,#3132
	addq.l #4,%sp
	rts
.L67:
	move.w #1,%a0
.L60:
	moveq #4,%d0
	moveq #2,%d1
	move.l %a1,%d2
	move.l %a0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	moveq #-4,%d2
	cmp.l %d0,%d2
	jeq .L60
	tst.l %d0
	jle .L64
	add.l %d0,%a1
	sub.l %d0,%a0
	cmp.w #0,%a0
	jne .L60
	cmp.l %a2,%d4
	jne .L66
	jra .L58
	.size	say_escaped, .-say_escaped
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"..."
	.text
	.align	2
	.globl	say_input_text
	.type	say_input_text, @function
say_input_text:
	move.l %d3,-(%sp)
	move.l %d2,-(%sp)
	move.l 16(%sp),%d2
	move.l %d2,%d0
	moveq #40,%d1
	cmp.l %d2,%d1
	jcc .L87
	moveq #40,%d0
.L87:
	move.l %d0,-(%sp)
	move.l 16(%sp),-(%sp)
	jsr say_escaped
	addq.l #8,%sp
	moveq #40,%d0
	cmp.l %d2,%d0
	jcs .L101
.L86:
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	rts
.L101:
	lea .LC0+1,%a1
	sub.l %a0,%a0
.L89:
	addq.l #1,%a0
	tst.b (%a1)+
	jne .L89
	lea .LC0,%a1
.L91:
	moveq #4,%d0
	moveq #2,%d1
	move.l %a1,%d2
	move.l %a0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	moveq #-4,%d1
	cmp.l %d0,%d1
	jeq .L91
	tst.l %d0
	jle .L86
	add.l %d0,%a1
	sub.l %d0,%a0
	cmp.w #0,%a0
	jne .L91
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	rts
	.size	say_input_text, .-say_input_text
	.section	.rodata
	.type	hex_digits, @object
	.size	hex_digits, 17
hex_digits:
	.string	"0123456789ABCDEF"
	.type	program_name, @object
	.size	program_name, 15
program_name:
	.string	"zedmorph-run: "
	.section	.note.GNU-stack,"",@progbits
