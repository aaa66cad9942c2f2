**** This program converted from Z80 to 68K by Zedmorph 0.6
        INCLUDE "sim_ti85.h"
        dc.b    32
CURSOR_COL    equ      $800D
        dc.b    "Bounce"
        dc.b    0
        __LABEL start
        jsr     ti85lib2@0002
        move.w  #ball+0,d5
        move.w  #edges+1+0,d6
        lea     _comment-$9000+edges+1+0,a6
        ;__ADDR 6
        move.b  #0,1(a6)
        and.w   #$ff,d2
        or.w    #(60)<<8,d2
        __LABEL move
        __ADDR  5
        move.b  0(a5),d7
        __ADDR  5
        add.b   1(a5),d7
        ;__ADDR 5
        move.b  d7,0(a5)
        __ADDR  6
        cmp.b   0(a6),d7
        move.w  sr,(a0)
        beq   RA_turn
        ;__ADDR 6
        cmp.b   -1(a6),d7
        move.w  sr,(a0)
        bne   RA_draw
        __LABEL turn
        __ADDR  5
        move.b  1(a5),d7
        neg.b   d7
        __ADDR  5
        move.b  d7,1(a5)
        __ADDR  6
        addq.b  #1,1(a6)
        __LABEL draw
        __ADDR  5
        move.b  0(a5),d7
        move.b  d7,((CURSOR_COL-$7000)&$7FFF)(a0)
        move.b  #'>',d7
        __ADDR  5
        btst    #7,1(a5)
        move.w  sr,(a0)
        move.b  (a0),ccr
        beq   RA_put
        move.b  #'<',d7
        __LABEL put
        move.w  d2,-(sp)
        jsr     ti85lib2@0004
******** WARNING: Error on instruction ex (sp), hl
******** WARNING: Error on instruction ex (sp), hl
        move.w  (sp)+,d2
        sub.w   #$100,d2
        move.w  d2,d1
        and.w   #$ff00,d1
        bne     RA_move
        __ADDR  6
        move.b  1(a6),d4
        and.w   #$ff,d4
        jsr     ti85lib2@0011
        jsr     ti85lib2@0003
        rts
        __LABEL ball
        dc.b    2
        dc.b    1
        __LABEL edges
        dc.b    2
        dc.b    18
        dc.b    0
program_end:
        END
