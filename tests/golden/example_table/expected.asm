**** This program converted from Z80 to 68K by Zedmorph 0.6
        INCLUDE "sim_ti85.h"
**** Original Line: ; Add up a table of bytes and print the total, then the entries as digits.
**** Original Line:         .org    0
**** Original Line:         .db     "Table sum",0
        dc.b    "Table sum"
        dc.b    0
**** Original Line: 
**** Original Line: start:
        __LABEL start
**** Original Line:         ROM_CALL(CLEARLCD)
        jsr     ti85lib2@0002
**** Original Line:         ld      hl,table
        move.w  #table+0,d4
        lea     _comment-$9000+table+0,a4
**** Original Line:         ld      b,(hl)          ; the first byte counts the entries
        ;__ADDR 4
        move.b  (a4),d1
        asl.w   #8,d1
        and.w   #$ff,d2
        or.w    d1,d2
**** Original Line:         inc     hl
        addq.w  #1,d4
**** Original Line:         xor     a
        eor.b   d7,d7
**** Original Line: sum:    add     a,(hl)
        __LABEL sum
        __ADDR  4
        add.b   (a4),d7
        move.w  sr,(a0)
**** Original Line:         inc     hl
        addq.w  #1,d4
**** Original Line:         djnz    sum
        sub.w   #$100,d2
        move.w  d2,d1
        and.w   #$ff00,d1
        bne     RA_sum
**** Original Line:         ld      l,a
        move.b  d7,d4
**** Original Line:         ld      h,0
        and.w   #$ff,d4
**** Original Line:         ROM_CALL(D_HL_DECI)     ; the total, in five digits
        jsr     ti85lib2@0011
**** Original Line:         ld      hl,table
        move.w  #table+0,d4
        lea     _comment-$9000+table+0,a4
**** Original Line:         ld      b,(hl)
        ;__ADDR 4
        move.b  (a4),d1
        asl.w   #8,d1
        and.w   #$ff,d2
        or.w    d1,d2
**** Original Line: digits: inc     hl
        __LABEL digits
        addq.w  #1,d4
**** Original Line:         ld      a,(hl)
        __ADDR  4
        move.b  (a4),d7
**** Original Line:         add     a,'0'
        add.b   #'0',d7
**** Original Line:         ROM_CALL(TX_CHARPUT)
        jsr     ti85lib2@0004
**** Original Line:         djnz    digits
        sub.w   #$100,d2
        move.w  d2,d1
        and.w   #$ff00,d1
        bne     RA_digits
**** Original Line:         ROM_CALL(OTH_PAUSE)
        jsr     ti85lib2@0003
**** Original Line:         ret
        rts
**** Original Line: 
**** Original Line: table:  .db     8,3,1,4,1,5,9,2,6
        __LABEL table
        dc.b    8
        dc.b    3
        dc.b    1
        dc.b    4
        dc.b    1
        dc.b    5
        dc.b    9
        dc.b    2
        dc.b    6
**** Original Line:         .end
program_end:
        END
