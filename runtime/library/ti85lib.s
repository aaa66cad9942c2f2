| The support library's entries as the converted code calls them (the Z80
| registers in their 68000 places: A in d7, BC in d2, DE in d3, HL in d4,
| the flag word at (a0)). Each entry saves every register and hands over to
| the C side, which calls the TI-85 model. The start-up is the host's
| (linux/linux_start.s on Linux).
| Standard GNU as syntax: m68k-linux-gnu-as -m68000.

        .text

| An entry under both names, ti85lib2_ without turbo and ti85lib3_ with it.
        .macro  entry number
        .globl  ti85lib2_\number, ti85lib3_\number
ti85lib2_\number:
ti85lib3_\number:
        .endm

| A system call: d0 the model's call number, which is the entry's own
| (model/ti85_system_calls.h lists them; a test checks this list against it).
        .macro  system_call number
        entry   \number
        moveq   #0x\number,%d0
        bra     call_model
        .endm

        system_call 0002                | CLEARLCD
        system_call 0003                | OTH_PAUSE
        system_call 0004                | TX_CHARPUT
        system_call 0005                | D_ZT_STR
        system_call 0006                | GET_KEY
        system_call 0009                | FIND_PIXEL
        system_call 000A                | LD_HL_MHL
        system_call 000B                | D_LM_STR
        system_call 000C                | M_CHARPUT
        system_call 000E                | D_ZM_STR
        system_call 000F                | UNPACK_HL
        system_call 0010                | CP_HL_DE
        system_call 0011                | D_HL_DECI
        system_call 0012                | OTH_EXIT (also ___byebye under exs)
        system_call 0013                | OTH_ARROW
        system_call 0014                | OTH_CLEAR
        system_call 0015                | UNPACK_HL+2
        system_call 0016                | TR_CHARPUT
        system_call 0017                | D_LT_STR
        system_call 0018                | GET_T_CUR
        system_call 0019                | SCROLL_UP
        system_call 001A                | CLEARTEXT
        system_call 001B                | BUSY_ON
        system_call 001C                | BUSY_OFF
        system_call 001D                | STORE_KEY

| C function(d0, saved): the saved registers (d1-d7, a0-a6) go to C as an
| array it may change, and come back from it.
        .macro  hand_over function
        movem.l %d1-%d7/%a0-%a6,-(%sp)
        move.l  %sp,-(%sp)
        move.l  %d0,-(%sp)
        jsr     \function
        addq.l  #8,%sp
        movem.l (%sp)+,%d1-%d7/%a0-%a6
        rts
        .endm

call_model:
        hand_over __rt_call

        entry   0001                    | halt
        hand_over __rt_halt
        entry   0007                    | out: the port in d1, the byte in d7
        hand_over __rt_port_out
        entry   0008                    | in: the port in d1, the byte read into d7
        hand_over __rt_port_in

| ldir, lddr: d0 the step
        .globl  __rt_ldir, __rt_lddr
__rt_ldir:
        moveq   #1,%d0
        bra.s   block_move
__rt_lddr:
        moveq   #-1,%d0
block_move:
        hand_over __rt_block_move

| ld a,r
        .globl  __rt_rand
__rt_rand:
        movem.l %d0-%d6/%a0-%a6,-(%sp)
        jsr     __rt_random
        move.b  %d0,%d7
        movem.l (%sp)+,%d0-%d6/%a0-%a6
        rts
