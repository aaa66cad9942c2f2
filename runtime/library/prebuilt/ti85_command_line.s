| Generated from runtime/linux/ti85_command_line.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_command_line.c"
	.text
	.align	2
	.type	parse_hex4, @function
parse_hex4:
	movem.l #12320,-(%sp)
	move.l 16(%sp),%a0
	move.l (%a0),%a2
	move.b (%a2),%d1
	cmp.b #36,%d1
	jeq .L21
	moveq #0,%d0
	moveq #0,%d3
	tst.b %d1
	jeq .L1
.L3:
	cmp.b #58,%d1
	jeq .L22
	move.b %d1,%d2
	add.b #-48,%d2
	cmp.b #9,%d2
	jhi .L5
	ext.w %d2
	move.w %d2,%a1
.L6:
	moveq #4,%d1
	cmp.l %d0,%d1
	jeq .L12
.L23:
	lsl.l #4,%d3
	move.l %a1,%d1
	or.l %d1,%d3
	addq.l #1,%a2
	addq.l #1,%d0
	move.b (%a2),%d1
	jne .L3
	move.l %a2,(%a0)
	move.l 20(%sp),%a0
	move.l %d3,(%a0)
	moveq #1,%d0
.L1:
	movem.l (%sp)+,#1036
	rts
.L5:
	move.b %d1,%d2
	add.b #-97,%d2
	cmp.b #5,%d2
	jhi .L7
	add.b #-87,%d1
	ext.w %d1
	move.w %d1,%a1
	moveq #4,%d1
	cmp.l %d0,%d1
	jne .L23
.L12:
	moveq #0,%d0
	movem.l (%sp)+,#1036
	rts
.L7:
	move.b %d1,%d2
	add.b #-65,%d2
	cmp.b #5,%d2
	jhi .L12
	add.b #-55,%d1
	ext.w %d1
	move.w %d1,%a1
	jra .L6
.L21:
	move.b 1(%a2),%d1
	addq.l #1,%a2
	moveq #0,%d0
	moveq #0,%d3
	tst.b %d1
	jne .L3
	jra .L1
.L22:
	tst.l %d0
	jeq .L1
	move.l %a2,(%a0)
	move.l 20(%sp),%a0
	move.l %d3,(%a0)
	moveq #1,%d0
	jra .L1
	.size	parse_hex4, .-parse_hex4
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	" "
.LC1:
	.string	": "
	.text
	.align	2
	.type	bad_file, @function
bad_file:
	movem.l #12336,-(%sp)
	move.l 24(%sp),%a2
	jsr say_name
	move.l 20(%sp),-(%sp)
	lea say_error,%a3
	jsr (%a3)
	pea .LC0
	jsr (%a3)
	addq.l #8,%sp
	moveq #0,%d0
	tst.b (%a2)
	jeq .L25
.L26:
	addq.l #1,%d0
	tst.b (%a2,%d0.l)
	jne .L26
.L25:
	move.l %d0,-(%sp)
	move.l %a2,-(%sp)
	jsr say_input_text
	pea .LC1
	jsr (%a3)
	move.l 40(%sp),-(%sp)
	jsr (%a3)
	moveq #8,%d0
	not.b %d0
	moveq #1,%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	lea (16,%sp),%sp
.L27:
	jra .L27
	.size	bad_file, .-bad_file
	.section	.rodata.str1.1
.LC2:
	.string	"usage: prog [--keys FILE|-] [--steps N] [--state] [--dump ADDR:LEN]... [--pbm FILE] [--places FILE]\n"
	.text
	.align	2
	.type	finish_usage, @function
finish_usage:
	movem.l #12320,-(%sp)
	move.l 16(%sp),-(%sp)
	lea say_error,%a2
	jsr (%a2)
	jsr say_name
	pea .LC2
	jsr (%a2)
	moveq #8,%d0
	not.b %d0
	moveq #1,%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	addq.l #8,%sp
.L33:
	jra .L33
	.size	finish_usage, .-finish_usage
	.align	2
	.type	bad_value, @function
