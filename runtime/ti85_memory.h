* The Z80 memory of a converted program and the macros its code calls.
*
* One home for every Z80 byte: the RAM ($8000-$FFFF) is one 32 KB block,
* and the program's own code and data lie inside it, from Z80 address $9000
* (the label _comment) on. So a label, a constant address (the a0-relative
* forms) and a pair used as a pointer (__ADDR) reach the same 68000 byte:
*   label x        68000 address RA_x; the Z80 value x = RA_x - __z80base
*   _comment-$9000+x+k  = RA_x + k
*   without turbo  a0 = the byte of Z80 $F000; Z80 z is at
*                  a0 + ((z-$7000)&$7FFF): $F000-$FFFF first, then $8000-$EFFF
*   with turbo     a0 = just past Z80 $FFFF; Z80 z is at a0 + z - $10000
* The flag word is at (a0): without turbo it is the Z80 bytes $F000-$F001;
* with turbo it lies past the RAM. Z80 addresses below $8000 (the ROM) have
* no image: a pointer (__ADDR) or a constant address below $8000 leads to
* __rt_rom_sink, bytes that read 0 (cleared again at every such use, so that
* a write to the ROM is lost), and each use is counted for the end report.
*
* A shell program (one that reads PROGRAM_ADDR) is placed as the shell
* places it: the converter defines __SHELL_ORIGIN, the origin its own
* assembler gave the program (.org), before including this file. Its labels
* then hold origin + distance from the program's start, and PROGRAM_ADDR
* holds $9000 - origin, so that label + (PROGRAM_ADDR) is the label's byte.

        IFDEF   __SHELL_ORIGIN
__z80base EQU   _comment-(__SHELL_ORIGIN)
        ELSE
__z80base EQU   _comment-$9000
        ENDC

        XDEF    __rt_window,__rt_turbo,__rt_exact_stack,__rt_z80_return
        XDEF    __rt_scratch,__entry,__rt_program_addr,__rt_rom_sink,__rt_rom_sink_base
        XDEF    __rt_rom_sink_end

* What the start-up (in the library) needs to know of this program.
__rt_window:
        IFNE    __TURBO
        dc.l    __rt_flag_word
        ELSE
        dc.l    __rt_ram_f000
        ENDC
__rt_turbo:
        dc.w    __TURBO
        IFDEF   EXACT_STACK
__rt_exact_stack:
        dc.w    1
__rt_z80_return:
        dc.w    ___byebye-__z80base
        ELSE
__rt_exact_stack:
        dc.w    0
__rt_z80_return:
        dc.w    0
        ENDC
* a1 points here: the scratch word, then the shadow registers that exx and
* ex af,af' exchange: BC', DE', HL', and A'F' (A' in the high byte).
__rt_scratch:
        dc.w    0,0,0,0,0
__rt_half_sp:
        dc.b    0
        EVEN
* The word the runtime puts at PROGRAM_ADDR: where the shell loaded the
* program, or 0 for a program whose labels are absolute.
__rt_program_addr:
        IFDEF   __SHELL_ORIGIN
        dc.w    $9000-(__SHELL_ORIGIN)
        ELSE
        dc.w    0
        ENDC

* Where pointers into the ROM lead: a pointer is put __rt_rom_sink_base
* bytes in, so that an index displacement (-128..127) and a pair stepped a
* few hundred bytes on stay inside.
__RT_ROM_SINK_SIZE EQU 1024
__RT_ROM_SINK_BASE EQU 256
__rt_rom_sink_base:
        dc.w    __RT_ROM_SINK_BASE
__rt_rom_sink:
        ds.b    __RT_ROM_SINK_SIZE
* A jump into the ROM (jp (hl) with HL below $8000) lands in the sink,
* whose zeros run as harmless instructions up to here: the run stops, and
* the runtime finds the jump's place in d0 (the output for gas sets it
* before every jump through a register).
__rt_rom_sink_end:
        illegal

* A use of the ROM as memory at the caller's place (its return address):
* counted by the model, and the sink cleared. Every register and the
* condition codes are kept.
__rt_rom_use:
        move.w  sr,-(sp)
        movem.l d0-d1/a0-a1,-(sp)
        move.l  18(sp),-(sp)
        jsr     ti85_rom_use
        addq.l  #4,sp
        lea     __rt_rom_sink,a0
        move.w  #__RT_ROM_SINK_SIZE/4-1,d0
__rt_rom_clear:
        clr.l   (a0)+
        dbra    d0,__rt_rom_clear
        movem.l (sp)+,d0-d1/a0-a1
        move.w  (sp)+,ccr
        rts

