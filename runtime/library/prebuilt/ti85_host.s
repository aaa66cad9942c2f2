| Generated from runtime/linux/ti85_host.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_host.c"
	.text
	.align	2
	.type	say_interrupted_place.isra.0, @function
say_interrupted_place.isra.0:
	move.l 4(%sp),-(%sp)
	jsr say_place_of_instruction
	addq.l #4,%sp
	tst.l %d0
	jne .L1
	move.l last_call_place,%d0
	jne .L8
.L1:
	rts
.L8:
	move.l %d0,4(%sp)
	jra say_place
	.size	say_interrupted_place.isra.0, .-say_interrupted_place.isra.0
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"\n"
	.text
	.align	2
	.globl	ti85_write
	.type	ti85_write, @function
ti85_write:
	movem.l #12320,-(%sp)
	move.l 16(%sp),%a2
	move.l 20(%sp),%d2
	tst.l model_writes_errors
	jne .L22
	tst.l output_failed
	jeq .L23
.L9:
	movem.l (%sp)+,#1036
	rts
.L23:
	move.l %d2,-(%sp)
	move.l %a2,-(%sp)
	pea 1.w
	jsr write_all
	lea (12,%sp),%sp
	tst.l %d0
	jne .L9
	moveq #1,%d0
	move.l %d0,output_failed
	movem.l (%sp)+,#1036
	rts
.L22:
	move.l model_line_started,%d0
	tst.l %d2
	jeq .L11
	move.l %d2,%d3
	subq.l #1,%d3
	cmp.b #10,(%a2,%d3.l)
	jne .L11
	tst.l %d0
	jeq .L24
	clr.l model_line_started
	move.l %d3,-(%sp)
	move.l %a2,-(%sp)
	jsr say_input_text
	addq.l #8,%sp
	move.l #.LC0,16(%sp)
	movem.l (%sp)+,#1036
	jra say_error
.L11:
	tst.l %d0
	jeq .L25
	moveq #1,%d0
	move.l %d0,model_line_started
	move.l %d2,20(%sp)
	move.l %a2,16(%sp)
	movem.l (%sp)+,#1036
	jra say_input_text
.L25:
	jsr say_name
	moveq #1,%d0
	move.l %d0,model_line_started
	move.l %d2,20(%sp)
	move.l %a2,16(%sp)
	movem.l (%sp)+,#1036
	jra say_input_text
.L24:
	jsr say_name
	clr.l model_line_started
	move.l %d3,-(%sp)
	move.l %a2,-(%sp)
	jsr say_input_text
	addq.l #8,%sp
	move.l #.LC0,16(%sp)
	movem.l (%sp)+,#1036
	jra say_error
	.size	ti85_write, .-ti85_write
	.align	2
	.globl	ti85_host_byte
	.type	ti85_host_byte, @function
ti85_host_byte:
	move.l 4(%sp),%d0
	tst.w %d0
	jge .L32
	tst.w __rt_turbo.l
	jne .L33
	add.l #4096,%d0
	and.l #32767,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.l %a0,%d0
	rts
.L32:
	moveq #0,%d0
	move.w __rt_rom_sink_base,%d0
	move.l %d0,%a0
	add.l #__rt_rom_sink,%a0
	move.l %a0,%d0
	rts
.L33:
	or.l #-32768,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.l %a0,%d0
	rts
	.size	ti85_host_byte, .-ti85_host_byte
	.align	2
	.globl	ti85_peek
	.type	ti85_peek, @function
ti85_peek:
	move.l 4(%sp),%d0
	tst.w %d0
	jlt .L41
	clr.l -(%sp)
	jsr ti85_rom_use
	addq.l #4,%sp
	clr.b %d0
	rts
.L41:
	tst.w __rt_turbo.l
	jne .L42
	add.l #4096,%d0
	and.l #32767,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.b (%a0),%d0
.L43:
	rts
.L42:
	or.l #-32768,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.b (%a0),%d0
	jra .L43
	.size	ti85_peek, .-ti85_peek
	.align	2
	.globl	ti85_poke
	.type	ti85_poke, @function
ti85_poke:
	move.l 4(%sp),%d0
	move.l 8(%sp),%d1
	tst.w %d0
	jge .L45
	tst.w __rt_turbo.l
	jne .L52
	add.l #4096,%d0
	and.l #32767,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.b %d1,(%a0)
	rts
.L45:
	clr.l 4(%sp)
	jra ti85_rom_use
.L52:
	or.l #-32768,%d0
	move.l __rt_window,%a0
	add.l %d0,%a0
	move.b %d1,(%a0)
	rts
	.size	ti85_poke, .-ti85_poke
	.section	.rodata.str1.1
.LC1:
	.string	"cannot write the PBM image "
