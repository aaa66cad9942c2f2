**** This program converted from Z80 to 68K by Zedmorph 0.6
        INCLUDE "sim_ti85.h"
**** Original Line: ; Self-modifying code: the immediate byte of "ld c,5" is patched twice.
**** Original Line:         .org    0
**** Original Line: start:  ld      a,7
        __LABEL start
        move.b  #7,d7
**** Original Line:         ld      (&patch+1),a    ; smc1: the store reaches the ld below
        move.b  d7,_comment-$9000+patch+1+2
**** Original Line:         ld      hl,&patch+1     ; smc2: so does the pointer in hl
        move.w  #patch+1+2,d4
        lea     _comment-$9000+patch+1+2,a4
**** Original Line:         ld      (hl),9
        ;__ADDR 4
        move.b  #9,(a4)
**** Original Line:         ld      a,(data+1)      ; data, not code: no offset
        move.b  _comment-$9000+data+1+0,d7
**** Original Line: patch:  ld      c,5
        __LABEL patch
        move.b  #5,d2
**** Original Line:         ld      hl,data+1
        move.w  #data+1+0,d4
        lea     _comment-$9000+data+1+0,a4
**** Original Line:         ld      (hl),c
        ;__ADDR 4
        move.b  d2,(a4)
**** Original Line:         ret
        rts
**** Original Line: data:   .db     1,2
        __LABEL data
        dc.b    1
        dc.b    2
program_end:
        END
