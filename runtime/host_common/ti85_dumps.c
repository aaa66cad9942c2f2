/* The text forms of the screens, the registers and memory that a run writes,
 * byte for byte alike on the 68000 and the Z80 side; and the display of a
 * host that shows the screens as text. */
#include "ti85_host_common.h"
#include "../model/ti85_memory_map.h"
#include "../model/ti85_number_text.h"

static void write_line(const char *text, unsigned long length)
{
    ti85_write(text, length);
    ti85_write("\n", 1);
}

static void write_lcd(void)
{
    char line[TI85_LCD_WIDTH];
    unsigned int row, x;
    write_line("lcd", 3);
    for (row = 0; row < TI85_LCD_HEIGHT; ++row) {
        for (x = 0; x < TI85_LCD_WIDTH; ++x) {
            unsigned char byte = ti85_peek((unsigned short)(TI85_VIDEO_MEM + (row << 4) + (x >> 3)));
            line[x] = (byte & (0x80u >> (x & 7u))) ? '#' : '.';
        }
        write_line(line, TI85_LCD_WIDTH);
    }
}

static void write_text_screen(void)
{
    char line[TI85_TEXT_COLUMNS];
    unsigned int row, column, cell = 0;
    write_line("text", 4);
    for (row = 0; row < TI85_TEXT_ROWS; ++row) {
        for (column = 0; column < TI85_TEXT_COLUMNS; ++column, ++cell) {
            unsigned char code = ti85_peek((unsigned short)(TI85_TEXT_MEM + cell));
            /* An empty cell (0, as text memory starts) shows as a blank. */
            line[column] = (code >= 32 && code <= 126) ? (char)code : code == 0 ? ' ' : '.';
        }
        write_line(line, TI85_TEXT_COLUMNS);
    }
}

void ti85_write_screens(void)
{
    write_lcd();
    write_text_screen();
}

/* The screens at every pause, so that every host writes them at the same
 * moments. */
void ti85_show_lcd(void)
{
    ti85_write_screens();
}

/* "A=%02X BC=%04X DE=%04X HL=%04X IX=%04X IY=%04X\n" */
void ti85_write_state(const struct ti85_regs *regs, unsigned short ix, unsigned short iy)
{
    char line[] = "A=.. BC=.... DE=.... HL=.... IX=.... IY=....\n";
    ti85_hex(regs->a, 2, line + 2);
    ti85_hex(regs->bc, 4, line + 8);
    ti85_hex(regs->de, 4, line + 16);
    ti85_hex(regs->hl, 4, line + 24);
    ti85_hex(ix, 4, line + 32);
    ti85_hex(iy, 4, line + 40);
    ti85_write(line, sizeof line - 1);
}

/* "mem %04X:" then " %02X" for each of up to 16 bytes, a line each 16 */
void ti85_write_memory(unsigned short start, unsigned short length)
{
    unsigned long done = 0;
    while (done < length) {
        char line[9 + 16 * 3];
        unsigned int used = 9, i;
        unsigned short address = (unsigned short)(start + done);
        line[0] = 'm';
        line[1] = 'e';
        line[2] = 'm';
        line[3] = ' ';
        ti85_hex(address, 4, line + 4);
        line[8] = ':';
        for (i = 0; i < 16 && done < length; ++i, ++done, used += 3) {
            line[used] = ' ';
            ti85_hex(ti85_peek((unsigned short)(start + done)), 2, line + used + 1);
        }
        write_line(line, used);
    }
}
