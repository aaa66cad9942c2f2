| Generated from runtime/library/ti85_host.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_host.c"
	.text
	.align	2
	.type	say_error, @function
say_error:
	move.l %d3,-(%sp)
	move.l %d2,-(%sp)
	move.l 12(%sp),%a0
	moveq #0,%d3
	tst.b (%a0)
	jeq .L2
.L3:
	addq.l #1,%d3
	tst.b (%a0,%d3.l)
	jne .L3
.L2:
	moveq #4,%d0
	moveq #2,%d1
	move.l %a0,%d2
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	rts
	.size	say_error, .-say_error
	.align	2
	.type	parse_hex, @function
parse_hex:
	move.l %a2,-(%sp)
	move.l %d2,-(%sp)
	move.l 12(%sp),%a0
	move.l (%a0),%a2
	move.b (%a2),%d0
	cmp.b #36,%d0
	jeq .L25
.L9:
	tst.b %d0
	jeq .L19
	moveq #0,%d2
.L11:
	cmp.b #58,%d0
	jeq .L15
	move.b %d0,%d1
	add.b #-48,%d1
	cmp.b #9,%d1
	jhi .L12
	ext.w %d1
	move.w %d1,%a1
.L13:
	cmp.l #65535,%d2
	jhi .L19
.L26:
	lsl.l #4,%d2
	add.l %a1,%d2
	addq.l #1,%a2
	move.b (%a2),%d0
	jne .L11
.L15:
	move.l %a2,(%a0)
	move.l 16(%sp),%a0
	move.l %d2,(%a0)
	moveq #1,%d0
	move.l (%sp)+,%d2
	move.l (%sp)+,%a2
	rts
.L12:
	move.b %d0,%d1
	add.b #-97,%d1
	cmp.b #5,%d1
	jhi .L14
	add.b #-87,%d0
	ext.w %d0
	move.w %d0,%a1
	cmp.l #65535,%d2
	jls .L26
.L19:
	moveq #0,%d0
	move.l (%sp)+,%d2
	move.l (%sp)+,%a2
	rts
.L14:
	move.b %d0,%d1
	add.b #-65,%d1
	cmp.b #5,%d1
	jhi .L19
	add.b #-55,%d0
	ext.w %d0
	move.w %d0,%a1
	jra .L13
.L25:
	move.b 1(%a2),%d0
	addq.l #1,%a2
	jra .L9
	.size	parse_hex, .-parse_hex
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"usage: prog [--keys FILE|-] [--steps N] [--state] [--dump ADDR:LEN]... [--pbm FILE]\n"
	.text
	.align	2
	.type	usage, @function
usage:
	movem.l #12320,-(%sp)
	move.l 16(%sp),-(%sp)
	lea say_error,%a2
	jsr (%a2)
	pea .LC0
	jsr (%a2)
	moveq #8,%d0
	not.b %d0
	moveq #1,%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	addq.l #8,%sp
.L28:
	jra .L28
	.size	usage, .-usage
	.align	2
	.globl	ti85_write
	.type	ti85_write, @function
ti85_write:
	move.l %d3,-(%sp)
	move.l %d2,-(%sp)
	tst.l model_writes_errors
	jeq .L33
	moveq #2,%d1
	moveq #4,%d0
	move.l 12(%sp),%d2
	move.l 16(%sp),%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	rts
.L33:
	moveq #1,%d1
	moveq #4,%d0
	move.l 12(%sp),%d2
	move.l 16(%sp),%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l (%sp)+,%d2
	move.l (%sp)+,%d3
	rts
	.size	ti85_write, .-ti85_write
	.align	2
	.globl	z80_byte
	.type	z80_byte, @function
z80_byte:
	move.l 4(%sp),%d0
	tst.w %d0
	jge .L42
	tst.w __rt_turbo.l
	jne .L43
	add.l #4096,%d0
	and.l #32767,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.l %a0,%d0
	rts
.L42:
	moveq #0,%d0
	move.w __rt_rom_sink_base,%d0
	move.l %d0,%a0
	add.l #__rt_rom_sink,%a0
	move.l %a0,%d0
	rts
.L43:
	or.l #-32768,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.l %a0,%d0
	rts
	.size	z80_byte, .-z80_byte
	.align	2
	.globl	ti85_peek
	.type	ti85_peek, @function
ti85_peek:
	move.l 4(%sp),%d0
	tst.w %d0
	jlt .L51
	clr.l -(%sp)
	jsr ti85_rom_use
	addq.l #4,%sp
	clr.b %d0
	rts
