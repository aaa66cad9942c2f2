/* What the model and the library's entries ask of the machine they run on,
 * and all they ask: the Z80's memory, the keys (input), the LCD (display)
 * and, for the entries, the end of a run. A host provides these functions:
 * the runtime on 68000 Linux (linux/, with host_common/), the
 * co-simulation's Z80 side and the tests' flat host (the model's part), or a
 * port to a 68000 calculator in a folder of its own. The model's sources
 * need nothing else, which the build checks (model/check_68000_build.cmake). */
#ifndef TI85_HOST_CONTRACT_H
#define TI85_HOST_CONTRACT_H

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __GNUC__
#define TI85_NO_RETURN __attribute__((noreturn))
#else
#define TI85_NO_RETURN
#endif

/* Memory: a byte of the Z80's 64 KB. All calculator state lives there, so a
 * program that touches those bytes directly and the model agree. */
unsigned char ti85_peek(unsigned short z80_address);
void ti85_poke(unsigned short z80_address, unsigned char value);

/* Input: the key state, 0 when no key will come any more (a key script used
 * up); otherwise 1, with the scan code of the key down now in *code (0: a
 * read finds no key) and *held 1 when the key stays down over reads of the
 * keypad port until ti85_held_key_read lets it go. Asking takes nothing. */
int ti85_key_state(unsigned char *code, int *held);
/* Next key: a reader (GET_KEY, a pause, the keypad port) took the key down
 * now, a held key whole; the state moves on to the next one. */
void ti85_next_key(void);
/* A read of the keypad port while a held key is down: one more read of those
 * it stays down for. */
void ti85_held_key_read(void);

/* Display: show the LCD, the 1024 bytes at VIDEO_MEM (128 x 64, a set bit a
 * dark pixel, rows from the top, the leftmost pixel in the top bit), as the
 * program pauses. A host that shows the screens as text writes them here. */
void ti85_show_lcd(void);

/* The run, for the library's entries (library/ti85_entries.c): the 68000
 * address of a Z80 byte, as the include file's __ADDR places it; and the end
 * of a run, which does not return: the program ended (its top level
 * returned, OTH_EXIT, or a halt with no key left to come), or it waited for a
 * key that will not come (GET_KEY, OTH_PAUSE). */
unsigned char *ti85_host_byte(unsigned short z80_address);
enum ti85_run_end { TI85_PROGRAM_ENDED, TI85_KEYS_RAN_OUT };
TI85_NO_RETURN void ti85_end_run(enum ti85_run_end how);

#ifdef __cplusplus
}
#endif

#endif
