/* Shared by the host side of the runtime (ti85_host.c) and the library
 * entries (ti85_entries.c). */
#ifndef TI85_HOST_H
#define TI85_HOST_H

#include "../model/ti85_model.h"

enum exit_status {
    STATUS_DONE = 0, STATUS_USAGE = 1, STATUS_NO_KEYS = 2, STATUS_STEPS = 3,
    STATUS_OUTSIDE = 4, STATUS_BAD_KEYS = 5
};

/* The registers at the last library call (or at the end), for --state. */
extern struct ti85_regs last_regs;
extern unsigned short last_ix, last_iy;

/* The 68000 byte that holds a Z80 address. */
unsigned char *z80_byte(unsigned short address);

/* The end of the run: the screens, the state and the dumps, then the exit
 * status; stop_run first writes message to standard error. */
__attribute__((noreturn)) void end_run(int status);

/* Writes to standard error the source place of a 68000 code address (an address inside
 * the converted program, such as a return address into it), so that the user sees it as
 * "file:line: " before the message that follows. */
void say_place(unsigned long code_address);

/* The uses of the ROM as memory that the run made, as one line on standard
 * error (nothing when there were none); ti85_rom_host.c. */
void write_rom_report(void);
__attribute__((noreturn)) void stop_run(int status, const char *message);

#endif