bad_value:
	move.l %a3,-(%sp)
	move.l %a2,-(%sp)
	move.l 16(%sp),%a2
	jsr say_name
	move.l 12(%sp),-(%sp)
	lea say_error,%a3
	jsr (%a3)
	addq.l #4,%sp
	tst.b (%a2)
	jne .L44
	pea .LC1
	jsr (%a3)
	move.l 24(%sp),-(%sp)
	jsr finish_usage
.L44:
	pea .LC0
	jsr (%a3)
	addq.l #4,%sp
	moveq #0,%d0
	tst.b (%a2)
	jeq .L38
.L39:
	addq.l #1,%d0
	tst.b (%a2,%d0.l)
	jne .L39
.L38:
	move.l %d0,-(%sp)
	move.l %a2,-(%sp)
	jsr say_input_text
	addq.l #8,%sp
	pea .LC1
	jsr (%a3)
	move.l 24(%sp),-(%sp)
	jsr finish_usage
	.size	bad_value, .-bad_value
	.align	2
	.globl	usage
	.type	usage, @function
usage:
	jsr say_name
	move.l 4(%sp),-(%sp)
	jsr finish_usage
	.size	usage, .-usage
	.align	2
	.globl	identify_file
	.type	identify_file, @function
identify_file:
	lea (-76,%sp),%sp
	move.l %d3,-(%sp)
	move.l %d2,-(%sp)
	moveq #106,%d0
	move.l 88(%sp),%d1
	move.l %sp,%d2
	addq.l #8,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	tst.l %d0
	jlt .L49
	moveq #0,%d0
	move.w 8(%sp),%d0
	move.l 92(%sp),%a0
	move.l %d0,(%a0)
	move.l 96(%sp),%a0
	move.l 12(%sp),(%a0)
	moveq #1,%d0
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	lea (76,%sp),%sp
	rts
.L49:
	moveq #0,%d0
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	lea (76,%sp),%sp
	rts
	.size	identify_file, .-identify_file
	.section	.rodata.str1.1
.LC3:
	.string	"-"
.LC4:
	.string	"cannot be opened\n"
.LC5:
	.string	"is not a regular file\n"
.LC6:
	.string	"cannot be read\n"
.LC7:
	.string	"is too long\n"
	.text
	.align	2
	.globl	read_input_file
	.type	read_input_file, @function
read_input_file:
	lea (-76,%sp),%sp
	movem.l #16160,-(%sp)
	move.l 108(%sp),%a2
	move.l 112(%sp),%d7
	move.l 116(%sp),%d5
	move.b (%a2),%d0
	jeq .L54
	move.l %a2,%a1
	moveq #45,%d1
	lea .LC3,%a0
.L53:
	cmp.b %d1,%d0
	jne .L54
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L53
	tst.b %d1
	jne .L54
	moveq #0,%d6
.L57:
	sub.l %a0,%a0
	move.l %d5,%d4
	move.l %d7,%a1
.L63:
	moveq #3,%d0
	move.l %d6,%d1
	move.l %a1,%d2
	move.l %d4,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	moveq #-4,%d2
	cmp.l %d0,%d2
	jeq .L63
	tst.l %d0
	jlt .L80
	jeq .L66
	add.l %d0,%a0
	cmp.l %d5,%a0
	jeq .L77
	move.l %d5,%d4
	sub.l %a0,%d4
	lea (%a0,%d7.l),%a1
	jra .L63
.L54:
	moveq #5,%d0
	move.l %a2,%d1
	move.l #2048,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l %d0,%d6
	jmi .L81
	moveq #108,%d0
	move.l %d6,%d1
	moveq #28,%d2
	add.l %sp,%d2
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	tst.l %d0
	jlt .L59
	move.w 36(%sp),%d0
	and.w #-4096,%d0
	cmp.w #-32768,%d0
	jne .L59
	move.l input_count,%d0
	moveq #3,%d1
	cmp.l %d0,%d1
	jlt .L57
	lea inputs,%a0
	move.l %d0,%d1
	lsl.l #3,%d1
	moveq #0,%d4
	move.w 28(%sp),%d4
	move.l %d4,(%a0,%d1.l)
	move.l 32(%sp),4(%a0,%d1.l)
	addq.l #1,%d0
	move.l %d0,input_count
	sub.l %a0,%a0
	move.l %d5,%d4
	move.l %d7,%a1
	jra .L63
