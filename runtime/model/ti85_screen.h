/* The LCD at VIDEO_MEM: 128 x 64 pixels, 16 bytes a row from the top, the
 * most significant bit of a byte the leftmost pixel, a set bit dark. */
#ifndef TI85_SCREEN_H
#define TI85_SCREEN_H

void ti85_screen_clear(void);
/* Pixels outside the screen are ignored (drawing clips). */
void ti85_screen_put_pixel(unsigned int x, unsigned int y, int dark);
int ti85_screen_pixel(unsigned int x, unsigned int y);
/* Draws a row of up to 8 pixels, bit 7 of bits leftmost, width pixels wide. */
void ti85_screen_put_row(unsigned int x, unsigned int y, unsigned char bits, unsigned int width);
/* Moves the picture up by rows pixel rows; the rows that come in are light. */
void ti85_screen_scroll_up(unsigned int rows);
/* FIND_PIXEL: the byte offset of pixel (x, y) from the start of the screen,
 * *mask its bit in that byte. */
unsigned short ti85_screen_find_pixel(unsigned char x, unsigned char y, unsigned char *mask);

#endif
