/* The TI-85 as a Z80 program sees it: screen, text screen, fonts, keys and
 * system calls.  Portable C99 without libc, so that the same files build for
 * the 68000 runtime and natively for the Z80-side test harness.  What the
 * model needs from its host is in ti85_host_contract.h. */
#ifndef TI85_MODEL_H
#define TI85_MODEL_H

#include "ti85_host_contract.h"
#include "ti85_system_calls.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The Z80 registers a system call sees and changes. */
struct ti85_regs {
    unsigned char a;
    unsigned short bc, de, hl;
    unsigned char zero, carry;   /* flags a call returns (CP_HL_DE); 0 or 1 */
};

/* Every call real programs make, numbered as the library's entries. */
#define TI85_CALL_ENUMERATOR(name, call, entry) CALL_##call = entry,
enum ti85_call { TI85_SYSTEM_CALLS(TI85_CALL_ENUMERATOR) };
#undef TI85_CALL_ENUMERATOR

enum ti85_status { TI85_GO_ON = 0, TI85_EXIT = 1, TI85_NO_KEYS = 2 };

void ti85_reset(void);                    /* RAM variables (cursor, KEY_0...) and keypad to power-on */
enum ti85_status ti85_call(enum ti85_call call, struct ti85_regs *regs);
enum ti85_status ti85_halt(void);          /* halt: TI85_NO_KEYS ends the run when no keys are left */
unsigned char ti85_port_in(unsigned char port);     /* port 1: keypad from the current key */
void ti85_port_out(unsigned char port, unsigned char value);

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
