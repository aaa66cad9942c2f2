* sim_ti85.h: the TI-85 for a program converted without turbo, assembled
* by GNU as in MRI mode (m68k-linux-gnu-as -m68000 -M). a0 stands for Z80
* address $F000; see ti85_memory.h.
__TURBO EQU     0
        INCLUDE ti85_memory.h
