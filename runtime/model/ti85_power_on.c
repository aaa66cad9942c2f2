/* The state a program finds when the shell starts it. */
#include "ti85_model.h"
#include "ti85_keys.h"
#include "ti85_memory_map.h"
#include "ti85_screen.h"
#include "ti85_text.h"

/* The screen and the text memory start empty, so that what a run shows
 * depends on the program alone; the key script starts again from its top. */
void ti85_reset(void)
{
    ti85_poke(TI85_KEY_0, 0);
    ti85_screen_clear();
    ti85_text_clear();
    ti85_text_home();
    ti85_poke(TI85_CURSOR_X, 0);
    ti85_poke(TI85_CURSOR_Y, 0);
    ti85_keys_rewind();
}