.L66:
	tst.l %d6
	jeq .L52
	moveq #6,%d0
	moveq #0,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
.L52:
	move.l %a0,%d0
	movem.l (%sp)+,#1276
	lea (76,%sp),%sp
	rts
.L77:
	pea .LC7
	move.l %a2,-(%sp)
	move.l 128(%sp),-(%sp)
	jsr bad_file
.L80:
	pea .LC6
	move.l %a2,-(%sp)
	move.l 128(%sp),-(%sp)
	jsr bad_file
.L81:
	pea .LC4
	move.l %a2,-(%sp)
	move.l 128(%sp),-(%sp)
	jsr bad_file
.L59:
	pea .LC5
	move.l %a2,-(%sp)
	move.l 128(%sp),-(%sp)
	jsr bad_file
	.size	read_input_file, .-read_input_file
	.section	.rodata.str1.1
.LC8:
	.string	"--state"
.LC9:
	.string	"--keys"
.LC10:
	.string	"--steps"
.LC11:
	.string	"--dump"
.LC12:
	.string	"--pbm"
.LC13:
	.string	"/proc/self/exe"
.LC14:
	.string	"--places"
.LC15:
	.string	"unknown option "
.LC16:
	.string	"\n"
.LC17:
	.string	"lacks its value\n"
.LC18:
	.string	""
.LC19:
	.string	"the key script"
.LC20:
	.string	"takes a whole number from 1 to 1000000000\n"
.LC21:
	.string	"at most 16 --dump\n"
.LC22:
	.string	"takes ADDR:LEN, each of 1 to 4 hexadecimal digits, LEN from 1 to FFFF\n"
.LC23:
	.string	"the image"
.LC24:
	.string	"would replace an input of the run\n"
	.text
	.align	2
	.globl	read_command_line
	.type	read_command_line, @function
read_command_line:
	link.w %fp,#-88
	movem.l #16188,-(%sp)
	move.l 8(%fp),%d4
	move.l 12(%fp),%a2
	move.l 16(%fp),%a3
	moveq #5,%d0
	move.l #.LC13,%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l %d0,%a0
	tst.l %d0
	jlt .L83
	moveq #108,%d0
	move.l %a0,%d1
	moveq #-76,%d2
	add.l %fp,%d2
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	tst.l %d0
	jlt .L84
	move.l input_count,%d0
	moveq #3,%d1
	cmp.l %d0,%d1
	jlt .L84
	lea inputs,%a1
	move.l %d0,%d1
	lsl.l #3,%d1
	moveq #0,%d2
	move.w -76(%fp),%d2
	move.l %d2,(%a1,%d1.l)
	move.l -72(%fp),4(%a1,%d1.l)
	addq.l #1,%d0
	move.l %d0,input_count
.L84:
	moveq #6,%d0
	move.l %a0,%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
.L83:
	moveq #1,%d3
	cmp.l %d4,%d3
	jge .L130
	moveq #-84,%d6
	add.l %fp,%d6
	lea parse_hex4,%a5
	lea read_input_file,%a4
.L85:
	move.l %d3,%d0
	add.l %d3,%d0
	add.l %d0,%d0
	move.l (%a2,%d0.l),-88(%fp)
	move.l %d3,%d7
	addq.l #1,%d7
	cmp.l %d7,%d4
	jle .L140
	move.l 4(%a2,%d0.l),%d5
.L88:
	move.l -88(%fp),%a0
	move.b (%a0),%d2
	jeq .L90
	move.l -88(%fp),%a1
	move.b %d2,%d0
	moveq #45,%d1
	lea .LC8,%a0
.L89:
	cmp.b %d1,%d0
	jne .L91
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L89
.L91:
	cmp.b %d0,%d1
	jeq .L186
	move.b %d2,%d0
	move.l -88(%fp),%a1
	moveq #45,%d1
	lea .LC9,%a0
