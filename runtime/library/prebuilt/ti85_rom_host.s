| Generated from runtime/library/ti85_rom_host.c by runtime/regenerate-prebuilt: do not edit.
#NO_APP
	.file	"ti85_rom_host.c"
	.text
	.align	2
	.type	say, @function
say:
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
	.size	say, .-say
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	" time"
.LC1:
	.string	" times"
.LC2:
	.string	": reads gave 0, writes were ignored\n"
.LC3:
	.string	", the first here: reads gave 0, writes were ignored\n"
.LC4:
	.string	"zedmorph-run: "
.LC5:
	.string	"the program used the ROM ($0000-$7FFF) as memory "
	.text
	.align	2
	.globl	write_rom_report
	.type	write_rom_report, @function
write_rom_report:
	link.w %fp,#-16
	movem.l #14368,-(%sp)
	pea -16(%fp)
	jsr ti85_rom_use_count
	move.l %d0,%d4
	addq.l #4,%sp
	jne .L33
	movem.l -32(%fp),#1052
	unlk %fp
	rts
.L33:
	lea (-12,%fp),%a2
	move.l %a2,-(%sp)
	move.l %d0,-(%sp)
	jsr ti85_decimal
	clr.b -12(%fp,%d0.l)
	move.l -16(%fp),%d3
	addq.l #8,%sp
	jeq .L10
	move.l %d3,-(%sp)
	jsr say_place
	addq.l #4,%sp
	lea .LC5+1,%a0
	moveq #0,%d3
.L13:
	addq.l #1,%d3
	tst.b (%a0)+
	jne .L13
	moveq #4,%d0
	moveq #2,%d1
	move.l #.LC5,%d2
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	tst.b -12(%fp)
	jeq .L20
	lea (-11,%fp),%a0
	moveq #0,%d3
.L15:
	addq.l #1,%d3
	tst.b (%a0)+
	jne .L15
	moveq #4,%d0
	moveq #2,%d1
	move.l %a2,%d2
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	lea .LC1,%a0
	subq.l #1,%d4
	jeq .L34
.L16:
	moveq #0,%d3
.L17:
	addq.l #1,%d3
	tst.b (%a0,%d3.l)
	jne .L17
	moveq #4,%d0
	moveq #2,%d1
	move.l %a0,%d2
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	tst.l -16(%fp)
	jne .L22
	lea .LC2,%a0
	moveq #0,%d3
.L19:
	addq.l #1,%d3
	tst.b (%a0,%d3.l)
	jne .L19
	moveq #4,%d0
	moveq #2,%d1
	move.l %a0,%d2
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	movem.l -32(%fp),#1052
	unlk %fp
	rts
.L22:
	lea .LC3,%a0
	moveq #0,%d3
	jra .L19
.L10:
	lea .LC4+1,%a0
.L12:
	addq.l #1,%d3
	tst.b (%a0)+
	jne .L12
	moveq #4,%d0
	moveq #2,%d1
	move.l #.LC4,%d2
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	lea .LC5+1,%a0
	moveq #0,%d3
	jra .L13
.L34:
	lea .LC0,%a0
	moveq #0,%d3
	jra .L17
.L20:
	moveq #0,%d3
	moveq #4,%d0
	moveq #2,%d1
	move.l %a2,%d2
#APP
| 20 "library/linux_syscalls.h" 1
	trap #0
| 0 "" 2
#NO_APP
	lea .LC1,%a0
	subq.l #1,%d4
	jne .L16
	jra .L34
	.size	write_rom_report, .-write_rom_report
	.section	.rodata.str1.1
.LC6:
	.string	"stopped: rst "
.LC7:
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
	move.l 12(%fp),-(%sp)
	jsr say_place
	pea .LC6
	lea say,%a2
	jsr (%a2)
	pea -4(%fp)
	jsr (%a2)
	pea .LC7
	jsr (%a2)
	pea 4.w
	jsr end_run
	.size	__rt_restart_stop, .-__rt_restart_stop
	.section	.rodata
	.type	digits.0, @object
	.size	digits.0, 17
digits.0:
	.string	"0123456789ABCDEF"
	.section	.note.GNU-stack,"",@progbits
