#include "ti85_text.h"
#include "ti85_arith.h"
#include "ti85_fonts.h"
#include "ti85_memory_map.h"
#include "ti85_model.h"
#include "ti85_number_text.h"
#include "ti85_screen.h"

/* What an empty cell of TEXT_MEM holds. Not certain: a blank is assumed. */
#define TI85_TEXT_BLANK ' '

/* Writing the bottom right cell scrolls the screen at once and leaves the
 * cursor at the start of the last row. Not certain: set to 0 to wrap to the
 * top row instead. */
#define TI85_TEXT_SCROLLS_AT_BOTTOM 1

static unsigned short cell_address(unsigned int row, unsigned int column)
{
    return (unsigned short)(TI85_TEXT_MEM + ti85_times21((unsigned short)row) + column);
}

/* The whole cell, glyph and its light margin, turns over in inverse text. */
#define TI85_INVERSE_CELL_ROW 0xFCu

static void draw_cell(unsigned int row, unsigned int column, unsigned char code)
{
    unsigned char rows[TI85_CELL_HEIGHT];
    unsigned int x = ti85_times6((unsigned short)column), y = row << 3, i;
    int inverse = (ti85_peek(TI85_TEXT_FLAGS) >> TI85_INVERSE_TEXT_BIT) & 1u;
    ti85_large_glyph(code, rows);
    for (i = 0; i < TI85_CELL_HEIGHT; ++i)
        ti85_screen_put_row(x, y + i, inverse ? (unsigned char)(rows[i] ^ TI85_INVERSE_CELL_ROW) : rows[i],
                            TI85_CELL_WIDTH);
}

void ti85_text_scroll_up(void)
{
    unsigned int i;
    for (i = 0; i < TI85_TEXT_CELLS - TI85_TEXT_COLUMNS; ++i)
        ti85_poke((unsigned short)(TI85_TEXT_MEM + i),
                  ti85_peek((unsigned short)(TI85_TEXT_MEM + TI85_TEXT_COLUMNS + i)));
    for (; i < TI85_TEXT_CELLS; ++i)
        ti85_poke((unsigned short)(TI85_TEXT_MEM + i), TI85_TEXT_BLANK);
    ti85_screen_scroll_up(TI85_CELL_HEIGHT);
}

static void next_row(unsigned int *row)
{
    if (*row + 1 < TI85_TEXT_ROWS) {
        ++*row;
    } else if (TI85_TEXT_SCROLLS_AT_BOTTOM) {
        ti85_text_scroll_up();
        *row = TI85_TEXT_ROWS - 1;
    } else {
        *row = 0;
    }
}

void ti85_text_put(unsigned char code)
{
    unsigned int row = ti85_peek(TI85_CURSOR_ROW), column = ti85_peek(TI85_CURSOR_COL);
    /* A cursor a program left past the last column or row is moved back
     * onto the screen the way the wrap would have moved it. */
    if (column >= TI85_TEXT_COLUMNS) {
        column = 0;
        ++row;
    }
    if (row >= TI85_TEXT_ROWS) {
        row = TI85_TEXT_ROWS - 1;
        next_row(&row);
    }
    ti85_poke(cell_address(row, column), code);
    draw_cell(row, column, code);
    if (++column == TI85_TEXT_COLUMNS) {
        column = 0;
        next_row(&row);
    }
    ti85_poke(TI85_CURSOR_ROW, (unsigned char)row);
    ti85_poke(TI85_CURSOR_COL, (unsigned char)column);
}

void ti85_text_clear(void)
{
    unsigned int i;
    for (i = 0; i < TI85_TEXT_CELLS; ++i)
        ti85_poke((unsigned short)(TI85_TEXT_MEM + i), TI85_TEXT_BLANK);
}

void ti85_text_home(void)
{
    ti85_poke(TI85_CURSOR_ROW, 0);
    ti85_poke(TI85_CURSOR_COL, 0);
}

unsigned short ti85_text_cursor_address(void)
{
    return cell_address(ti85_peek(TI85_CURSOR_ROW), ti85_peek(TI85_CURSOR_COL));
}

void ti85_text_put_decimal(unsigned short value)
{
    char digits[TI85_DECIMAL_WIDTH];
    unsigned int i;
    ti85_decimal_padded(value, digits);
    for (i = 0; i < TI85_DECIMAL_WIDTH; ++i)
        ti85_text_put((unsigned char)digits[i]);
}
