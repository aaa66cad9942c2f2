/*
 * Reads and writes pixels of the 128 x 64 LCD held in Z80 memory at VIDEO_MEM through ti85_peek
 * and ti85_poke, so a program that touches those bytes directly sees the same picture. A pixel's
 * byte is 16 per row plus x / 8, with its bit counted from the top bit; drawing, scrolling and
 * FIND_PIXEL all share this mapping.
 */
#include "ti85_screen.h"
#include "ti85_memory_map.h"
#include "ti85_model.h"

/* FIND_PIXEL counts y from the bottom row upward, as the graph screen does.
 * Not certain: set to 0 if a program that draws shows y counted from the top. */
#define TI85_FIND_PIXEL_Y_FROM_BOTTOM 1

static unsigned short pixel_offset(unsigned int x, unsigned int y)
{
    /* y * 16 + x / 8: pixel (10, 2) is byte 33, and its mask is 0x20. */
    return (unsigned short)((y << 4) + (x >> 3));
}

static unsigned char pixel_mask(unsigned int x)
{
    return (unsigned char)(0x80u >> (x & 7u));
}

void ti85_screen_clear(void)
{
    unsigned int i;
    for (i = 0; i < TI85_LCD_BYTES; ++i)
        ti85_poke((unsigned short)(TI85_VIDEO_MEM + i), 0);
}

void ti85_screen_put_pixel(unsigned int x, unsigned int y, int dark)
{
    unsigned short address;
    unsigned char byte;
    if (x >= TI85_LCD_WIDTH || y >= TI85_LCD_HEIGHT)
        return;
    address = (unsigned short)(TI85_VIDEO_MEM + pixel_offset(x, y));
    byte = ti85_peek(address);
    if (dark)
        byte = (unsigned char)(byte | pixel_mask(x));
    else
        byte = (unsigned char)(byte & ~pixel_mask(x));
    ti85_poke(address, byte);
}

int ti85_screen_pixel(unsigned int x, unsigned int y)
{
    if (x >= TI85_LCD_WIDTH || y >= TI85_LCD_HEIGHT)
        return 0;
    return (ti85_peek((unsigned short)(TI85_VIDEO_MEM + pixel_offset(x, y))) & pixel_mask(x)) != 0;
}

void ti85_screen_put_row(unsigned int x, unsigned int y, unsigned char bits, unsigned int width)
{
    unsigned int i;
    for (i = 0; i < width; ++i)
        ti85_screen_put_pixel(x + i, y, (bits & (0x80u >> i)) != 0);
}

void ti85_screen_scroll_up(unsigned int rows)
{
    unsigned int kept, i;
    if (rows > TI85_LCD_HEIGHT)
        rows = TI85_LCD_HEIGHT;
    /* The bytes of the rows that stay: scrolling by 8 copies bytes 128..1023 down to 0..895 and
       clears the last 128. */
    kept = (TI85_LCD_HEIGHT - rows) << 4;
    for (i = 0; i < kept; ++i)
        ti85_poke((unsigned short)(TI85_VIDEO_MEM + i),
                  ti85_peek((unsigned short)(TI85_VIDEO_MEM + (rows << 4) + i)));
    for (i = kept; i < TI85_LCD_BYTES; ++i)
        ti85_poke((unsigned short)(TI85_VIDEO_MEM + i), 0);
}

unsigned short ti85_screen_find_pixel(unsigned char x, unsigned char y, unsigned char *mask)
{
    /* Coordinates past the edge wrap, so the offset stays on the screen. */
    unsigned int column = x & (TI85_LCD_WIDTH - 1u);
    unsigned int row = y & (TI85_LCD_HEIGHT - 1u);
    /* With y counted from the bottom, y = 0 lands on row 63, and y = 70 wraps to 6 and lands on
       row 57. */
    if (TI85_FIND_PIXEL_Y_FROM_BOTTOM)
        row = TI85_LCD_HEIGHT - 1u - row;
    *mask = pixel_mask(column);
    return pixel_offset(column, row);
}