.L93:
	cmp.b %d0,%d1
	jne .L143
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L93
	tst.b %d1
	jeq .L98
.L143:
	move.b %d2,%d0
	move.l -88(%fp),%a1
	moveq #45,%d1
	lea .LC10,%a0
.L99:
	cmp.b %d0,%d1
	jne .L100
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L99
.L100:
	cmp.b %d1,%d0
	jeq .L98
	move.b %d2,%d0
	move.l -88(%fp),%a1
	moveq #45,%d1
	lea .LC11,%a0
.L102:
	cmp.b %d1,%d0
	jne .L145
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L102
	tst.b %d1
	jne .L145
.L98:
	tst.l %d5
	jeq .L137
	move.b %d2,%d0
	move.l -88(%fp),%a1
	moveq #45,%d1
	lea .LC9,%a0
.L138:
	cmp.b %d0,%d1
	jne .L113
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L138
.L113:
	cmp.b %d1,%d0
	jeq .L187
	move.b %d2,%d0
	move.l -88(%fp),%a1
	moveq #45,%d1
	lea .LC10,%a0
.L115:
	cmp.b %d1,%d0
	jne .L116
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L115
.L116:
	cmp.b %d0,%d1
	jeq .L188
	move.b %d2,%d0
	move.l -88(%fp),%a1
	moveq #45,%d1
	lea .LC11,%a0
.L118:
	cmp.b %d1,%d0
	jne .L149
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L118
	tst.b %d1
	jne .L149
	move.l %d5,-84(%fp)
	move.l 68(%a3),%d2
	moveq #16,%d0
	cmp.l %d2,%d0
	jeq .L189
	pea -80(%fp)
	move.l %d6,-(%sp)
	jsr (%a5)
	addq.l #8,%sp
	tst.l %d0
	jeq .L126
	move.l -84(%fp),%d0
	move.l %d0,%a0
	cmp.b #58,(%a0)
	jne .L126
	addq.l #1,%d0
	move.l %d0,-84(%fp)
	pea -76(%fp)
	move.l %d6,-(%sp)
	jsr (%a5)
	addq.l #8,%sp
	tst.l %d0
	jeq .L126
	move.l -84(%fp),%a0
	tst.b (%a0)
	jne .L126
	move.l -76(%fp),%a0
	cmp.w #0,%a0
	jeq .L126
	move.l %d2,%d1
	addq.l #1,%d1
	move.l %d1,%d0
	add.l %d1,%d0
	add.l %d0,%d0
	move.w -78(%fp),(%a3,%d0.l)
	add.l %d2,%d2
	add.l %d2,%d2
	move.w %a0,6(%a3,%d2.l)
	move.l %d1,68(%a3)
	addq.l #2,%d3
	cmp.l %d4,%d3
	jlt .L85
.L130:
	move.l 76(%a3),%a1
	cmp.w #0,%a1
	jeq .L82
	moveq #106,%d0
	move.l %a1,%d1
	moveq #-76,%d2
	add.l %fp,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	tst.l %d0
	jlt .L82
	moveq #0,%d4
	move.w -76(%fp),%d4
	move.l -72(%fp),%d5
	moveq #106,%d0
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.w -68(%fp),%d0
	and.w #-4096,%d0
	cmp.w #-32768,%d0
	jne .L132
	move.l input_count,%d1
	jle .L82
	lea inputs,%a0
	moveq #0,%d0
.L136:
	cmp.l (%a0),%d4
	jeq .L190
.L135:
	addq.l #1,%d0
	addq.l #8,%a0
	cmp.l %d1,%d0
	jne .L136
.L82:
	movem.l -128(%fp),#15612
	unlk %fp
	rts
.L145:
	move.b %d2,%d0
	move.l -88(%fp),%a1
	moveq #45,%d1
	lea .LC12,%a0
