/* What the library's entries keep of a run, for the host's messages and its
 * report of the registers (ti85_entries.c). */
#ifndef TI85_ENTRIES_H
#define TI85_ENTRIES_H

#include "../model/ti85_model.h"

/* The registers at the last library call (or at the end). */
extern struct ti85_regs last_regs;
extern unsigned short last_ix, last_iy;

/* The return address of the last library call: where the program was when
 * the run stops inside the library. */
extern unsigned long last_call_place;

#endif
