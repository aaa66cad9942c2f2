/* The 21 x 8 text screen: TEXT_MEM holds its characters, the large font
 * draws them on the LCD, and CURSOR_ROW/CURSOR_COL say where the next goes. */
#ifndef TI85_TEXT_H
#define TI85_TEXT_H

/* Draws code at the cursor and stores it in TEXT_MEM; the cursor advances,
 * wrapping to the next row, and the screen scrolls past the last row. */
void ti85_text_put(unsigned char code);
void ti85_text_scroll_up(void);
void ti85_text_clear(void);         /* TEXT_MEM to blanks; the LCD is left alone */
void ti85_text_home(void);
unsigned short ti85_text_cursor_address(void);
/* D_HL_DECI: value in five characters, right-aligned, blank-padded. */
void ti85_text_put_decimal(unsigned short value);

#endif
