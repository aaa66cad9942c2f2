/* A stand-in for the TI-85 model, used only while runtime/model holds no
 * implementation: the text screen, the cursor, the keys by count, and the
 * output formats.  Enough to run the harness; the real model replaces it. */
#include "ti85_model.h"

/* The text screen is 8 rows of 21 characters (168 bytes) from TEXT_MEM. The bitmap is 64 rows of
   16 bytes (1024) from VIDEO_MEM, with one bit per pixel and the high bit leftmost. */
enum { TEXT_MEM = 0x80DF, CURSOR_ROW = 0x800C, CURSOR_COL = 0x800D, VIDEO_MEM = 0xFC00 };

/* The keys the script still holds. Each pause and each halt takes one, and once it is zero they
   report TI85_NO_KEYS. */
static unsigned long keys_left;

static void write_text(const char *text)
{
    unsigned long length = 0;
    while (text[length]) ++length;
    ti85_write(text, length);
}

/* Writes the low `digits` hex digits, most significant first; text has room for at most 4 digits
   plus the terminator. For example, $1A with 2 digits gives "1A". */
static void write_hex(unsigned value, int digits)
{
    char text[5];
    int i;
    for (i = digits - 1; i >= 0; --i, value >>= 4) text[i] = "0123456789ABCDEF"[value & 15];
    text[digits] = 0;
    write_text(text);
}

/* The row is masked to 0..7 on read, and a column past 20 restarts at 0. After writing, the cursor
   advances: column 20 moves to column 0 of the next row, and row 7 wraps to row 0. */
static void put_char(unsigned char c)
{
    unsigned row = ti85_peek(CURSOR_ROW) & 7, col = ti85_peek(CURSOR_COL);
    if (col > 20) col = 0;
    ti85_poke((unsigned short)(TEXT_MEM + row * 21 + col), c);
    if (++col > 20) { col = 0; row = (row + 1) & 7; }
    ti85_poke(CURSOR_ROW, (unsigned char)row);
    ti85_poke(CURSOR_COL, (unsigned char)col);
}

void ti85_reset(void)
{
    unsigned i;
    for (i = 0; i < 168; ++i) ti85_poke((unsigned short)(TEXT_MEM + i), ' ');
    ti85_poke(CURSOR_ROW, 0);
    ti85_poke(CURSOR_COL, 0);
}

/* Counts lines: each newline ends a key, and a last line with no newline counts too. So
   "ENTER\nENTER" and "ENTER\nENTER\n" both give 2, an empty script gives 0, and the key names are
   ignored. */
int ti85_set_keys(const char *script, unsigned long length)
{
    unsigned long i;
    keys_left = 0;
    for (i = 0; i < length; ++i)
        if (script[i] == '\n' || i + 1 == length) ++keys_left;
    return 0;
}

enum ti85_status ti85_call(enum ti85_call call, struct ti85_regs *regs)
{
    unsigned i;
    char digits[5];
    switch (call) {
    case CALL_CLEARLCD:
        for (i = 0; i < 1024; ++i) ti85_poke((unsigned short)(VIDEO_MEM + i), 0);
        break;
    case CALL_TX_CHARPUT: put_char(regs->a); break;
    /* Prints the zero-terminated string at HL and leaves HL one past its terminator. */
    case CALL_D_ZT_STR:
        while (ti85_peek(regs->hl)) put_char(ti85_peek(regs->hl++));
        ++regs->hl;
        break;
    /* Right-aligns HL in five columns with leading blanks, so 42 prints "   42". Zero prints "
       0" because the digit is written before the zero test. HL ends at zero. */
    case CALL_D_HL_DECI:
        for (i = 0; i < 5; ++i) digits[i] = ' ';
        for (i = 5; i > 0; --i) {
            digits[i - 1] = (char)('0' + regs->hl % 10);
            regs->hl = (unsigned short)(regs->hl / 10);
            if (!regs->hl) break;
        }
        for (i = 0; i < 5; ++i) put_char((unsigned char)digits[i]);
        break;
    /* Z on equality, C when HL is below DE, compared unsigned. */
    case CALL_CP_HL_DE:
        regs->zero = regs->hl == regs->de;
        regs->carry = regs->hl < regs->de;
        break;
    /* Both screens are dumped before a key is taken, so even a script with no keys records the
       paused screen. */
    case CALL_OTH_PAUSE:
        ti85_write_screens();
        if (!keys_left) return TI85_NO_KEYS;
        --keys_left;
        break;
    case CALL_GET_KEY: regs->a = 0; break;
    case CALL_OTH_EXIT: return TI85_EXIT;
    default: break;
    }
    return TI85_GO_ON;
}

enum ti85_status ti85_halt(void)
{
    if (!keys_left) return TI85_NO_KEYS;
    --keys_left;
    return TI85_GO_ON;
}

unsigned char ti85_port_in(unsigned char port) { (void)port; return 0xFF; }
void ti85_port_out(unsigned char port, unsigned char value) { (void)port; (void)value; }

/* The bitmap comes first, as # and . per pixel, then the text rows with any byte outside 32..126
   shown as '.'. */
void ti85_write_screens(void)
{
    unsigned row, col;
    write_text("lcd\n");
    for (row = 0; row < 64; ++row) {
        for (col = 0; col < 128; ++col)
            ti85_write(ti85_peek((unsigned short)(VIDEO_MEM + row * 16 + col / 8)) & (0x80 >> (col & 7)) ? "#" : ".", 1);
        write_text("\n");
    }
    write_text("text\n");
    for (row = 0; row < 8; ++row) {
        for (col = 0; col < 21; ++col) {
            char c = (char)ti85_peek((unsigned short)(TEXT_MEM + row * 21 + col));
            if (c < 32 || c > 126) c = '.';
            ti85_write(&c, 1);
        }
        write_text("\n");
    }
}

void ti85_write_state(const struct ti85_regs *regs, unsigned short ix, unsigned short iy)
{
    write_text("A="); write_hex(regs->a, 2);
    write_text(" BC="); write_hex(regs->bc, 4);
    write_text(" DE="); write_hex(regs->de, 4);
    write_text(" HL="); write_hex(regs->hl, 4);
    write_text(" IX="); write_hex(ix, 4);
    write_text(" IY="); write_hex(iy, 4);
    write_text("\n");
}

/* Sixteen bytes per line, each line headed by its address, which wraps past $FFFF. A zero length
   prints nothing. */
void ti85_write_memory(unsigned short start, unsigned short length)
{
    unsigned long done = 0;
    while (done < length) {
        unsigned i;
        write_text("mem "); write_hex((unsigned)(start + done) & 0xFFFF, 4); write_text(":");
        for (i = 0; i < 16 && done < length; ++i, ++done) {
            write_text(" ");
            write_hex(ti85_peek((unsigned short)(start + done)), 2);
        }
        write_text("\n");
    }
}