.LC2:
	.string	"the screens or the image could not be written\n"
	.text
	.align	2
	.globl	end_run
	.type	end_run, @function
end_run:
	lea (-92,%sp),%sp
	movem.l #16188,-(%sp)
	move.l (ending.2),%d4
	jeq .L54
	moveq #8,%d0
	not.b %d0
	move.l 136(%sp),%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
.L55:
	jra .L55
.L54:
	moveq #1,%d0
	move.l %d0,(ending.2)
	moveq #27,%d0
	moveq #0,%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	jsr write_rom_report
	jsr ti85_write_screens
	move.l run+76,%a3
	cmp.w #0,%a3
	jeq .L96
	moveq #5,%d0
	move.l %a3,%d1
	move.l #2625,%d2
	move.l #420,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l %d0,%d5
	jmi .L57
	moveq #56,%d6
	add.l %sp,%d6
	moveq #108,%d0
	move.l %d5,%d1
	move.l %d6,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	tst.l %d0
	jlt .L58
	move.w 64(%sp),%d0
	and.w #-4096,%d0
	cmp.w #-32768,%d0
	jeq .L99
.L58:
	sub.l %a0,%a0
.L64:
	moveq #6,%d0
	move.l %d5,%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	tst.l %d0
	jlt .L57
	cmp.w #0,%a0
	jeq .L57
.L96:
	lea say_name,%a5
	lea say_error,%a4
	tst.l run+72
	jne .L100
.L69:
	tst.l run+68
	jle .L74
	lea run+4,%a2
	lea ti85_write_memory,%a3
.L70:
	moveq #0,%d0
	move.w 2(%a2),%d0
	move.l %d0,-(%sp)
	move.w (%a2),%d0
	move.l %d0,-(%sp)
	jsr (%a3)
	addq.l #1,%d4
	addq.l #4,%a2
	addq.l #8,%sp
	cmp.l run+68.l,%d4
	jlt .L70
.L74:
	tst.l output_failed
	jeq .L72
	tst.l 136(%sp)
	jne .L72
	jsr (%a5)
	pea .LC2
	jsr (%a4)
	addq.l #4,%sp
	moveq #7,%d0
	move.l %d0,136(%sp)
.L72:
	moveq #8,%d0
	not.b %d0
	move.l 136(%sp),%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
.L75:
	jra .L75
.L100:
	moveq #0,%d0
	move.w last_iy,%d0
	move.l %d0,-(%sp)
	move.w last_ix,%d0
	move.l %d0,-(%sp)
	pea last_regs
	jsr ti85_write_state
	lea (12,%sp),%sp
	jra .L69
.L57:
	lea say_name,%a5
	jsr (%a5)
	pea .LC1
	lea say_error,%a4
	jsr (%a4)
	addq.l #4,%sp
	moveq #0,%d0
	tst.b (%a3)
	jeq .L67
.L66:
	addq.l #1,%d0
	tst.b (%a3,%d0.l)
	jne .L66
.L67:
	move.l %d0,-(%sp)
	move.l %a3,-(%sp)
	jsr say_input_text
	pea .LC0
	jsr (%a4)
	moveq #1,%d0
	move.l %d0,output_failed
	lea (12,%sp),%sp
	tst.l run+72
	jeq .L69
	jra .L100
.L99:
	pea 10.w
	pea (header.1)
	move.l %d5,-(%sp)
	lea write_all,%a4
	jsr (%a4)
	lea (12,%sp),%sp
	tst.l %d0
	jeq .L58
	move.w __rt_turbo,%d7
	move.l __rt_window,%a5
	lea (40,%sp),%a2
	move.w #-932,%d2
	moveq #123,%d0
	not.b %d0
	add.l %sp,%d0
	sub.w %d0,%d2
	moveq #92,%d3
	sub.w %d0,%d3
	move.l %a2,%a1
.L62:
	move.w %d2,%d1
	add.w %a1,%d1
	tst.w %d7
	jne .L101
	add.l #4096,%d1
	and.l #32767,%d1
	lea (%a5,%d1.l),%a0
.L61:
	move.b (%a0),(%a1)+
	cmp.l %d6,%a1
	jne .L62
	pea 16.w
	move.l %a2,-(%sp)
	move.l %d5,-(%sp)
	jsr (%a4)
	move.l %d0,%a0
	lea (12,%sp),%sp
	tst.l %d0
	jeq .L64
	add.w #16,%d2
	cmp.w %d2,%d3
	jeq .L64
	move.l %a2,%a1
	jra .L62
.L101:
	or.l #-32768,%d1
	lea (%a5,%d1.l),%a0
	jra .L61
	.size	end_run, .-end_run
	.align	2
	.globl	stop_run
	.type	stop_run, @function