.L51:
	tst.w __rt_turbo.l
	jne .L52
	add.l #4096,%d0
	and.l #32767,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.b (%a0),%d0
.L53:
	rts
.L52:
	or.l #-32768,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.b (%a0),%d0
	jra .L53
	.size	ti85_peek, .-ti85_peek
	.align	2
	.globl	ti85_poke
	.type	ti85_poke, @function
ti85_poke:
	move.l 4(%sp),%d0
	move.l 8(%sp),%d1
	tst.w %d0
	jge .L55
	tst.w __rt_turbo.l
	jne .L62
	add.l #4096,%d0
	and.l #32767,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.b %d1,(%a0)
	rts
.L55:
	clr.l 4(%sp)
	jra ti85_rom_use
.L62:
	or.l #-32768,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.b %d1,(%a0)
	rts
	.size	ti85_poke, .-ti85_poke
	.section	.rodata.str1.1
.LC1:
	.string	"zedmorph-run: cannot write the PBM image\n"
	.text
	.align	2
	.globl	end_run
	.type	end_run, @function
end_run:
	lea (-16,%sp),%sp
	movem.l #16162,-(%sp)
	jsr write_rom_report
	jsr ti85_write_screens
	move.l pbm_name,%d1
	jeq .L64
	moveq #5,%d0
	move.l #577,%d2
	move.l #420,%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l %d0,%d6
	jmi .L83
	moveq #4,%d0
	move.l %d6,%d1
	move.l #header.2,%d2
	moveq #10,%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.w #-1008,%a1
	moveq #48,%d0
	add.l %sp,%d0
	sub.w %d0,%a1
	moveq #16,%d7
	sub.w %d0,%d7
	move.w __rt_turbo,%d4
	move.l __rt_window,%d5
	move.l %d0,%a6
.L69:
	lea (32,%sp),%a2
.L68:
	move.w %a1,%d0
	add.w %a2,%d0
	tst.w %d4
	jne .L66
	add.l #4096,%d0
	and.l #32767,%d0
	move.l %d5,%a0
	add.l %d0,%a0
	move.b (%a0),(%a2)+
	cmp.l %a6,%a2
	jne .L68
.L85:
	moveq #4,%d0
	move.l %d6,%d1
	moveq #32,%d2
	add.l %sp,%d2
	moveq #16,%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	lea (16,%a1),%a1
	cmp.w %a1,%d7
	jne .L69
	moveq #6,%d0
	moveq #0,%d2
	moveq #0,%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
.L64:
	tst.l want_state
	jne .L84
.L70:
	tst.l dump_count
	jle .L74
	lea dumps,%a2
	moveq #0,%d4
	lea ti85_write_memory,%a6
.L73:
	moveq #0,%d0
	move.w 2(%a2),%d0
	move.l %d0,-(%sp)
	move.w (%a2),%d0
	move.l %d0,-(%sp)
	jsr (%a6)
	addq.l #1,%d4
	addq.l #4,%a2
	addq.l #8,%sp
	cmp.l dump_count.l,%d4
	jlt .L73
.L74:
	moveq #8,%d0
	not.b %d0
	move.l 52(%sp),%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
.L72:
	jra .L72
.L84:
	moveq #0,%d0
	move.w last_iy,%d0
	move.l %d0,-(%sp)
	move.w last_ix,%d0
	move.l %d0,-(%sp)
	pea last_regs
	jsr ti85_write_state
	lea (12,%sp),%sp
	jra .L70
.L66:
	or.l #-32768,%d0
	move.l %d5,%a0
	add.l %d0,%a0
	move.b (%a0),(%a2)+
	cmp.l %a6,%a2
	jne .L68
	jra .L85
.L83:
	pea .LC1
	jsr say_error
	addq.l #4,%sp
	tst.l want_state
	jeq .L70
	jra .L84
	.size	end_run, .-end_run
	.align	2
	.globl	stop_run
	.type	stop_run, @function
stop_run:
	move.l 8(%sp),-(%sp)
	jsr say_error
	move.l 8(%sp),-(%sp)
	jsr end_run
	.size	stop_run, .-stop_run
	.section	.rodata.str1.1
.LC2:
	.string	"zedmorph-run: the program reached outside the modelled memory (bus error, segmentation fault or illegal instruction)\n"
	.text
	.align	2
	.type	on_fault, @function
on_fault:
	pea .LC2
	pea 4.w
	jsr stop_run
	.size	on_fault, .-on_fault
	.section	.rodata.str1.1
.LC3:
	.string	"zedmorph-run: the step limit was reached (the program did not end)\n"
	.text
	.align	2
	.type	on_alarm, @function
