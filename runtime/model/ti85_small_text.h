/* Text in the small font at the pixel cursor (CURSOR_X, CURSOR_Y). */
#ifndef TI85_SMALL_TEXT_H
#define TI85_SMALL_TEXT_H

/* Draws code with its cell's top left at the cursor; CURSOR_X advances by
 * the glyph's width including its light column. */
void ti85_small_put(unsigned char code);

#endif
