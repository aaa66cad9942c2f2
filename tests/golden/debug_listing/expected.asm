Begin parser debugging output:
   Line:loop:  ld a,(hl) \ inc hl ; next byte
Comment:; next byte
  Label:loop
Instruc: ld - Arg1 a - Arg2 (hl)
Instruc: inc - Arg1 hl - Arg2 
   Line:count = 10
  Equate:Symbol count - Value  10
   Line:.db 3,"Hi",0
     db: 3
     db: "Hi"
     db: 0
   Line:	nop
Instruc: nop - Arg1  - Arg2 