on_alarm:
	pea .LC3
	pea 3.w
	jsr stop_run
	.size	on_alarm, .-on_alarm
	.align	2
	.globl	say_place
	.type	say_place, @function
say_place:
	rts
	.size	say_place, .-say_place
	.section	.rodata.str1.1
.LC4:
	.string	"zedmorph-run: the program used $"
.LC5:
	.string	" as a pointer: outside the modelled memory (the ROM is not modelled)\n"
	.text
	.align	2
	.globl	__rt_outside
	.type	__rt_outside, @function
__rt_outside:
	link.w %fp,#-8
	move.l %a2,-(%sp)
	move.l %d2,-(%sp)
	move.l 8(%fp),%d0
	and.l #65535,%d0
	lea (digits.1),%a0
	move.l %d0,%d1
	moveq #12,%d2
	asr.l %d2,%d1
	move.b (%a0,%d1.l),-5(%fp)
	move.l %d0,%d1
	asr.l #8,%d1
	moveq #15,%d2
	and.l %d2,%d1
	move.b (%a0,%d1.l),-4(%fp)
	asr.l #4,%d0
	and.l %d2,%d0
	move.b (%a0,%d0.l),-3(%fp)
	moveq #15,%d0
	and.l 8(%fp),%d0
	move.b (%a0,%d0.l),-2(%fp)
	clr.b -1(%fp)
	pea .LC4
	lea say_error,%a2
	jsr (%a2)
	pea -5(%fp)
	jsr (%a2)
	pea .LC5
	jsr (%a2)
	pea 4.w
	jsr end_run
	.size	__rt_outside, .-__rt_outside
	.section	.rodata.str1.1
.LC6:
	.string	"--state"
.LC7:
	.string	"--keys"
.LC8:
	.string	"-"
.LC9:
	.string	"--steps"
.LC10:
	.string	"--dump"
.LC11:
	.string	"zedmorph-run: the program ran into the runtime's start-up\n"
.LC12:
	.string	"zedmorph-run: an option lacks its value\n"
.LC13:
	.string	"zedmorph-run: cannot open the key script\n"
.LC14:
	.string	"zedmorph-run: cannot read the key script\n"
.LC15:
	.string	"zedmorph-run: the key script is longer than 256 KB\n"
.LC16:
	.string	"zedmorph-run: --steps takes a positive number\n"
.LC17:
	.string	"--pbm"
.LC18:
	.string	"zedmorph-run: at most 16 --dump\n"
.LC19:
	.string	"zedmorph-run: --dump takes ADDR:LEN in hexadecimal\n"
.LC20:
	.string	"zedmorph-run: unknown option\n"
	.text
	.align	2
	.globl	__rt_start
	.type	__rt_start, @function
__rt_start:
	link.w %fp,#-32
	movem.l #16188,-(%sp)
	move.l 8(%fp),%a5
	move.l (%a5)+,%d6
	tst.l (started.0)
	jne .L179
	moveq #1,%d0
	move.l %d0,(started.0)
	jsr ti85_reset
	move.w __rt_program_addr,%d0
	move.w %d0,%d1
	lsr.w #8,%d1
	tst.w __rt_turbo.l
	jne .L180
	move.l __rt_window,%a1
	move.b %d0,7228(%a1)
	lea (7229,%a1),%a0
.L99:
	move.b %d1,(%a0)
	moveq #1,%d0
	move.l #10000000,%a2
	cmp.l %d6,%d0
	jge .L142
	moveq #1,%d5
	moveq #0,%d4
	moveq #-28,%d7
	add.l %fp,%d7
	lea parse_hex,%a3
.L138:
	move.l %d5,%d0
	add.l %d5,%d0
	add.l %d0,%d0
	move.l (%a5,%d0.l),-32(%fp)
	move.l %d5,%d1
	addq.l #1,%d1
	cmp.l %d1,%d6
	jle .L181
	move.l 4(%a5,%d0.l),%a4
	move.l -32(%fp),%a1
	move.b (%a1),%d3
	jeq .L182
	move.b %d3,%d0
	move.l -32(%fp),%a1
	moveq #45,%d2
	lea .LC6,%a0
.L105:
	cmp.b %d2,%d0
	jne .L108
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d2
	tst.b %d0
	jne .L105
	tst.b %d2
	jne .L108
	moveq #1,%d0
	move.l %d0,want_state
	move.l %d1,%d5
	cmp.l %d6,%d5
	jlt .L138
.L100:
	moveq #1,%d0
	move.l %d0,model_writes_errors
	move.l %d4,-(%sp)
	pea key_script
	jsr ti85_set_keys
	addq.l #8,%sp
	tst.l %d0
	jeq .L139
