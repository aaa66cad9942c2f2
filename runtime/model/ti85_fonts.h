/* The two fonts, drawn for this model (printable ASCII, 32..126).
 * Glyph rows come back with bit 7 the leftmost pixel, as on the LCD. */
#ifndef TI85_FONTS_H
#define TI85_FONTS_H

/* Large font: a 6 x 8 cell; the glyph is 5 x 7 at the top left, the last
 * column and the last row stay light. Other codes show a hollow box. */
void ti85_large_glyph(unsigned char code, unsigned char rows[8]);

/* Small font: 6 rows (the last one for descenders), variable width.
 * Returns the advance: the glyph's width plus one light column, which is
 * part of the cell. Other codes show a filled block. */
unsigned int ti85_small_glyph(unsigned char code, unsigned char rows[6]);

#endif
