**** This program converted from Z80 to 68K by Zedmorph 0.6
        INCLUDE "sim-ti85.h"
        move.b  count+1+2-$10000(a0),d7
        addq.b  #1,d7
        move.b  d7,count+1+2-$10000(a0)
        __LABEL count
        move.b  #0,d2
        move.b  d7,hival+1+2-$10000(a0)
        __LABEL hival
        move.b  #0,d1
        asl.w   #8,d1
        and.w   #$ff,d2
        or.w    d1,d2
        move.w  #step+1+2,d4
        lea     step+1+2-$10000(a0),a4
        ;__ADDR 4
        move.b  d7,(a4)
        __LABEL step
        addi.b  #1,d7
        move.b  d7,limit+2-$10000(a0)
        __LABEL __pcrl_0
limit    equ     __pcrl_0+1
        cmp.b   #8,d7
        move.w  sr,(a0)
        move.b  1+ptr+1+2-$10000(a0),d4
        asl.w   #8,d4
        move.b  ptr+1+2-$10000(a0),d4
        move.w  d4,d0
        lsr.w   #8,d0
        move.b  d4,ptr+1+2-$10000(a0)
        move.b  d0,1+ptr+1+2-$10000(a0)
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
        SECTION bss,BSS
buffer: ds.b    $8100
        END
