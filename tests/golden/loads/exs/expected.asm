**** This program converted from Z80 to 68K by Zedmorph 0.6
EXACT_STACK equ 1
        INCLUDE "sim_ti85.h"
        dc.b    32
**** Original Line: ; LOADER - copies a table and pokes ports
**** Original Line: .org 0
**** Original Line: .db "Loader",0
        dc.b    "Loader"
        dc.b    0
**** Original Line: count = 10
count    equ      10
**** Original Line: port =$07
port    equ     $07
**** Original Line: title_screen:
        __LABEL title_screen
**** Original Line:         ld hl,table        ; source
        move.w  #table+0,d4
        lea     _comment-$9000+table+0,a4
**** Original Line:         ld de,dest
        move.w  #dest+0,d3
**** Original Line:         ld bc,count
        move.w  #count+0,d2
**** Original Line:         ldir
        __LDIR
**** Original Line:         ld a,(hl)
        ;__ADDR 4
        move.b  (a4),d7
**** Original Line:         ld (store),a
        move.b  d7,_comment-$9000+store+0
**** Original Line:         ex de,hl
        exg     d3,d4
**** Original Line:         ld (hl),5
        __ADDR  4
        move.b  #5,(a4)
**** Original Line:         push af
        move.b  d7,d1
        lsl.w   #8,d1
        move.b  1(a0),d1
        move.w  d1,-(sp)
**** Original Line:         push ix
        move.w  d5,-(sp)
**** Original Line:         in a,(1)
        move.b  #1,d1
        jsr     ti85lib2@0008
**** Original Line:         out (port),a
        move.b  #port,d1
        jsr     ti85lib2@0007
**** Original Line:         pop ix
        move.w  (sp)+,d5
**** Original Line:         pop af
        move.w  (sp)+,d1
        move.b  d1,1(a0)
        lsr.w   #8,d1
        move.b  d1,d7
**** Original Line: title_message:
        __LABEL title_message
**** Original Line:         ld b,0
        and.w   #$ff,d2
**** Original Line:         ld c,a
        move.b  d7,d2
**** Original Line:         in e,(c)
        move.w  d7,-(sp)
        move.b  d2,d1
        jsr     ti85lib2@0008
        move.b  d7,d3
        move.w  (sp)+,d7
**** Original Line:         out (c),a
        move.b  d2,d1
        jsr     ti85lib2@0007
**** Original Line:         ld (store),hl
        move.w  d4,d0
        lsr.w   #8,d0
        move.b  d4,_comment-$9000+store+0
        move.b  d0,1+_comment-$9000+store+0
**** Original Line:         ld de,(store)
        move.b  1+_comment-$9000+store+0,d3
        asl.w   #8,d3
        move.b  _comment-$9000+store+0,d3
**** Original Line: 	lddr
        __LDDR
**** Original Line:         ex af,af'
        move.b  d7,d1
        lsl.w   #8,d1
        move.b  1(a0),d1
        move.w  8(a1),d0
        move.w  d1,8(a1)
        move.b  d0,1(a0)
        lsr.w   #8,d0
        move.b  d0,d7
**** Original Line:         ld sp,hl
******** WARNING: Error on instruction ld sp, hl
**** Original Line: clab1:  ld a,(ix+2) \ ld (iy-1),h
        __LABEL clab1
        __ADDR  5
        move.b  2(a5),d7
        __ADDR  6
        move.w  d4,(a1)
        move.b  (a1),-1(a6)
**** Original Line:         ld hl,code+1
        move.w  #code+1+0,d4
        lea     _comment-$9000+code+1+0,a4
**** Original Line:         ld (hl),a
        ;__ADDR 4
        move.b  d7,(a4)
**** Original Line: code:   ld a,0
        __LABEL code
        clr.b   d7
**** Original Line:         ld (code+1),a
        move.b  d7,_comment-$9000+code+1+0
        dc.b    32
**** Original Line: msg:    .db "Hi!"
        __LABEL msg
        dc.b    "Hi!"
**** Original Line:         push bc
        move.w  d2,-(sp)
**** Original Line: table:  .db 1,2,3
        __LABEL table
        dc.b    1
        dc.b    2
        dc.b    3
**** Original Line: dest:   .db 0,0,0
        __LABEL dest
        dc.b    0
        dc.b    0
        dc.b    0
**** Original Line: store:  .dw 0
        __LABEL store
        __DW    0
        EVEN
___byebye:
        jsr     ti85lib2@0012
program_end:
        END
