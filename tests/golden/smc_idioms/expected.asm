**** This program converted from Z80 to 68K by Zedmorph 0.6
        INCLUDE "sim_ti85.h"
        move.b  _comment-$9000+count+1+2,d7
        addq.b  #1,d7
        move.b  d7,_comment-$9000+count+1+2
        __LABEL count
        move.b  #0,d2
        move.b  d7,_comment-$9000+hival+1+2
        __LABEL hival
        move.b  #0,d1
        asl.w   #8,d1
        and.w   #$ff,d2
        or.w    d1,d2
        move.w  #step+1+2,d4
        lea     _comment-$9000+step+1+2,a4
        ;__ADDR 4
        move.b  d7,(a4)
        __LABEL step
        addi.b  #1,d7
        move.b  d7,_comment-$9000+limit+2
        __LABEL __pcrl_0
limit    equ     __pcrl_0+1
        cmp.b   #8,d7
        move.w  sr,(a0)
        move.b  1+_comment-$9000+ptr+1+2,d4
        asl.w   #8,d4
        move.b  _comment-$9000+ptr+1+2,d4
        move.w  d4,d0
        lsr.w   #8,d0
        move.b  d4,_comment-$9000+ptr+1+2
        move.b  d0,1+_comment-$9000+ptr+1+2
        __LABEL ptr
        move.l  #$1000000+(((table+0)&$FF)<<16)+((((table+0)/256)&$FF)<<8),d0
        lsr.l   #8,d0
        rol.w   #8,d0
        move.w  d0,d3
        __ADDR  3
        move.b  (a3),d7
        rts
        __LABEL table
        dc.b    1
        dc.b    2
program_end:
        END