.L187:
	moveq #8,%d0
	not.b %d0
	moveq #5,%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
.L139:
	clr.l model_writes_errors
	move.l #on_alarm,-20(%fp)
	clr.l -16(%fp)
	clr.l -12(%fp)
	clr.l -8(%fp)
	clr.l -4(%fp)
	moveq #81,%d0
	not.b %d0
	moveq #14,%d1
	moveq #-20,%d2
	add.l %fp,%d2
	moveq #0,%d3
	moveq #8,%d4
#APP
| 31 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	lea on_fault,%a0
	move.l %a0,-20(%fp)
	clr.l -16(%fp)
	clr.l -12(%fp)
	clr.l -8(%fp)
	clr.l -4(%fp)
	moveq #81,%d0
	not.b %d0
	moveq #4,%d1
#APP
| 31 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l %a0,-20(%fp)
	clr.l -16(%fp)
	clr.l -12(%fp)
	clr.l -8(%fp)
	clr.l -4(%fp)
	moveq #81,%d0
	not.b %d0
	moveq #7,%d1
#APP
| 31 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l %a0,-20(%fp)
	clr.l -16(%fp)
	clr.l -12(%fp)
	clr.l -8(%fp)
	clr.l -4(%fp)
	moveq #81,%d0
	not.b %d0
	moveq #11,%d1
#APP
| 31 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	moveq #0,%d1
.L141:
	addq.l #1,%d1
	cmp.l #1000000,%a2
	jcs .L175
	add.l #-1000000,%a2
	cmp.w #0,%a2
	jne .L141
.L175:
	moveq #27,%d0
	moveq #0,%d2
	moveq #0,%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	movem.l -72(%fp),#15612
	unlk %fp
	rts
.L182:
	cmp.w #0,%a4
	jeq .L103
.L110:
	pea .LC20
	jsr usage
.L108:
	cmp.w #0,%a4
	jeq .L103
	move.b %d3,%d0
	move.l -32(%fp),%a1
	moveq #45,%d1
	lea .LC7,%a0
.L111:
	cmp.b %d0,%d1
	jne .L145
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L111
	tst.b %d1
	jne .L145
	move.b (%a4),%d0
	jeq .L116
	move.l %a4,%a1
	moveq #45,%d1
	lea .LC8,%a0
.L115:
	cmp.b %d1,%d0
	jne .L116
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L115
	tst.b %d1
	jne .L116
	sub.l %a0,%a0
.L119:
	moveq #0,%d4
.L122:
	moveq #3,%d0
	move.l %a0,%d1
	move.l %d4,%d2
	add.l #key_script,%d2
	moveq #4,%d3
	swap %d3
	sub.l %d4,%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	tst.l %d0
	jlt .L183
	jeq .L121
	add.l %d0,%d4
	cmp.l #262144,%d4
	jne .L122
	pea .LC15
	jsr usage
.L181:
	move.l -32(%fp),%a0
	move.b (%a0),%d3
	jeq .L103
	sub.l %a4,%a4
	move.b %d3,%d0
	move.l -32(%fp),%a1
	moveq #45,%d2
	lea .LC6,%a0
	jra .L105
.L145:
	move.b %d3,%d0
	move.l -32(%fp),%a1
	moveq #45,%d1
	lea .LC9,%a0
.L114:
	cmp.b %d1,%d0
	jne .L124
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L114
.L124:
	cmp.b %d0,%d1
	jeq .L184
	move.b %d3,%d0
	move.l -32(%fp),%a1
	moveq #45,%d1
	lea .LC10,%a0
.L126:
	cmp.b %d0,%d1
	jne .L174
	addq.l #1,%a1
	addq.l #1,%a0
	move.b (%a1),%d0
	move.b (%a0),%d1
	tst.b %d0
	jne .L126
	tst.b %d1
	jne .L174
	move.l %a4,-28(%fp)
	move.l dump_count,%d2
	moveq #16,%d0
	cmp.l %d2,%d0
	jeq .L185
	pea -24(%fp)
	move.l %d7,-(%sp)
	jsr (%a3)
	addq.l #8,%sp
	tst.l %d0
	jeq .L135
	move.l -28(%fp),%d0
	move.l %d0,%a0
	cmp.b #58,(%a0)
	jne .L135
	addq.l #1,%d0
	move.l %d0,-28(%fp)
	pea -20(%fp)
	move.l %d7,-(%sp)
	jsr (%a3)
	addq.l #8,%sp
	tst.l %d0
	jeq .L135
	move.l -28(%fp),%a0
	tst.b (%a0)
	jne .L135
	move.l %d2,%d0
	add.l %d2,%d0
	add.l %d0,%d0
	moveq #0,%d1
	move.w -22(%fp),%d1
	swap %d1
	clr.w %d1
	move.w -18(%fp),%d1
	lea dumps,%a1
	move.l %d1,(%a1,%d0.l)
	addq.l #1,%d2
	move.l %d2,dump_count
