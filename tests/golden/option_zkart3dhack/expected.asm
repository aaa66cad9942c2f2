**** This program converted from Z80 to 68K by Zedmorph 0.6
EXACT_STACK equ 1
        INCLUDE "sim_ti85.h"
**** Original Line: ; A program of the shape that the zkart3dhack option was made for.
**** Original Line:         .org    0
**** Original Line:         jp      setup           ; becomes a branch to title_screen
        bra.s   RA_title_screen
**** Original Line: setup:  ld      a,5             ; dropped, up to title_message
        __LABEL setup
**** Original Line:         ret
        dc.b    32
**** Original Line: title_message:
        __LABEL title_message
**** Original Line:         .db     "Kart",0
        dc.b    "Kart"
        dc.b    0
**** Original Line: title_screen:
        __LABEL title_screen
**** Original Line:         ld      a,0
        move.b  #0,d7
**** Original Line:         ld      (marker),a
        move.b  d7,_comment-$9000+marker+0
**** Original Line: marker: ld      b,3
        __LABEL marker2
marker    equ     marker2+1
        and.w   #$ff,d2
        or.w    #(3)<<8,d2
**** Original Line:         call    clab1
        __JSR   RA_clab1
**** Original Line:         ret
        __RTS
**** Original Line: clab1:  neg
        move.b  RA_clab1(pc),d0
        cmp.b   #$ed,d0
        bne.s   no_negate
        neg.b   d7
no_negate:
        __RTS
        __LABEL clab1
        neg.b   d7
        move.w  sr,(a0)
**** Original Line:         ret
        __RTS
        EVEN
___byebye:
        jsr     ti85lib2@0012
program_end:
        END
