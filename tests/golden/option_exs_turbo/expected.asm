**** This program converted from Z80 to 68K by Zedmorph 0.6
EXACT_STACK equ 1
        INCLUDE "sim-ti85.h"
**** Original Line: ; Count down from START_VALUE, one number per key press. Uses macros and
**** Original Line: ; equates of its own and the addresses of ti85.h (convert it from within
**** Original Line: ; examples/, where the include file is found).
**** Original Line: #include "ti85.h"
**** Original Line: ; ti85.h: the TI-85 system addresses that the examples need.
**** Original Line: ; The text cursor: row, then column (ld (CURSOR_ROW),hl sets both).
**** Original Line: CURSOR_ROW      = $800C
CURSOR_ROW    equ      $800C
**** Original Line: CURSOR_COL      = $800D
CURSOR_COL    equ      $800D
**** Original Line: 
**** Original Line: START_VALUE = 5
START_VALUE    equ      5
**** Original Line: #define TEXT_AT(x,y) ld hl,x*256+y \ ld (CURSOR_ROW),hl
**** Original Line: #define PRINT(text) ld hl,text \ ROM_CALL(D_ZT_STR)
**** Original Line: #define WAIT_KEY ROM_CALL(OTH_PAUSE)
**** Original Line: 
**** Original Line:         .org    0
**** Original Line: start:
        __LABEL start
**** Original Line:         ROM_CALL(CLEARLCD)
        jsr     ti85lib3@0002
**** Original Line:         TEXT_AT(0,0)
        move.w  #0*256+0+0,d4
        move.w  d4,d0
        lsr.w   #8,d0
        move.b  d4,CURSOR_ROW-$10000(a0)
        move.b  d0,1+CURSOR_ROW-$10000(a0)
**** Original Line:         PRINT(title)
        move.w  #title+0,d4
        jsr     ti85lib3@0005
**** Original Line:         ld      a,START_VALUE
        move.b  #START_VALUE,d7
**** Original Line:         ld      (counter),a
        move.b  d7,counter+0-$10000(a0)
**** Original Line: again:  call    show
        __LABEL again
        __JSR   RA_show
**** Original Line:         ld      hl,counter
        move.w  #counter+0,d4
        lea     counter+0-$10000(a0),a4
**** Original Line:         dec     (hl)
        ;__ADDR 4
        subq.b  #1,(a4)
        move.w  sr,(a0)
**** Original Line:         jr      nz,again
        bne   RA_again
**** Original Line:         WAIT_KEY
        jsr     ti85lib3@0003
**** Original Line:         ret
        __RTS
        dc.b    32
**** Original Line: 
**** Original Line: title:  .db     "Countdown",0
        __LABEL title
        dc.b    "Countdown"
        dc.b    0
**** Original Line: counter: .db    0
        __LABEL counter
        dc.b    0
**** Original Line: 
**** Original Line: show:   TEXT_AT(3,2)
        __LABEL show
        move.w  #3*256+2+0,d4
        move.w  d4,d0
        lsr.w   #8,d0
        move.b  d4,CURSOR_ROW-$10000(a0)
        move.b  d0,1+CURSOR_ROW-$10000(a0)
**** Original Line:         ld      a,(counter)
        move.b  counter+0-$10000(a0),d7
**** Original Line:         ld      l,a
        move.b  d7,d4
**** Original Line:         ld      h,0
        and.w   #$ff,d4
**** Original Line:         ROM_CALL(D_HL_DECI)
        jsr     ti85lib3@0011
**** Original Line:         WAIT_KEY
        jsr     ti85lib3@0003
**** Original Line:         ret
        __RTS
        EVEN
___byebye:
        jsr     ti85lib3@0012
program_end:
        SECTION bss,BSS
buffer: ds.b    $8100
        END