* __ADDR n: an = the 68000 address of the Z80 address in the low word of dn.
__ADDR  MACRO
        move.w  d\1,d0
        bpl.s   __ar\@
        IFEQ    __TURBO
        add.w   #$1000,d0
        and.w   #$7FFF,d0
        ENDC
        lea     0(a0,d0.w),a\1
        bra.s   __ae\@
__ar\@:
        jsr     __rt_rom_use
        lea     __rt_rom_sink+__RT_ROM_SINK_BASE,a\1
__ae\@:
        ENDM

* __LABEL x: the place RA_x, and x its Z80 address. gas pads a macro call
* to an even address, like an instruction, so the output written for gas
* spells out these lines (and those of __DW) instead of calling the macro.
__LABEL MACRO
\1      EQU     RA_\1-__z80base
RA_\1:
        ENDM

* __DW v: a Z80 word, low byte first.
__DW    MACRO
        dc.b    (\1)&$FF,((\1)>>8)&$FF
        ENDM

* ldir and lddr on BC (d2), DE (d3) and HL (d4); a3 and a4 follow DE and HL.
__LDIR  MACRO
        jsr     __rt_ldir
        ENDM

__LDDR  MACRO
        jsr     __rt_lddr
        ENDM

* rst n: a call of the restart address n in the ROM. The model answers the
* variable search at $10 ("not found": carry set, zero and sign clear, in
* the flag word and the condition codes); any other restart stops the run
* at its place.
__RST   MACRO
        move.l  #\1,d0
        jsr     __rt_restart
        ENDM

__rt_restart:
        movem.l d0-d1/a0-a1,-(sp)
        move.l  d0,-(sp)
        jsr     ti85_restart
        addq.l  #4,sp
        tst.l   d0
        movem.l (sp)+,d0-d1/a0-a1
        beq.s   __rt_restart_stops
        move.b  #$11,1(a0)
        move.w  #$11,ccr
        rts
__rt_restart_stops:
        move.l  (sp),-(sp)
        move.l  d0,-(sp)
        jsr     __rt_restart_stop

* A jump or call to a fixed address in the ROM (the output for gas): the
* run stops at its place, the return address of this call, naming the
* address.
__ROMJP MACRO
        move.l  #\1,d0
        jsr     __rt_rom_jump
        ENDM

__rt_rom_jump:
        move.l  d0,-(sp)
        jsr     __rt_rom_jump_stop

* ld a,r: a byte that changes from read to read, into A.
__RAND  MACRO
        jsr     __rt_rand
        ENDM

* inc sp and dec sp: the stack holds words, so every second step of one
* direction moves it by a word (two inc sp drop a pushed word).
__INCSTACK MACRO
        not.b   __rt_half_sp
        bne.s   __i\@
        addq.l  #2,sp
__i\@:
        ENDM

__DECSTACK MACRO
        not.b   __rt_half_sp
        beq.s   __d\@
        subq.l  #2,sp
__d\@:
        ENDM

* With exs: calls push the Z80 address of the return place as one word.
__JSR   MACRO
        move.w  #__r\@-__z80base,-(sp)
        jmp     \1
__r\@:
        ENDM

__RTS   MACRO
        moveq   #0,d0
        move.w  (sp)+,d0
        add.l   #__z80base,d0
        move.l  d0,-(sp)
        rts
        ENDM

* The RAM below the program: Z80 $F000-$FFFF (without turbo) and
* $8000-$8FFF (the system's variables, TEXT_MEM, PROGRAM_ADDR...).
        IFEQ    __TURBO
__rt_ram_f000:
        ds.b    $1000
        ENDC
__rt_ram_8000:
        ds.b    $1000
_comment:

* __END, after program_end: the rest of the RAM up to Z80 $EFFF (a program
* longer than $6000 bytes of 68000 code and data does not fit: gas then
* reports a negative ds.b here), then with turbo $F000-$FFFF and the flag word.
__END   MACRO
        ds.b    $6000-(*-_comment)
        IFNE    __TURBO
__rt_ram_f000:
        ds.b    $1000
__rt_flag_word:
        ds.w    1
        ENDC
        illegal                 ; a jump into the RAM ends here, not in the library
* The negative ds.b above is only a warning to gas. A byte that must hold
* the program's size when that passes $6000 makes it an error that names
* the size: "value N out of range". The value is defined after its use, so
* that gas checks it once every branch has its length.
        dc.b    __rt_size_over,0
__rt_size_over EQU (program_end-_comment)*(((program_end-_comment)>$6000)&1)
        ENDM
