| Generated from runtime/linux/ti85_rom_host.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_rom_host.c"
	.text
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	" time"
.LC1:
	.string	" times"
.LC2:
	.string	", the first here: reads gave 0, writes were ignored\n"
.LC3:
	.string	": reads gave 0, writes were ignored\n"
.LC4:
	.string	"the program used the ROM ($0000-$7FFF) as memory "
	.text
	.align	2
	.globl	write_rom_report
	.type	write_rom_report, @function
write_rom_report:
	link.w %fp,#-16
	movem.l #8240,-(%sp)
	pea -16(%fp)
	jsr ti85_rom_use_count
	move.l %d0,%d2
	addq.l #4,%sp
	jne .L16
	movem.l -28(%fp),#3076
	unlk %fp
	rts
.L16:
	lea (-12,%fp),%a3
	move.l %a3,-(%sp)
	move.l %d0,-(%sp)
	jsr ti85_decimal
	clr.b -12(%fp,%d0.l)
	jsr say_name
	move.l -16(%fp),%d0
	addq.l #8,%sp
	jne .L17
	pea .LC4
	lea say_error,%a2
	jsr (%a2)
	move.l %a3,-(%sp)
	jsr (%a2)
	addq.l #8,%sp
	move.l #.LC1,%d0
	subq.l #1,%d2
	jeq .L18
.L4:
	move.l %d0,-(%sp)
	jsr (%a2)
	addq.l #4,%sp
	tst.l -16(%fp)
	jeq .L7
	move.l #.LC2,%d0
	move.l %d0,-(%sp)
	jsr (%a2)
	addq.l #4,%sp
.L19:
	movem.l -28(%fp),#3076
	unlk %fp
	rts
.L7:
	move.l #.LC3,%d0
	move.l %d0,-(%sp)
	jsr (%a2)
	addq.l #4,%sp
	jra .L19
.L18:
	move.l #.LC0,%d0
	jra .L4
.L17:
	move.l %d0,-(%sp)
	jsr say_place
	addq.l #4,%sp
	pea .LC4
	lea say_error,%a2
	jsr (%a2)
	move.l %a3,-(%sp)
	jsr (%a2)
	addq.l #8,%sp
	move.l #.LC1,%d0
	subq.l #1,%d2
	jne .L4
	jra .L18
	.size	write_rom_report, .-write_rom_report
	.section	.rodata.str1.1
.LC5:
	.string	"stopped: rst "
.LC6:
	.string	" calls a ROM routine that is not modelled\n"
	.text
	.align	2
	.globl	__rt_restart_stop
	.type	__rt_restart_stop, @function
__rt_restart_stop:
	link.w %fp,#-4
	move.l %a2,-(%sp)
	move.l %d2,-(%sp)
	move.l 8(%fp),%d0
	move.l #607137792,-4(%fp)
	lea (digits.0),%a0
	move.l %d0,%d1
	lsr.l #4,%d1
	moveq #15,%d2
	and.l %d2,%d1
	move.b (%a0,%d1.l),-3(%fp)
	and.l %d2,%d0
	move.b (%a0,%d0.l),-2(%fp)
	jsr say_name
	move.l 12(%fp),-(%sp)
	jsr say_place
	pea .LC5
	lea say_error,%a2
	jsr (%a2)
	pea -4(%fp)
	jsr (%a2)
	pea .LC6
	pea 4.w
	jsr stop_run
	.size	__rt_restart_stop, .-__rt_restart_stop
	.section	.rodata.str1.1
.LC7:
	.string	"stopped: the program jumped into the ROM at $"
.LC8:
	.string	"\n"
	.text
	.align	2
	.globl	__rt_rom_jump_stop
	.type	__rt_rom_jump_stop, @function
__rt_rom_jump_stop:
	jsr say_name
	move.l 8(%sp),-(%sp)
	jsr say_place
	pea .LC7
	jsr say_error
	move.w 14(%sp),-(%sp)
	clr.w -(%sp)
	jsr say_hex4
	pea .LC8
	pea 4.w
	jsr stop_run
	.size	__rt_rom_jump_stop, .-__rt_rom_jump_stop
	.section	.rodata
	.type	digits.0, @object
	.size	digits.0, 17
digits.0:
	.string	"0123456789ABCDEF"
	.section	.note.GNU-stack,"",@progbits
