/* Where the calculator keeps what the model reads and writes: the Z80
 * addresses of the LCD and of the RAM variables, and the screen geometry. */
#ifndef TI85_MEMORY_MAP_H
#define TI85_MEMORY_MAP_H

#define TI85_KEY_0          0x8000u  /* translated code of the last key, 0 once read */
#define TI85_KEY_1          0x8001u  /* code of the key down now */
#define TI85_CURSOR_ROW     0x800Cu
#define TI85_CURSOR_COL     0x800Du
#define TI85_TEXT_MEM       0x80DFu
#define TI85_CURSOR_X       0x8333u  /* small-font cursor, pixel column */
#define TI85_CURSOR_Y       0x8334u  /* small-font cursor, pixel row from the top */
#define TI85_SYSTEM_FLAGS   0x8346u  /* the flag table the ROM keeps IY at */
/* (IY+5): the text flags; bit 3 draws large text inverse (light on dark).
 * Not certain beyond that bit: the others are left alone. */
#define TI85_TEXT_FLAGS     (TI85_SYSTEM_FLAGS + 5u)
#define TI85_INVERSE_TEXT_BIT 3u
#define TI85_PROGRAM_ADDR   0x8C3Cu  /* word: where the shell loaded the program */
#define TI85_VIDEO_MEM      0xFC00u
#define TI85_RAM_START      0x8000u  /* below it the ROM, which the model has no image of */

#define TI85_LCD_WIDTH      128u
#define TI85_LCD_HEIGHT     64u
#define TI85_LCD_ROW_BYTES  16u
#define TI85_LCD_BYTES      1024u

#define TI85_TEXT_COLUMNS   21u
#define TI85_TEXT_ROWS      8u
#define TI85_TEXT_CELLS     168u
#define TI85_CELL_WIDTH     6u
#define TI85_CELL_HEIGHT    8u

#define TI85_SMALL_HEIGHT   6u

#endif