.L176:
	addq.l #2,%d5
.L186:
	cmp.l %d6,%d5
	jlt .L138
	jra .L100
.L121:
	cmp.w #0,%a0
	jeq .L176
	moveq #6,%d0
	moveq #0,%d2
	moveq #0,%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	addq.l #2,%d5
	jra .L186
.L116:
	moveq #5,%d0
	move.l %a4,%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l %d0,%a0
	tst.l %d0
	jge .L119
	pea .LC13
	jsr usage
.L184:
	move.b (%a4),%d0
	jeq .L127
	sub.l %a2,%a2
.L128:
	move.b %d0,%d1
	add.b #-48,%d1
	cmp.b #9,%d1
	jhi .L127
	cmp.l #400000000,%a2
	jhi .L127
	move.l %a2,%d1
	add.l %a2,%d1
	add.l %d1,%d1
	add.l %d1,%a2
	add.l %a2,%a2
	ext.w %d0
	lea -48(%a2,%d0.w),%a2
	addq.l #1,%a4
	move.b (%a4),%d0
	jne .L128
	cmp.w #0,%a2
	jne .L176
.L127:
	pea .LC16
	jsr usage
.L174:
	move.l #.LC17,%d0
.L132:
	move.l %d0,%a0
	addq.l #1,%d0
	cmp.b (%a0),%d3
	jne .L110
	addq.l #1,-32(%fp)
	move.l -32(%fp),%a1
	move.b (%a1),%d3
	jne .L132
	tst.b 1(%a0)
	jne .L110
	move.l %a4,pbm_name
	addq.l #2,%d5
	cmp.l %d6,%d5
	jlt .L138
	jra .L100
.L180:
	move.l __rt_window,%a0
	move.b %d0,-29636(%a0)
	lea (-29635,%a0),%a0
	jra .L99
.L183:
	pea .LC14
	jsr usage
.L142:
	moveq #0,%d4
	moveq #1,%d0
	move.l %d0,model_writes_errors
	move.l %d4,-(%sp)
	pea key_script
	jsr ti85_set_keys
	addq.l #8,%sp
	tst.l %d0
	jeq .L139
	jra .L187
.L185:
	pea .LC18
	jsr usage
.L179:
	pea .LC11
	pea 4.w
	jsr stop_run
.L103:
	pea .LC12
	jsr usage
.L135:
	pea .LC19
	jsr usage
	.size	__rt_start, .-__rt_start
	.align	2
	.globl	__rt_place
	.type	__rt_place, @function
__rt_place:
	tst.w 6(%sp)
	jge .L194
	move.l 4(%sp),%d0
	tst.w __rt_turbo.l
	jne .L195
	add.l #4096,%d0
	and.l #32767,%d0
	add.l __rt_window,%d0
	rts
.L194:
	moveq #0,%d0
	move.w __rt_rom_sink_base,%d0
	add.l #__rt_rom_sink,%d0
	rts
.L195:
	or.l #-32768,%d0
	add.l __rt_window,%d0
	rts
	.size	__rt_place, .-__rt_place
	.local	started.0
	.comm	started.0,4,2
	.section	.rodata
	.type	digits.1, @object
	.size	digits.1, 17
digits.1:
	.string	"0123456789ABCDEF"
	.type	header.2, @object
	.size	header.2, 11
header.2:
	.string	"P4\n128 64\n"
	.local	model_writes_errors
	.comm	model_writes_errors,4,2
	.globl	last_iy
	.section	.bss
	.align	2
	.type	last_iy, @object
	.size	last_iy, 2
last_iy:
	.zero	2
	.globl	last_ix
	.align	2
	.type	last_ix, @object
	.size	last_ix, 2
last_ix:
	.zero	2
	.globl	last_regs
	.align	2
	.type	last_regs, @object
	.size	last_regs, 10
last_regs:
	.zero	10
	.local	key_script
	.comm	key_script,262144,1
	.local	pbm_name
	.comm	pbm_name,4,2
	.local	want_state
	.comm	want_state,4,2
	.local	dump_count
	.comm	dump_count,4,2
	.local	dumps
	.comm	dumps,64,4
	.section	.note.GNU-stack,"",@progbits
