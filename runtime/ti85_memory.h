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
* with turbo it lies past the RAM. Z80 addresses below $8000 (the ROM) are
* not modelled: the a0-relative forms fold them onto the RAM, and __ADDR
* stops the run.

__z80base EQU   _comment-$9000

        XDEF    __rt_window,__rt_turbo,__rt_exact_stack,__rt_z80_return
        XDEF    __rt_scratch,__entry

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

* __ADDR met a Z80 address below $8000 (in d0); its call leaves the place
* in the program on the stack, for the message.
__rt_rom_pointer:
        move.l  d0,-(sp)
        jsr     __rt_outside

* __ADDR n: an = the 68000 address of the Z80 address in the low word of dn.
__ADDR  MACRO
        move.w  d\1,d0
        bmi.s   __a\@
        jsr     __rt_rom_pointer
__a\@:
        IFEQ    __TURBO
        add.w   #$1000,d0
        and.w   #$7FFF,d0
        ENDC
        lea     0(a0,d0.w),a\1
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

* rst n: a call of the restart address n in the ROM, which is not modelled:
* the run stops there, as at a pointer into the ROM.
__RST   MACRO
        move.l  #\1,-(sp)
        jsr     __rt_restart
        ENDM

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
