/* The state a program finds when the shell starts it. */
#include "ti85_model.h"
#include "ti85_keys.h"
#include "ti85_memory_map.h"
#include "ti85_screen.h"
#include "ti85_text.h"

/* What a cell of TEXT_MEM holds when the shell starts a program: 0, as the
 * rest of the RAM (programs test text memory for zero to learn how they were
 * started). Not certain: the ROM's own clearing writes blanks. */
#define TI85_TEXT_MEM_AT_START 0u

/* The screen and the text memory start empty, so that what a run shows
 * depends on the program alone; the keypad is idle. */
void ti85_reset(void)
{
    unsigned int i;
    ti85_poke(TI85_KEY_0, 0);
    ti85_screen_clear();
    for (i = 0; i < TI85_TEXT_CELLS; ++i)
        ti85_poke((unsigned short)(TI85_TEXT_MEM + i), TI85_TEXT_MEM_AT_START);
    ti85_poke(TI85_TEXT_FLAGS, 0);
    ti85_text_home();
    ti85_poke(TI85_CURSOR_X, 0);
    ti85_poke(TI85_CURSOR_Y, 0);
    ti85_keys_reset();
    ti85_rom_uses_reset();
}