.L105:
	cmp.b %d1,%d0
	jne .L106
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L105
.L106:
	cmp.b %d0,%d1
	jeq .L98
	move.l #.LC14,%d0
	move.b %d2,%d1
	move.l -88(%fp),%a0
.L108:
	move.l %d0,%a1
	addq.l #1,%d0
	cmp.b (%a1),%d1
	jne .L90
	addq.l #1,%a0
	move.b (%a0),%d1
	jne .L108
	tst.b 1(%a1)
	jeq .L98
.L90:
	jsr say_name
	pea .LC15
	jsr say_error
	addq.l #4,%sp
	move.l -88(%fp),%a0
	moveq #0,%d0
	tst.b (%a0)
	jeq .L111
.L112:
	addq.l #1,%d0
	move.l -88(%fp),%a1
	tst.b (%a1,%d0.l)
	jne .L112
.L111:
	move.l %d0,-(%sp)
	move.l -88(%fp),-(%sp)
	jsr say_input_text
	pea .LC16
	jsr finish_usage
.L186:
	moveq #1,%d0
	move.l %d0,72(%a3)
	move.l %d7,%d3
	cmp.l %d4,%d3
	jlt .L85
	jra .L130
.L140:
	moveq #0,%d5
	jra .L88
.L187:
	pea .LC19
	move.l #262144,-(%sp)
	move.l 80(%a3),-(%sp)
	move.l %d5,-(%sp)
	jsr (%a4)
	move.l %d0,84(%a3)
	addq.l #2,%d3
	lea (16,%sp),%sp
	cmp.l %d4,%d3
	jlt .L85
	jra .L130
.L188:
	move.l %d5,%a0
	move.b (%a0),%d0
	jeq .L119
	move.l %d5,%a1
	sub.l %a0,%a0
.L120:
	move.b %d0,%d1
	add.b #-48,%d1
	cmp.b #9,%d1
	jhi .L119
	move.l %a0,%d1
	add.l %a0,%d1
	add.l %d1,%d1
	add.l %d1,%a0
	add.l %a0,%a0
	ext.w %d0
	lea -48(%a0,%d0.w),%a0
	cmp.l #1000000000,%a0
	jhi .L119
	addq.l #1,%a1
	move.b (%a1),%d0
	jne .L120
	cmp.w #0,%a0
	jeq .L119
	move.l %a0,(%a3)
	addq.l #2,%d3
	cmp.l %d4,%d3
	jlt .L85
	jra .L130
.L149:
	moveq #45,%d0
	lea .LC12,%a0
.L123:
	cmp.b %d0,%d2
	jne .L129
	addq.l #1,-88(%fp)
	addq.l #1,%a0
	move.l -88(%fp),%a1
	move.b (%a1),%d2
	move.b (%a0),%d0
	tst.b %d2
	jne .L123
	tst.b %d0
	jne .L129
	addq.l #2,%d3
	move.l %d5,76(%a3)
	cmp.l %d4,%d3
	jlt .L85
	jra .L130
.L129:
	move.l %d5,-(%sp)
	jsr load_places
	addq.l #2,%d3
	addq.l #4,%sp
	cmp.l %d4,%d3
	jlt .L85
	jra .L130
.L190:
	cmp.l 4(%a0),%d5
	jne .L135
	pea .LC24
	move.l %a1,-(%sp)
	pea .LC23
	jsr bad_file
.L132:
	pea .LC5
	move.l %a1,-(%sp)
	pea .LC23
	jsr bad_file
.L119:
	pea .LC20
	move.l %d5,-(%sp)
	move.l -88(%fp),-(%sp)
	jsr bad_value
.L126:
	pea .LC22
	move.l %d5,-(%sp)
	pea .LC11
	jsr bad_value
.L189:
	pea .LC21
	move.l %d5,-(%sp)
	pea .LC11
	jsr bad_value
.L137:
	pea .LC17
	pea .LC18
	move.l -88(%fp),-(%sp)
	jsr bad_value
	.size	read_command_line, .-read_command_line
	.local	input_count
	.comm	input_count,4,2
	.local	inputs
	.comm	inputs,32,2
	.section	.note.GNU-stack,"",@progbits
