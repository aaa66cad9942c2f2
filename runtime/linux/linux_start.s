| The start-up of a converted program on 68000 Linux: the process's stack
| to the command line (__rt_start), the Z80 registers in their 68000 places
| (see library/ti85lib.s), then the program's __entry; at its end the registers go
| to __rt_finish. A calculator port starts the program its own way.
| Standard GNU as syntax: m68k-linux-gnu-as -m68000.

        .text
        .globl  _start
_start:
        move.l  %sp,-(%sp)              | argc, argv... for the command line
        jsr     __rt_start
        addq.l  #4,%sp
        move.l  __rt_window,%a0
        lea     __rt_scratch,%a1
        moveq   #0,%d2
        moveq   #0,%d3
        moveq   #0,%d4
        moveq   #0,%d5
        move.l  #0x8346,%d6             | IY: the system flag table, as the ROM keeps it
        moveq   #0,%d7
        move.l  #0x8346,-(%sp)
        jsr     __rt_place
        addq.l  #4,%sp
        move.l  %d0,%a6
        move.l  __rt_window,%a0
        tst.w   __rt_exact_stack
        beq.s   1f
        move.w  __rt_z80_return,-(%sp)  | with exs the top level returns to ___byebye
        jmp     __entry
1:      jsr     __entry
        movem.l %d1-%d7/%a0-%a6,-(%sp)  | the registers at the end, for --state
        move.l  %sp,-(%sp)
        jsr     __rt_finish
