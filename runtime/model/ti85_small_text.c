#include "ti85_small_text.h"
#include "ti85_fonts.h"
#include "ti85_memory_map.h"
#include "ti85_model.h"
#include "ti85_screen.h"

/* A glyph that does not fit at the right or bottom edge is cut off there and
 * CURSOR_X wraps as the byte it is. Not certain: the ROM may skip such a
 * glyph; nothing here depends on which. */
void ti85_small_put(unsigned char code)
{
    unsigned char rows[TI85_SMALL_HEIGHT];
    unsigned int x = ti85_peek(TI85_CURSOR_X), y = ti85_peek(TI85_CURSOR_Y), i;
    unsigned int advance = ti85_small_glyph(code, rows);
    for (i = 0; i < TI85_SMALL_HEIGHT; ++i)
        ti85_screen_put_row(x, y + i, rows[i], advance);
    ti85_poke(TI85_CURSOR_X, (unsigned char)(x + advance));
}
