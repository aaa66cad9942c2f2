/* Every system call a Z80 program may name, written once: the name a source
 * uses, the model's call (CALL_ and the second column) and the number of the
 * support library's entry (ti85lib2_NNNN, ti85lib3_NNNN). The model's call
 * numbers are the entry numbers, so an entry hands its own number to the
 * model and no list has to keep step with another's order. The converter's
 * names (src/symbols/definitions.cpp), the model's calls and the
 * co-simulation's routines are made from this list; a test checks the
 * library's entries (library/ti85lib.s) against it.
 *
 * The shell header's calls from TR_CHARPUT on are numbered after the first
 * seventeen. Entries 0001, 0007 and 0008 are halt, out and in: no number
 * here may take them. */
#ifndef TI85_SYSTEM_CALLS_H
#define TI85_SYSTEM_CALLS_H

#define TI85_SYSTEM_CALLS(X)                  \
    X("CLEARLCD", CLEARLCD, 0x0002)           \
    X("OTH_PAUSE", OTH_PAUSE, 0x0003)         \
    X("TX_CHARPUT", TX_CHARPUT, 0x0004)       \
    X("D_ZT_STR", D_ZT_STR, 0x0005)           \
    X("GET_KEY", GET_KEY, 0x0006)             \
    X("FIND_PIXEL", FIND_PIXEL, 0x0009)       \
    X("LD_HL_MHL", LD_HL_MHL, 0x000A)         \
    X("D_LM_STR", D_LM_STR, 0x000B)           \
    X("M_CHARPUT", M_CHARPUT, 0x000C)         \
    X("D_ZM_STR", D_ZM_STR, 0x000E)           \
    X("UNPACK_HL", UNPACK_HL, 0x000F)         \
    X("CP_HL_DE", CP_HL_DE, 0x0010)           \
    X("D_HL_DECI", D_HL_DECI, 0x0011)         \
    X("OTH_EXIT", OTH_EXIT, 0x0012)           \
    X("OTH_ARROW", OTH_ARROW, 0x0013)         \
    X("OTH_CLEAR", OTH_CLEAR, 0x0014)         \
    X("UNPACK_HL+2", UNPACK_HL_2, 0x0015)     \
    X("TR_CHARPUT", TR_CHARPUT, 0x0016)       \
    X("D_LT_STR", D_LT_STR, 0x0017)           \
    X("GET_T_CUR", GET_T_CUR, 0x0018)         \
    X("SCROLL_UP", SCROLL_UP, 0x0019)         \
    X("CLEARTEXT", CLEARTEXT, 0x001A)         \
    X("BUSY_ON", BUSY_ON, 0x001B)             \
    X("BUSY_OFF", BUSY_OFF, 0x001C)           \
    X("STORE_KEY", STORE_KEY, 0x001D)

#endif