stop_run:
	move.l 8(%sp),%a0
	tst.b (%a0)
	jeq .L103
	moveq #0,%d0
.L104:
	move.l %d0,%d1
	addq.l #1,%d0
	tst.b (%a0,%d0.l)
	jne .L104
	cmp.b #10,(%a0,%d1.l)
	jeq .L109
.L103:
	move.l %a0,-(%sp)
	jsr say_error
	addq.l #4,%sp
	move.l 4(%sp),-(%sp)
	jsr end_run
.L109:
	move.l %d1,-(%sp)
	move.l %a0,-(%sp)
	pea 2.w
	jsr write_all
	jsr say_placed_instruction
	pea .LC0
	jsr say_error
	lea (16,%sp),%sp
	move.l 4(%sp),-(%sp)
	jsr end_run
	.size	stop_run, .-stop_run
	.section	.rodata.str1.1
.LC3:
	.string	"stopped: the key script ran out while a key was waited for\n"
	.text
	.align	2
	.globl	ti85_end_run
	.type	ti85_end_run, @function
ti85_end_run:
	moveq #1,%d0
	cmp.l 4(%sp),%d0
	jeq .L114
	clr.l -(%sp)
	jsr end_run
.L114:
	jsr say_name
	move.l last_call_place,-(%sp)
	jsr say_place
	pea .LC3
	pea 2.w
	jsr stop_run
	.size	ti85_end_run, .-ti85_end_run
	.section	.rodata.str1.1
.LC4:
	.string	"stopped: "
.LC5:
	.string	"the program jumped into the ROM\n"
.LC6:
	.string	"the stack overflowed (more than 256 KB of calls and pushes that were not undone)\n"
.LC7:
	.string	"the program reached outside the modelled memory (bus error, segmentation fault or illegal instruction)\n"
	.text
	.align	2
	.type	on_fault, @function
on_fault:
	move.l %a2,-(%sp)
	move.l 16(%sp),%a2
	jsr say_name
	move.l 26(%a2),%d0
	cmp.l #__rt_rom_sink,%d0
	jcs .L116
	cmp.l #__rt_rom_sink_end,%d0
	jls .L120
.L116:
	move.l %d0,-(%sp)
	jsr (say_interrupted_place.isra.0)
	pea .LC4
	jsr say_error
	move.l stack_floor,%d0
	add.l #4096,%d0
	addq.l #8,%sp
	cmp.l 4(%a2),%d0
	jls .L117
	pea .LC6
	pea 6.w
	jsr stop_run
.L117:
	pea .LC7
	pea 4.w
	jsr stop_run
.L120:
	move.l 8(%a2),-(%sp)
	jsr say_place_of_instruction
	pea .LC4
	jsr say_error
	pea .LC5
	pea 4.w
	jsr stop_run
	.size	on_fault, .-on_fault
	.section	.rodata.str1.1
.LC8:
	.string	"the step limit was reached (the program did not end)\n"
	.text
	.align	2
	.type	on_alarm, @function
on_alarm:
	jsr say_name
	move.l 12(%sp),%a0
	move.l 26(%a0),-(%sp)
	jsr (say_interrupted_place.isra.0)
	pea .LC4
	jsr say_error
	pea .LC8
	pea 3.w
	jsr stop_run
	.size	on_alarm, .-on_alarm
	.section	.rodata.str1.1
.LC9:
	.string	"zedmorph-run: stopped: the program ran into the runtime's start-up\n"
	.text
	.align	2
	.globl	__rt_start
	.type	__rt_start, @function
__rt_start:
	lea (-28,%sp),%sp
	movem.l #15408,-(%sp)
	move.l 56(%sp),%a2
	clr.l 24(%sp)
	clr.l 28(%sp)
	move.l (started.0),%d5
	jne .L141
	moveq #1,%d0
	move.l %d0,(started.0)
	moveq #75,%d0
	moveq #4,%d1
	moveq #24,%d2
	add.l %sp,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	jsr ti85_reset
	move.l __rt_window,%a0
	tst.w __rt_turbo.l
	jne .L142
	move.b __rt_program_addr+1,7228(%a0)
	move.w __rt_program_addr,%d0
	lsr.w #8,%d0
	lea (7229,%a0),%a0
	move.b %d0,(%a0)
	lea run,%a3
	move.l #10000000,run
	move.l #key_script,run+80
	move.l %a3,-(%sp)
	pea 4(%a2)
	move.l (%a2),-(%sp)
	jsr read_command_line
	moveq #1,%d0
	move.l %d0,model_writes_errors
	move.l run+84,-(%sp)
	pea key_script
	jsr ti85_set_keys
	lea (20,%sp),%sp
	tst.l %d0
	jne .L143
