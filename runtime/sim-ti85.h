* sim-ti85.h: the TI-85 for a program converted with turbo, assembled by
* GNU as in MRI mode (m68k-linux-gnu-as -m68000 -M). a0 stands for Z80
* address $10000; see ti85_memory.h.
__TURBO EQU     1
        INCLUDE ti85_memory.h
