/* The system calls, with the registers the ROM routines take and give back.
 * A call leaves every register it does not name as output unchanged. */
#include "ti85_model.h"
#include "ti85_arith.h"
#include "ti85_keys.h"
#include "ti85_screen.h"
#include "ti85_small_text.h"
#include "ti85_text.h"

/* The string calls other than D_ZT_STR leave HL just past the string they
 * drew (and D_LM_STR leaves B at 0), as a loop over the string would. Not
 * certain: set to 0 to leave HL and B as they came. */
#define TI85_STRING_CALLS_ADVANCE 1

/* UNPACK_HL+2 with A = 0: in a shift-and-subtract loop every step finds the
 * remainder at least the divisor, so every quotient bit comes out set and A
 * keeps the last eight bits shifted in, those of L. Not certain. */
#define TI85_DIVIDE_BY_ZERO_QUOTIENT 0xFFFFu

/* TX_CHARPUT translates some special characters that TR_CHARPUT draws as
 * they are; which ones is not known, so none is translated yet. */
static unsigned char translated_character(unsigned char code)
{
    return code;
}

static unsigned char high(unsigned short pair)
{
    return (unsigned char)(pair >> 8);
}

static unsigned char low(unsigned short pair)
{
    return (unsigned char)(pair & 0xFFu);
}

/* Draws a zero-terminated string from hl with put; returns the address just
 * past the terminating 0. A string runs at most once round memory. */
static unsigned short put_zero_terminated(unsigned short hl, void (*put)(unsigned char))
{
    unsigned long n;
    for (n = 0; n < 0x10000ul; ++n) {
        unsigned char code = ti85_peek(hl);
        hl = (unsigned short)(hl + 1u);
        if (code == 0)
            break;
        put(code);
    }
    return hl;
}

static unsigned short put_counted(unsigned short hl, unsigned int count, void (*put)(unsigned char))
{
    for (; count > 0; --count) {
        put(ti85_peek(hl));
        hl = (unsigned short)(hl + 1u);
    }
    return hl;
}

static void put_text_translated(unsigned char code)
{
    ti85_text_put(translated_character(code));
}

static void divide_hl(struct ti85_regs *regs, unsigned char divisor)
{
    unsigned short remainder;
    if (divisor == 0) {
        regs->a = low(regs->hl);
        regs->hl = TI85_DIVIDE_BY_ZERO_QUOTIENT;
        return;
    }
    regs->hl = ti85_divide16(regs->hl, divisor, &remainder);
    regs->a = (unsigned char)remainder;
}

static enum ti85_status text_call(enum ti85_call call, struct ti85_regs *regs)
{
    unsigned short end;
    switch (call) {
    case CALL_TX_CHARPUT: put_text_translated(regs->a); break;
    case CALL_TR_CHARPUT: ti85_text_put(regs->a); break;
    case CALL_D_ZT_STR: regs->hl = put_zero_terminated(regs->hl, put_text_translated); break;
    case CALL_D_LT_STR:
        end = put_counted((unsigned short)(regs->hl + 1u), ti85_peek(regs->hl), put_text_translated);
        if (TI85_STRING_CALLS_ADVANCE)
            regs->hl = end;
        break;
    case CALL_D_HL_DECI: ti85_text_put_decimal(regs->hl); break;
    case CALL_GET_T_CUR: regs->hl = ti85_text_cursor_address(); break;
    case CALL_SCROLL_UP: ti85_text_scroll_up(); break;
    case CALL_M_CHARPUT: ti85_small_put(regs->a); break;
    case CALL_D_ZM_STR:
        end = put_zero_terminated(regs->hl, ti85_small_put);
        if (TI85_STRING_CALLS_ADVANCE)
            regs->hl = end;
        break;
    case CALL_D_LM_STR:
        end = put_counted(regs->hl, high(regs->bc), ti85_small_put);
        if (TI85_STRING_CALLS_ADVANCE) {
            regs->hl = end;
            regs->bc = low(regs->bc);
        }
        break;
    default: break;
    }
    return TI85_GO_ON;
}

enum ti85_status ti85_call(enum ti85_call call, struct ti85_regs *regs)
{
    unsigned char mask;
    switch (call) {
    case CALL_CLEARLCD: ti85_screen_clear(); break;
    case CALL_CLEARTEXT: ti85_screen_clear(); ti85_text_clear(); break;
    /* Also homes the cursor. Not certain. */
    case CALL_OTH_CLEAR: ti85_screen_clear(); ti85_text_clear(); ti85_text_home(); break;
    /* The model asks the host to show the LCD at a pause itself, so that
     * every host shows it at the same moments. */
    case CALL_OTH_PAUSE: ti85_show_lcd(); return ti85_keys_wait_for_enter();
    case CALL_GET_KEY: return ti85_keys_get_key(&regs->a);
    case CALL_STORE_KEY: ti85_keys_store(regs->a); break;
    case CALL_OTH_EXIT: return TI85_EXIT;
    case CALL_FIND_PIXEL:
        regs->hl = ti85_screen_find_pixel(high(regs->bc), low(regs->bc), &mask);
        regs->a = mask;
        break;
    case CALL_LD_HL_MHL:
        regs->a = ti85_peek(regs->hl);
        regs->hl = (unsigned short)(regs->a | (ti85_peek((unsigned short)(regs->hl + 1u)) << 8));
        break;
    case CALL_UNPACK_HL: divide_hl(regs, 10); break;
    case CALL_UNPACK_HL_2: divide_hl(regs, regs->a); break;
    case CALL_CP_HL_DE:
        regs->zero = regs->hl == regs->de;
        regs->carry = regs->hl < regs->de;
        break;
    /* What the shell's arrow routine does is not known: nothing here. */
    case CALL_OTH_ARROW: break;
    /* The busy indicator has nothing to draw in a model. */
    case CALL_BUSY_ON: case CALL_BUSY_OFF: break;
    default: return text_call(call, regs);
    }
    return TI85_GO_ON;
}
