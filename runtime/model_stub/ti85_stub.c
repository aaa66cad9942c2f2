/* A stand-in for the TI-85 model while it is written: text screen only. */
#include "../model/ti85_model.h"

/* The unread rest of the key script and its length in bytes. */
static const char *keys;
static unsigned long keys_left;

void ti85_reset(void)
{
    unsigned short i;
    /* Blanks the 168 cells (8 rows of 21) that put_char addresses from 0x80DF, then zeroes the row
       and column bytes. */
    for (i = 0; i < 168; ++i) ti85_poke((unsigned short)(0x80DF + i), ' ');
    ti85_poke(0x800C, 0);
    ti85_poke(0x800D, 0);
}

int ti85_set_keys(const char *script, unsigned long length)
{
    keys = script;
    /* Only the pointer is kept, so the script must outlive the run. */
    keys_left = length;
    return 0;
}

static int next_key(void)
{
    while (keys_left && *keys != '\n') ++keys, --keys_left;
    /* Consumes the script through the next newline; a tail without one is consumed too and gives
       0, which callers discard. */
    if (!keys_left) return 0;
    ++keys, --keys_left;
    return 1;
}

static void put_char(unsigned char c)
{
    unsigned char row = ti85_peek(0x800C), col = ti85_peek(0x800D);
    ti85_poke((unsigned short)(0x80DF + row * 21 + col), c);
    /* Row 7, column 20 wraps to 0, 0: rows go back to the top with no scroll. */
    if (++col == 21) col = 0, row = (unsigned char)((row + 1) & 7);
    ti85_poke(0x800C, row);
    ti85_poke(0x800D, col);
}

enum ti85_status ti85_call(enum ti85_call call, struct ti85_regs *regs)
{
    switch (call) {
    case CALL_CLEARLCD:
        break;
    case CALL_OTH_PAUSE:
        /* Each pause takes one key line while script bytes remain; after that the run reports
           TI85_NO_KEYS. */
        return keys_left ? (next_key(), TI85_GO_ON) : TI85_NO_KEYS;
    case CALL_TX_CHARPUT:
        put_char(regs->a);
        break;
    case CALL_D_ZT_STR:
        while (ti85_peek(regs->hl)) put_char(ti85_peek(regs->hl++));
        /* The loop stops on the zero byte, and this steps HL past it. */
        ++regs->hl;
        break;
    case CALL_OTH_EXIT:
        return TI85_EXIT;
    default:
        break;
    }
    return TI85_GO_ON;
}

enum ti85_status ti85_halt(void) { return keys_left ? (next_key(), TI85_GO_ON) : TI85_NO_KEYS; }
unsigned char ti85_port_in(unsigned char port) { (void)port; return 0xFF; }
void ti85_port_out(unsigned char port, unsigned char value) { (void)port; (void)value; }

void ti85_write_screens(void)
{
    char line[22];
    int row, col;
    ti85_write("text\n", 5);
    for (row = 0; row < 8; ++row) {
        for (col = 0; col < 21; ++col) {
            unsigned char c = ti85_peek((unsigned short)(0x80DF + row * 21 + col));
            /* Bytes outside printable ASCII show as '.'. */
            line[col] = (char)(c >= 32 && c <= 126 ? c : '.');
        }
        line[21] = '\n';
        ti85_write(line, 22);
    }
}

void ti85_write_state(const struct ti85_regs *regs, unsigned short ix, unsigned short iy)
{
    (void)regs; (void)ix; (void)iy;
}

void ti85_write_memory(unsigned short start, unsigned short length) { (void)start; (void)length; }