.L127:
	clr.l model_writes_errors
	move.l #signal_stack,32(%sp)
	clr.l 36(%sp)
	move.l #65536,40(%sp)
	add.l #-262144,%a2
	move.l %a2,%d1
	and.w #61440,%d1
	move.l %d1,stack_floor
	moveq #125,%d0
	add.l #-4096,%d1
	move.l #4096,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	moveq #69,%d0
	not.b %d0
	moveq #32,%d1
	add.l %sp,%d1
	moveq #0,%d2
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	moveq #1,%d0
	move.l %d0,32(%sp)
	clr.l 36(%sp)
	clr.l 40(%sp)
	clr.l 44(%sp)
	clr.l 48(%sp)
	moveq #81,%d0
	not.b %d0
	moveq #13,%d1
	moveq #32,%d2
	add.l %sp,%d2
	moveq #8,%d4
#APP
| 61 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l #on_alarm,32(%sp)
	move.l #134217728,36(%sp)
	clr.l 40(%sp)
	clr.l 44(%sp)
	clr.l 48(%sp)
	moveq #81,%d0
	not.b %d0
	moveq #14,%d1
#APP
| 61 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	lea on_fault,%a0
	move.l %a0,32(%sp)
	move.l #134217728,36(%sp)
	clr.l 40(%sp)
	clr.l 44(%sp)
	clr.l 48(%sp)
	moveq #81,%d0
	not.b %d0
	moveq #4,%d1
#APP
| 61 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l %a0,32(%sp)
	move.l #134217728,36(%sp)
	clr.l 40(%sp)
	clr.l 44(%sp)
	clr.l 48(%sp)
	moveq #81,%d0
	not.b %d0
	moveq #7,%d1
#APP
| 61 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l %a0,32(%sp)
	move.l #134217728,36(%sp)
	clr.l 40(%sp)
	clr.l 44(%sp)
	clr.l 48(%sp)
	moveq #81,%d0
	not.b %d0
	moveq #11,%d1
#APP
| 61 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	move.l (%a3),%d0
	jeq .L128
	moveq #0,%d1
.L130:
	addq.l #1,%d1
	cmp.l #1000000,%d0
	jcs .L138
	add.l #-1000000,%d0
	jne .L130
.L138:
	move.l %d1,%d5
.L128:
	moveq #27,%d0
	move.l %d5,%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	movem.l (%sp)+,#3132
	lea (28,%sp),%sp
	rts
.L143:
	moveq #8,%d0
	not.b %d0
	moveq #5,%d1
	moveq #0,%d2
	moveq #0,%d3
#APP
| 50 "linux/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	jra .L127
.L142:
	move.b __rt_program_addr+1,-29636(%a0)
	move.w __rt_program_addr,%d0
	lsr.w #8,%d0
	lea (-29635,%a0),%a0
	move.b %d0,(%a0)
	lea run,%a3
	move.l #10000000,run
	move.l #key_script,run+80
	move.l %a3,-(%sp)
	pea 4(%a2)
	move.l (%a2),-(%sp)
	jsr read_command_line
	moveq #1,%d0
	move.l %d0,model_writes_errors
	move.l run+84,-(%sp)
	pea key_script
	jsr ti85_set_keys
	lea (20,%sp),%sp
	tst.l %d0
	jeq .L127
	jra .L143
.L141:
	pea .LC9
	pea 4.w
	jsr stop_run
	.size	__rt_start, .-__rt_start
	.align	2
	.globl	__rt_place
	.type	__rt_place, @function
__rt_place:
	tst.w 6(%sp)
	jge .L150
	move.l 4(%sp),%d0
	tst.w __rt_turbo.l
	jne .L151
	add.l #4096,%d0
	and.l #32767,%d0
	add.l __rt_window,%d0
	rts
.L150:
	moveq #0,%d0
	move.w __rt_rom_sink_base,%d0
	add.l #__rt_rom_sink,%d0
	rts
.L151:
	or.l #-32768,%d0
	add.l __rt_window,%d0
	rts
	.size	__rt_place, .-__rt_place
	.local	started.0
	.comm	started.0,4,2
	.section	.rodata
	.type	header.1, @object
	.size	header.1, 11
header.1:
	.string	"P4\n128 64\n"
	.local	ending.2
	.comm	ending.2,4,2
	.local	model_line_started
	.comm	model_line_started,4,2
	.local	model_writes_errors
	.comm	model_writes_errors,4,2
	.globl	output_failed
	.section	.bss
	.align	2
	.type	output_failed, @object
	.size	output_failed, 4
output_failed:
	.zero	4
	.local	signal_stack
	.comm	signal_stack,65536,1
	.local	stack_floor
	.comm	stack_floor,4,2
	.local	key_script
	.comm	key_script,262144,1
	.local	run
	.comm	run,88,2
	.section	.note.GNU-stack,"",@progbits
