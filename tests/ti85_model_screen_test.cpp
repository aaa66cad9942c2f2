// The model's screens: large-font cells, the small font, the text cursor and
// the pixel calls, checked against pixel rows read off the glyph drawings.
#include <vector>

#include "support/ti85_model_fixture.h"

namespace zedmorph {
namespace {

// One large-font cell: its text row and column and the expected pixel rows, '#' dark and '.'
// light.
struct Cell {
    unsigned char code;
    unsigned row, column;
    std::vector<std::string> pixels;  // the 6 x 8 cell, top row first
};

TEST_F(Ti85Model, LargeCharactersFillTheirWholeCell) {
    // Cells at different places, a space and a code above 0x7F check that the whole 6 by 8 cell is
    // written, light pixels included.
    const Cell cells[] = {
        {'A', 0, 0, {".###..", "#...#.", "#...#.", "#####.", "#...#.", "#...#.", "#...#.", "......"}},
        {'7', 2, 3, {"#####.", "....#.", "...#..", "..#...", ".#....", ".#....", ".#....", "......"}},
        {'g', 6, 20, {"......", ".####.", "#...#.", "#...#.", ".####.", "....#.", ".###..", "......"}},
        {' ', 4, 9, {"......", "......", "......", "......", "......", "......", "......", "......"}},
        {0x80, 1, 1, {"#####.", "#...#.", "#...#.", "#...#.", "#...#.", "#...#.", "#####.", "......"}},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.code);
        std::memset(ti85_flat_memory + 0xFC00, 0xFF, 1024);  // the cell's light pixels are drawn too
        set_cursor(c.row, c.column);
        ti85_regs regs{c.code, 0, 0, 0, 0, 0};
        EXPECT_EQ(TI85_GO_ON, call(CALL_TX_CHARPUT, regs));
        // Cell (row, column) starts at pixel x = column * 6, y = row * 8, so 'g' at (6, 20) covers
        // x 120 to 125 and y 48 to 55. The code is also stored in text memory at 0x80DF + row * 21
        // + column.
        for (unsigned y = 0; y < 8; ++y)
            EXPECT_EQ(c.pixels[y], lcd_row(c.column * 6, c.row * 8 + y, 6)) << "pixel row " << y;
        EXPECT_EQ(c.code, ti85_flat_memory[0x80DF + c.row * 21 + c.column]);
    }
}

// A small-font glyph, one string per pixel row; the string length is how far the glyph advances
// the cursor.
struct SmallGlyph {
    unsigned char code;
    std::vector<std::string> pixels;  // the cell, its light column included
};

TEST_F(Ti85Model, SmallCharactersAdvanceByTheirWidth) {
    const SmallGlyph glyphs[] = {
        {'A', {".#..", "#.#.", "###.", "#.#.", "#.#.", "...."}},
        {'M', {"#...#.", "##.##.", "#.#.#.", "#...#.", "#...#.", "......"}},
        {'i', {"#.", "..", "#.", "#.", "#.", ".."}},
        {'g', {"....", ".##.", "#.#.", ".##.", "..#.", "##.."}},
        {' ', {"...", "...", "...", "...", "...", "..."}},
    };
    for (const SmallGlyph& g : glyphs) {
        SCOPED_TRACE(g.code);
        std::memset(ti85_flat_memory + 0xFC00, 0xFF, 1024);
        // 0x8333 holds the small cursor's x and 0x8334 its y. The LCD starts all dark, so every
        // light pixel in the glyph must have been written, and the pixel just past it must still
        // be dark.
        ti85_flat_memory[0x8333] = 10;
        ti85_flat_memory[0x8334] = 20;
        ti85_regs regs{g.code, 0, 0, 0, 0, 0};
        call(CALL_M_CHARPUT, regs);
        for (unsigned y = 0; y < 6; ++y)
            EXPECT_EQ(g.pixels[y], lcd_row(10, 20 + y, g.pixels[y].size())) << "pixel row " << y;
        EXPECT_EQ("#", lcd_row(10 + g.pixels[0].size(), 20, 1)) << "the next pixel is left alone";
        // The cursor x advances by the glyph width, 'A' taking 10 to 14 and 'M' taking 10 to 16,
        // while y stays at 20.
        EXPECT_EQ(10 + g.pixels[0].size(), ti85_flat_memory[0x8333]);
        EXPECT_EQ(20, ti85_flat_memory[0x8334]);
    }
}

TEST_F(Ti85Model, SmallStringCallsDrawFromTheCursor) {
    put_string(0x9000, "Hi!");
    // B = 3 is the character count and C (7) is left alone, so BC ends at 0x0007 and HL points
    // just past the three characters.
    ti85_regs counted{0, 0x0307, 0, 0x9000, 0, 0};
    call(CALL_D_LM_STR, counted);
    EXPECT_EQ(8, ti85_flat_memory[0x8333]);  // H 3+1, i 1+1, ! 1+1
    EXPECT_EQ(0x9003, counted.hl);
    EXPECT_EQ(0x0007, counted.bc);
    EXPECT_EQ("#.#.#.#.", lcd_row(0, 0, 8));
    EXPECT_EQ("#.#...#.", lcd_row(0, 1, 8));

    ti85_regs zero_terminated{0, 0, 0, 0x9001, 0, 0};
    // The zero-terminated call starts at 0x9001 and draws i and ! from x 8 to x 12. HL stops at
    // 0x9004, after the byte that ended the string.
    call(CALL_D_ZM_STR, zero_terminated);
    EXPECT_EQ(12, ti85_flat_memory[0x8333]);
    EXPECT_EQ(0x9004, zero_terminated.hl);
}

TEST_F(Ti85Model, SmallCharactersAreCutAtTheEdgeAndTheCursorWraps) {
    ti85_flat_memory[0x8333] = 126;
    ti85_flat_memory[0x8334] = 60;
    ti85_regs regs{'A', 0, 0, 0, 0, 0};
    // At x 126 only two of A's four columns fit, and nothing spills onto the row below. x still
    // goes to 130, and from 254 the byte wraps to 2, since 254 + 4 = 258 modulo 256.
    call(CALL_M_CHARPUT, regs);
    EXPECT_EQ(".#", lcd_row(126, 60, 2));
    EXPECT_EQ("##", lcd_row(126, 62, 2));
    EXPECT_EQ(".", lcd_row(0, 60, 1)) << "nothing spills onto the next row";
    EXPECT_EQ(130, ti85_flat_memory[0x8333]);
    ti85_flat_memory[0x8333] = 254;
    call(CALL_M_CHARPUT, regs);
    EXPECT_EQ(2, ti85_flat_memory[0x8333]);
}

struct Pixel {
    unsigned char x, y;
    unsigned short offset;
    unsigned char mask;
};

TEST_F(Ti85Model, FindPixelCountsRowsFromTheBottom) {
    // B carries x and C carries y. HL becomes the LCD byte offset (63 - y) * 16 + x / 8 and A the
    // mask 0x80 >> (x % 8), so (9, 10) gives 53 * 16 + 1 = 0x351 and 0x40. Out-of-range values
    // wrap: (200, 70) acts as (72, 6) and gives 57 * 16 + 9 = 0x399.
    const Pixel pixels[] = {
        {0, 0, 0x03F0, 0x80},   {127, 63, 0x000F, 0x01}, {9, 10, 0x0351, 0x40},
        {127, 0, 0x03FF, 0x01}, {200, 70, 0x0399, 0x80},  // past the edges: wraps
    };
    for (const Pixel& p : pixels) {
        ti85_regs regs{0, static_cast<unsigned short>(p.x << 8 | p.y), 0x1234, 0, 0, 0};
        call(CALL_FIND_PIXEL, regs);
        EXPECT_EQ(p.offset, regs.hl) << int(p.x) << "," << int(p.y);
        EXPECT_EQ(p.mask, regs.a) << int(p.x) << "," << int(p.y);
        EXPECT_EQ(0x1234, regs.de);
    }
}

TEST_F(Ti85Model, TextCursorWrapsAtTheRowEnd) {
    set_cursor(0, 20);
    ti85_regs regs{'X', 0, 0, 0, 0, 0};
    call(CALL_TX_CHARPUT, regs);
    // 0x800C holds the text cursor's row and 0x800D its column. A character at column 20, the
    // last, moves the cursor to column 0 of the next row.
    EXPECT_EQ(1, ti85_flat_memory[0x800C]);
    EXPECT_EQ(0, ti85_flat_memory[0x800D]);
    EXPECT_EQ('X', ti85_flat_memory[0x80DF + 20]);

    put_string(0x9000, "abcdefghijklmnopqrstuvw");  // 23 characters from (1,0): two reach row 2
    ti85_regs string{0, 0, 0, 0x9000, 0, 0};
    call(CALL_D_ZT_STR, string);
    // HL ends at 0x9018, one past the byte after the 23 characters, and the cursor stops at row 2,
    // column 2.
    EXPECT_EQ(0x9018, string.hl);
    EXPECT_EQ("abcdefghijklmnopqrstu", text_row(1));
    EXPECT_EQ("vw                   ", text_row(2));
    EXPECT_EQ(2, ti85_flat_memory[0x800C]);
    EXPECT_EQ(2, ti85_flat_memory[0x800D]);
}

TEST_F(Ti85Model, WritingTheLastCellScrollsTheScreenUp) {
    set_cursor(0, 0);
    ti85_regs top{'Q', 0, 0, 0, 0, 0};
    call(CALL_TX_CHARPUT, top);
    set_cursor(1, 0);
    ti85_regs second{'A', 0, 0, 0, 0, 0};
    call(CALL_TX_CHARPUT, second);
    // Writing the last cell, (7, 20), scrolls text and pixels up one row. Q on row 0 is lost, A
    // moves to row 0, Z lands on row 6 at x 120, y 48, row 7 is blank, and the cursor goes to (7,
    // 0).
    set_cursor(7, 20);
    ti85_regs last{'Z', 0, 0, 0, 0, 0};
    call(CALL_TX_CHARPUT, last);
    EXPECT_EQ(7, ti85_flat_memory[0x800C]);
    EXPECT_EQ(0, ti85_flat_memory[0x800D]);
    EXPECT_EQ("A                    ", text_row(0));
    EXPECT_EQ("                    Z", text_row(6));
    EXPECT_EQ("                     ", text_row(7));
    EXPECT_EQ(".###..", lcd_row(0, 0, 6));   // 'A' moved up from row 1
    EXPECT_EQ("#####.", lcd_row(120, 48, 6));  // 'Z' now on row 6
    EXPECT_EQ("......", lcd_row(120, 56, 6));
}

TEST_F(Ti85Model, ACursorLeftOffTheScreenIsBroughtBack) {
    // Column 25 lies past the last column, 20. TR_CHARPUT moves the cursor to the start of the
    // next row, writes K at (4, 0) and leaves the cursor at (4, 1).
    set_cursor(3, 25);
    ti85_regs regs{'K', 0, 0, 0, 0, 0};
    call(CALL_TR_CHARPUT, regs);
    EXPECT_EQ('K', ti85_flat_memory[0x80DF + 4 * 21]);
    EXPECT_EQ(4, ti85_flat_memory[0x800C]);
    EXPECT_EQ(1, ti85_flat_memory[0x800D]);
}

TEST_F(Ti85Model, DecimalIsFiveCharactersBlankPadded) {
    const struct {
        unsigned short value;
        const char* shown;
    } numbers[] = {{0, "    0"}, {7, "    7"}, {42, "   42"}, {100, "  100"}, {12345, "12345"}, {65535, "65535"}};
    for (const auto& n : numbers) {
        // The value is right-aligned in five columns from column 2, so the cursor ends at column
        // 7, the rest of the row stays blank and HL is kept.
        set_cursor(3, 2);
        ti85_regs regs{0, 0, 0, n.value, 0, 0};
        call(CALL_D_HL_DECI, regs);
        EXPECT_EQ(std::string("  ") + n.shown + std::string(14, ' '), text_row(3)) << n.value;
        EXPECT_EQ(7, ti85_flat_memory[0x800D]);
        EXPECT_EQ(n.value, regs.hl);
    }
}

TEST_F(Ti85Model, LengthPrefixedTextAndTheCursorAddress) {
    // The first byte, 3, is the length, so OK! is shown and ? is not. HL ends at 0x9004, past the
    // length byte and three characters, and GET_T_CUR then gives the text-memory address of row 2,
    // column 8.
    ti85_flat_memory[0x9000] = 3;
    put_string(0x9001, "OK!?");
    set_cursor(2, 5);
    ti85_regs regs{0, 0, 0, 0x9000, 0, 0};
    call(CALL_D_LT_STR, regs);
    EXPECT_EQ("     OK!             ", text_row(2));
    EXPECT_EQ(0x9004, regs.hl);
    ti85_regs cursor{};
    call(CALL_GET_T_CUR, cursor);
    EXPECT_EQ(0x80DF + 2 * 21 + 8, cursor.hl);
}

TEST_F(Ti85Model, ClearsAndScrollTouchWhatTheyName) {
    set_cursor(1, 4);
    ti85_regs put{'W', 0, 0, 0, 0, 0};
    call(CALL_TX_CHARPUT, put);
    ti85_regs none{};
    // W goes to (1, 4). Scroll up moves both its text and its pixels to row 0 without moving the
    // cursor, so the next W lands at (1, 5), pixel x 30.
    call(CALL_SCROLL_UP, none);
    EXPECT_EQ("    W                ", text_row(0));
    EXPECT_EQ("#...#.", lcd_row(24, 0, 6));

    // CLEARLCD clears pixels only, so text memory keeps the W.
    call(CALL_CLEARLCD, none);
    EXPECT_EQ("......", lcd_row(24, 0, 6));
    EXPECT_EQ("    W                ", text_row(0));

    call(CALL_TX_CHARPUT, put);
    // CLEARTEXT blanks text and pixels but leaves the cursor at column 6; only OTH_CLEAR brings it
    // back to (0, 0).
    call(CALL_CLEARTEXT, none);
    EXPECT_EQ(std::string(21, ' '), text_row(0));
    EXPECT_EQ(std::string(21, ' '), text_row(1));
    EXPECT_EQ("......", lcd_row(30, 8, 6));
    EXPECT_EQ(6, ti85_flat_memory[0x800D]);

    call(CALL_OTH_CLEAR, none);
    EXPECT_EQ(0, ti85_flat_memory[0x800C]);
    EXPECT_EQ(0, ti85_flat_memory[0x800D]);
}

TEST_F(Ti85Model, ResetGivesThePowerOnState) {
    // Filling 0x8000 to 0xFFFF with 0x5A means each byte checked below must have been written by
    // reset. The text rows read back raw as NUL bytes, not blanks.
    std::memset(ti85_flat_memory + 0x8000, 0x5A, 0x8000);
    ti85_reset();
    EXPECT_EQ(0, ti85_flat_memory[0x8000]);
    EXPECT_EQ(0, ti85_flat_memory[0x800C]);
    EXPECT_EQ(0, ti85_flat_memory[0x800D]);
    EXPECT_EQ(0, ti85_flat_memory[0x8333]);
    EXPECT_EQ(0, ti85_flat_memory[0x8334]);
    for (unsigned row = 0; row < 8; ++row) EXPECT_EQ(std::string(21, '\0'), raw_text_row(row));
    EXPECT_EQ(0, ti85_flat_memory[0x834B]) << "the text flags: normal text";
    for (unsigned y = 0; y < 64; ++y) EXPECT_EQ(std::string(128, '.'), lcd_row(0, y, 128));
    EXPECT_EQ(0x5A, ti85_flat_memory[0x9000]) << "the program's memory is left alone";
}

TEST_F(Ti85Model, HelloShowsItsGreetingOnTheFirstRow) {
    ASSERT_EQ(0, keys("enter\n"));
    put_string(0x9000, "Hello, world!");
    ti85_regs regs{0, 0, 0, 0x9000, 0, 0};
    call(CALL_CLEARLCD, regs);
    call(CALL_D_ZT_STR, regs);
    EXPECT_EQ(TI85_GO_ON, call(CALL_OTH_PAUSE, regs));
    // The text dump starts at "text\n". Its first row is the greeting padded with blanks to 21
    // columns.
    std::string text = output.substr(output.find("text\n"));
    EXPECT_EQ("text\nHello, world!        \n", text.substr(0, 27));
    // the top pixel row of each cell:   H        e        l        l        o        ,
    std::string top_row = std::string("#...#.") + "......" + ".##..." + ".##..." + "......" + "......" +
                          //  blank    w        o        r        l        d        !
                          "......" + "......" + "......" + "......" + ".##..." + "....#." + "..#..." +
                          std::string(50, '.');
    // The first LCD pixel row is 128 characters: 13 cells of 6 pixels give 78, and 50 blank pixels
    // fill the rest. 4 + 129 covers "lcd\n", the row and its newline.
    EXPECT_EQ("lcd\n" + top_row + "\n", output.substr(0, 4 + 129));
    EXPECT_EQ(TI85_NO_KEYS, ti85_halt());
}

}  // namespace
}  // namespace zedmorph
