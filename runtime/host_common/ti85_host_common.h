/* The part of a host that shows the calculator as text and feeds it keys
 * from a script: shared by the runtime on 68000 Linux, the co-simulation's
 * Z80 side and the tests. It provides the model's input and display
 * (ti85_host_contract.h); the host that uses it provides the memory and
 * ti85_write. */
#ifndef TI85_HOST_COMMON_H
#define TI85_HOST_COMMON_H

#include "../model/ti85_model.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Provided by the host: text for standard output. */
void ti85_write(const char *text, unsigned long length);

/* The key script (ti85_key_script.c): key names, one a line; 0, or -1 after
 * writing "unknown key NAME at line N" (or a bad count). The keys start again
 * from the script's first entry. */
int ti85_set_keys(const char *script, unsigned long length);

/* The text dumps (ti85_dumps.c); ti85_show_lcd writes the screens. */
void ti85_write_screens(void);             /* LCD: 64 lines of 128 chars, then text: 8 lines of 21 */
void ti85_write_state(const struct ti85_regs *regs, unsigned short ix, unsigned short iy);
void ti85_write_memory(unsigned short start, unsigned short length);

#ifdef __cplusplus
}
#endif

#endif
