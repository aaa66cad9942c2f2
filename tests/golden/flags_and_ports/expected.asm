**** This program converted from Z80 to 68K by Zedmorph 0.6
        INCLUDE "sim_ti85.h"
**** Original Line: ; The carry through rla and rra, flags that cpl keeps, the carry of add hl,hl,
**** Original Line: ; the flag byte through push af, the sign condition m, the port in c.
**** Original Line: start:  ld      a,$C0
        __LABEL start
        move.b  #$C0,d7
**** Original Line:         or      a
        or.b   d7,d7
        move.w  sr,(a0)
**** Original Line:         rla
        move.w  (a0),d0
        lsr.w   #1,d0
        roxl.b  #1,d7
        move.w  sr,(a0)
**** Original Line:         rra
        move.w  (a0),d0
        lsr.w   #1,d0
        roxr.b  #1,d7
**** Original Line:         cp      5
        cmp.b   #5,d7
        move.w  sr,(a0)
**** Original Line:         cpl
        not.b   d7
**** Original Line:         jr      nz,start
        move.b  (a0),ccr
        bne   RA_start
**** Original Line:         ld      hl,300
        move.w  #300+0,d4
**** Original Line:         add     hl,hl
        add.w   d4,d4
        move.w  sr,d0
        and.w   #$11,d0
        and.w   #$ffee,(a0)
        or.w    d0,(a0)
**** Original Line:         jr      nc,start
        move.b  (a0),ccr
        bcc   RA_start
**** Original Line:         cp      5
        cmp.b   #5,d7
        move.w  sr,(a0)
**** Original Line:         push    af
        move.b  d7,d1
        lsl.w   #8,d1
        move.b  1(a0),d1
        move.w  d1,-(sp)
**** Original Line:         pop     af
        move.w  (sp)+,d1
        move.b  d1,1(a0)
        lsr.w   #8,d1
        move.b  d1,d7
**** Original Line:         jp      m,start
        move.b  (a0),ccr
        bmi   RA_start
**** Original Line:         in      a,(c)
        move.b  d2,d1
        jsr     ti85lib2@0008
**** Original Line:         out     (c),a
        move.b  d2,d1
        jsr     ti85lib2@0007
**** Original Line:         ret     pe
******** WARNING: Error on instruction ret pe, 
**** Original Line:         sub     a,8
        sub.b   #8,d7
        move.w  sr,(a0)
**** Original Line:         ret
        rts
program_end:
        END
