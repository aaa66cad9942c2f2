**** This program converted from Z80 to 68K by Zedmorph 0.6
        INCLUDE "sim_ti85.h"
        dc.b    32
        dc.b    "Loader"
        dc.b    0
count    equ      10
port    equ     $07
        __LABEL title_screen
        move.w  #table+0,d4
        lea     _comment-$9000+table+0,a4
        move.w  #dest+0,d3
        move.w  #count+0,d2
        __LDIR
        ;__ADDR 4
        move.b  (a4),d7
        move.b  d7,_comment-$9000+store+0
        exg     d3,d4
        __ADDR  4
        move.b  #5,(a4)
        move.b  d7,d1
        lsl.w   #8,d1
        move.b  1(a0),d1
        move.w  d1,-(sp)
        move.w  d5,-(sp)
        move.b  #1,d1
        jsr     ti85lib2@0008
        move.b  #port,d1
        jsr     ti85lib2@0007
        move.w  (sp)+,d5
        move.w  (sp)+,d1
        move.b  d1,1(a0)
        lsr.w   #8,d1
        move.b  d1,d7
        __LABEL title_message
        and.w   #$ff,d2
        move.b  d7,d2
        move.w  d7,-(sp)
        move.b  d2,d1
        jsr     ti85lib2@0008
        move.b  d7,d3
        move.w  (sp)+,d7
        move.b  d2,d1
        jsr     ti85lib2@0007
        move.w  d4,d0
        lsr.w   #8,d0
        move.b  d4,_comment-$9000+store+0
        move.b  d0,1+_comment-$9000+store+0
        move.b  1+_comment-$9000+store+0,d3
        asl.w   #8,d3
        move.b  _comment-$9000+store+0,d3
        __LDDR
******** WARNING: Error on instruction ex af, af'
******** WARNING: Error on instruction ld sp, hl
        __LABEL clab1
        __ADDR  5
        move.b  2(a5),d7
        __ADDR  6
        move.w  d4,(a1)
        move.b  (a1),-1(a6)
        move.w  #code+1+0,d4
        lea     _comment-$9000+code+1+0,a4
        ;__ADDR 4
        move.b  d7,(a4)
        __LABEL code
        clr.b   d7
        move.b  d7,_comment-$9000+code+1+0
        dc.b    32
        __LABEL msg
        dc.b    "Hi!"
        move.w  d2,-(sp)
        __LABEL table
        dc.b    1
        dc.b    2
        dc.b    3
        __LABEL dest
        dc.b    0
        dc.b    0
        dc.b    0
        __LABEL store
        __DW    0
program_end:
        END
