**** This program converted from Z80 to 68K by Zedmorph 0.6
        INCLUDE "sim_ti85.h"
**** Original Line: ; Hello world for the TI-85: clear the screen, print a string, wait.
**** Original Line:         .org    0
**** Original Line: start:
        __LABEL start
**** Original Line:         ROM_CALL(CLEARLCD)
        jsr     ti85lib2@0002
**** Original Line:         ld      hl,message
        move.w  #message+0,d4
**** Original Line:         ROM_CALL(D_ZT_STR)
        jsr     ti85lib2@0005
**** Original Line:         ROM_CALL(OTH_PAUSE)
        jsr     ti85lib2@0003
**** Original Line:         ret
        rts
**** Original Line: 
**** Original Line: message: .db "Hello, world!",0
        __LABEL message
        dc.b    "Hello, world!"
        dc.b    0
**** Original Line:         .end
program_end:
        END
