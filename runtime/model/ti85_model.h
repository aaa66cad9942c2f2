/* The TI-85 as a Z80 program sees it: screen, text screen, fonts, keys and
 * system calls.  Portable C99 without libc, so that the same files build for
 * the 68000 runtime and natively for the Z80-side test harness.  All
 * calculator state lives in Z80 memory, reached through ti85_peek/ti85_poke,
 * so a program that touches those bytes directly and the model agree. */
#ifndef TI85_MODEL_H
#define TI85_MODEL_H

#ifdef __cplusplus
extern "C" {
#endif

/* Provided by the host (68000 glue, or the Z80 harness): */
unsigned char ti85_peek(unsigned short z80_address);
void ti85_poke(unsigned short z80_address, unsigned char value);
void ti85_write(const char *text, unsigned long length);   /* standard output */

/* The Z80 registers a system call sees and changes. */
struct ti85_regs {
    unsigned char a;
    unsigned short bc, de, hl;
    unsigned char zero, carry;   /* flags a call returns (CP_HL_DE); 0 or 1 */
};

enum ti85_call {                 /* every call real programs make */
    CALL_CLEARLCD, CALL_OTH_PAUSE, CALL_TX_CHARPUT, CALL_D_ZT_STR, CALL_GET_KEY,
    CALL_FIND_PIXEL, CALL_LD_HL_MHL, CALL_D_LM_STR, CALL_M_CHARPUT, CALL_D_ZM_STR,
    CALL_UNPACK_HL, CALL_CP_HL_DE, CALL_D_HL_DECI, CALL_OTH_EXIT, CALL_OTH_ARROW,
    CALL_OTH_CLEAR, CALL_UNPACK_HL_2, CALL_TR_CHARPUT, CALL_D_LT_STR, CALL_GET_T_CUR,
    CALL_SCROLL_UP, CALL_CLEARTEXT, CALL_BUSY_ON, CALL_BUSY_OFF, CALL_STORE_KEY
};

enum ti85_status { TI85_GO_ON = 0, TI85_EXIT = 1, TI85_NO_KEYS = 2 };

void ti85_reset(void);                    /* RAM variables (cursor, KEY_0...) to power-on */
int ti85_set_keys(const char *script, unsigned long length); /* key names, one a line;
                                            0, or -1 after writing "unknown key NAME at line N" */
enum ti85_status ti85_call(enum ti85_call call, struct ti85_regs *regs);
enum ti85_status ti85_halt(void);          /* halt: TI85_NO_KEYS ends the run when no keys are left */
unsigned char ti85_port_in(unsigned char port);     /* port 1: keypad from the current key */
void ti85_port_out(unsigned char port, unsigned char value);
void ti85_write_screens(void);             /* LCD: 64 lines of 128 chars, then text: 8 lines of 21 */
void ti85_write_state(const struct ti85_regs *regs, unsigned short ix, unsigned short iy);
void ti85_write_memory(unsigned short start, unsigned short length);

/* The ROM below TI85_RAM_START: the host reads 0 there and ignores writes,
 * and counts each use with its place (a 68000 code address, or the Z80's PC). */
void ti85_rom_use(unsigned long place);
unsigned long ti85_rom_use_count(unsigned long *first_place); /* first_place may be 0 */
void ti85_rom_uses_reset(void);             /* also done by ti85_reset */
/* rst address: 1 when the restart returns, with the carry set and the zero
 * and sign flags clear (the variable search at $10 finds nothing); 0 when the
 * run stops there. */
int ti85_restart(unsigned char address);

#ifdef __cplusplus
}
#endif

#endif
