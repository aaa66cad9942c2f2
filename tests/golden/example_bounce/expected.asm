**** This program converted from Z80 to 68K by Zedmorph 0.6
        INCLUDE "sim_ti85.h"
        dc.b    32
**** Original Line: ; A ball moves to and fro between two limits, and its bounces are counted.
**** Original Line: ; ix: the ball (column, step); iy: the right limit, (iy-1) left, (iy+1) count.
**** Original Line: CURSOR_COL = $800D
CURSOR_COL    equ      $800D
**** Original Line:         .org    0
**** Original Line:         .db     "Bounce",0
        dc.b    "Bounce"
        dc.b    0
**** Original Line: 
**** Original Line: start:  ROM_CALL(CLEARLCD)
        __LABEL start
        jsr     ti85lib2@0002
**** Original Line:         ld      ix,ball
        move.w  #ball+0,d5
**** Original Line:         ld      iy,edges+1
        move.w  #edges+1+0,d6
        lea     _comment-$9000+edges+1+0,a6
**** Original Line:         ld      (iy+1),0        ; no bounce yet
        ;__ADDR 6
        move.b  #0,1(a6)
**** Original Line:         ld      b,60            ; number of moves
        and.w   #$ff,d2
        or.w    #(60)<<8,d2
**** Original Line: move:   ld      a,(ix+0)
        __LABEL move
        __ADDR  5
        move.b  0(a5),d7
**** Original Line:         add     a,(ix+1)
        __ADDR  5
        add.b   1(a5),d7
**** Original Line:         ld      (ix+0),a
        ;__ADDR 5
        move.b  d7,0(a5)
**** Original Line:         cp      (iy+0)          ; at the right limit?
        __ADDR  6
        cmp.b   0(a6),d7
        move.w  sr,(a0)
**** Original Line:         jr      z,turn
        beq   RA_turn
**** Original Line:         cp      (iy-1)          ; at the left limit?
        ;__ADDR 6
        cmp.b   -1(a6),d7
        move.w  sr,(a0)
**** Original Line:         jr      nz,draw
        bne   RA_draw
**** Original Line: turn:   ld      a,(ix+1)
        __LABEL turn
        __ADDR  5
        move.b  1(a5),d7
**** Original Line:         neg
        neg.b   d7
**** Original Line:         ld      (ix+1),a
        __ADDR  5
        move.b  d7,1(a5)
**** Original Line:         inc     (iy+1)
        __ADDR  6
        addq.b  #1,1(a6)
**** Original Line: draw:   ld      a,(ix+0)
        __LABEL draw
        __ADDR  5
        move.b  0(a5),d7
**** Original Line:         ld      (CURSOR_COL),a
        move.b  d7,((CURSOR_COL-$7000)&$7FFF)(a0)
**** Original Line:         ld      a,'>'
        move.b  #'>',d7
**** Original Line:         bit     7,(ix+1)        ; moving left?
        __ADDR  5
        btst    #7,1(a5)
        move.w  sr,(a0)
**** Original Line:         jr      z,put
        move.b  (a0),ccr
        beq   RA_put
**** Original Line:         ld      a,'<'
        move.b  #'<',d7
**** Original Line: put:    push    bc
        __LABEL put
        move.w  d2,-(sp)
**** Original Line:         ROM_CALL(TX_CHARPUT)
        jsr     ti85lib2@0004
**** Original Line:         ex      (sp),hl         ; a delay; ex (sp),hl is left untranslated
******** WARNING: Error on instruction ex (sp), hl
**** Original Line:         ex      (sp),hl
******** WARNING: Error on instruction ex (sp), hl
**** Original Line:         pop     bc
        move.w  (sp)+,d2
**** Original Line:         djnz    move
        sub.w   #$100,d2
        move.w  d2,d1
        and.w   #$ff00,d1
        bne     RA_move
**** Original Line:         ld      l,(iy+1) \ ld h,0
        __ADDR  6
        move.b  1(a6),d4
        and.w   #$ff,d4
**** Original Line:         ROM_CALL(D_HL_DECI)
        jsr     ti85lib2@0011
**** Original Line:         ROM_CALL(OTH_PAUSE)
        jsr     ti85lib2@0003
**** Original Line:         ret
        rts
**** Original Line: ball:   .db     2,1
        __LABEL ball
        dc.b    2
        dc.b    1
**** Original Line: edges:  .db     2,18,0
        __LABEL edges
        dc.b    2
        dc.b    18
        dc.b    0
program_end:
        END
