/* The keys and what each reader of them takes.
 *
 * The keys come from the host (ti85_host_contract.h): its key state is the
 * current entry (a key script's line, on a host that reads one), which a
 * reader takes with ti85_next_key.
 *
 * Each entry is one press, seen by exactly one reader:
 * - GET_KEY returns a key stored in KEY_0 first (STORE_KEY, or a program that
 *   wrote it), clearing KEY_0; otherwise the current entry's code (0 for
 *   "none") and moves to the next entry (a held key is taken whole).
 *   Consecutive calls see consecutive entries: put "none" between keys where
 *   a program must see a release. Once the script is used up GET_KEY returns
 *   0 for TI85_POLLS_AFTER_LAST_KEY calls, then TI85_NO_KEYS: the program is
 *   waiting for a key that will not come.
 * - OTH_PAUSE shows the LCD, then takes entries up to and including the
 *   next "enter" (a pending ENTER in KEY_0 counts); TI85_NO_KEYS when the
 *   script runs out first.
 * - A read of port 1 (the group rule): the port shows the current entry's key
 *   down (its bit 0) when the key's group is selected (its bit 0 in the last
 *   mask written to port 1), and every other bit 1.
 *   A plain entry is taken by the first read that selects its group; a read
 *   that does not select it leaves it for the next reader. A "none" entry is
 *   taken by any read. A held entry counts every read, selecting its group
 *   or not, and is taken after READS reads: a program that scans the groups
 *   one after another sees the key in each scan that reaches its group.
 * - halt takes nothing; it returns TI85_NO_KEYS when the script is used up,
 *   which ends a run normally.
 * KEY_1 holds the code of the key last taken by a reader while that key is
 * down, that is until the next entry is taken (0 for "none", for a GET_KEY
 * that finds no key, and at the start). ti85_reset sets the keypad to its
 * power-on state; the host starts its keys again itself. */
#include "ti85_keys.h"
#include "ti85_memory_map.h"

/* How many GET_KEY calls find no key after the script is used up before the
 * run is ended: enough for a program to poll once or twice without waiting. */
#define TI85_POLLS_AFTER_LAST_KEY 1000u

static unsigned int empty_polls;
static unsigned char selected_groups = 0xFF;

/* KEY_1: the key just taken stays down until the next entry is taken. */
static void show_key_down(unsigned char code)
{
    ti85_poke(TI85_KEY_1, code);
}

/* One press of the current entry is taken; a held key is taken whole. */
static void take_entry(unsigned char code)
{
    show_key_down(code);
    ti85_next_key();
}

void ti85_keys_reset(void)
{
    empty_polls = 0;
    selected_groups = 0xFF;
    show_key_down(0);
}

enum ti85_status ti85_keys_get_key(unsigned char *code)
{
    unsigned char stored = ti85_peek(TI85_KEY_0), current;
    int held;
    if (stored != 0) {
        ti85_poke(TI85_KEY_0, 0);
        *code = stored;
        return TI85_GO_ON;
    }
    *code = 0;
    if (!ti85_key_state(&current, &held)) {
        show_key_down(0);
        if (empty_polls >= TI85_POLLS_AFTER_LAST_KEY)
            return TI85_NO_KEYS;
        ++empty_polls;
        return TI85_GO_ON;
    }
    *code = current;
    take_entry(current);
    return TI85_GO_ON;
}

enum ti85_status ti85_keys_wait_for_enter(void)
{
    unsigned char code;
    int held;
    if (ti85_peek(TI85_KEY_0) == TI85_KEY_ENTER) {
        ti85_poke(TI85_KEY_0, 0);
        return TI85_GO_ON;
    }
    while (ti85_key_state(&code, &held)) {
        take_entry(code);
        if (code == TI85_KEY_ENTER)
            return TI85_GO_ON;
    }
    return TI85_NO_KEYS;
}

void ti85_keys_store(unsigned char code)
{
    ti85_poke(TI85_KEY_0, code);
}

enum ti85_status ti85_halt(void)
{
    unsigned char code;
    int held;
    return ti85_key_state(&code, &held) ? TI85_GO_ON : TI85_NO_KEYS;
}

/* The keypad matrix: code - 1 gives the group (its high bits) and the bit in
 * the group (its low three bits). The ON key, wired apart on the calculator,
 * reads here as the place its code gives it (group 5, bit 0). Not certain. */
static unsigned char key_group(unsigned char code)
{
    return (unsigned char)((code - 1u) >> 3);
}

static unsigned char key_bit(unsigned char code)
{
    return (unsigned char)((code - 1u) & 7u);
}

void ti85_keys_port1_select(unsigned char group_mask)
{
    selected_groups = group_mask;
}

static int group_selected(unsigned char code)
{
    return (selected_groups & (1u << key_group(code))) == 0;
}

static unsigned char port1_pattern(unsigned char code)
{
    return (unsigned char)~(1u << key_bit(code));
}

/* A held key: this read counts, whichever groups it selects. */
static unsigned char read_held_key(unsigned char code)
{
    unsigned char seen = 0xFF;
    if (code != 0 && group_selected(code))
        seen = port1_pattern(code);
    show_key_down(code);
    ti85_held_key_read();
    return seen;
}

unsigned char ti85_keys_port1_read(void)
{
    unsigned char code;
    int held;
    if (!ti85_key_state(&code, &held))
        return 0xFF;
    if (held)
        return read_held_key(code);
    if (code == 0) {
        take_entry(code);
        return 0xFF;
    }
    if (!group_selected(code))
        return 0xFF;
    take_entry(code);
    return port1_pattern(code);
}
