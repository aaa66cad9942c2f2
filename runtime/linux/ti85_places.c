/* Where in the Z80 source a 68000 code address comes from. zedmorph-run
 * makes the table from the converter's line map and the linked program's
 * line information and hands it over with --places: one line per stretch of
 * code, "ADDRESS PLACE", the address in hexadecimal (the stretch's first
 * byte), the addresses rising, PLACE "file:line", or "-" for code that comes
 * from no source line (the last line marks the end of the program). A line
 * that begins with a blank holds, after it, the instruction written at the
 * place above it, which a stop shows after its message. */
#include "linux_syscalls.h"
#include "ti85_host.h"

enum { PLACES_SIZE = 1 << 20 };

static char places[PLACES_SIZE];
static unsigned long places_length;

static int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/* The place said last, whose instruction the stop's message ends with. */
static unsigned long said_text, said_text_end;

/* One place from *offset: its address, where its place begins and ends,
 * and where its instruction begins and ends (equal when it has none); 0
 * when the lines are not of the table's form. */
static int read_place_line(unsigned long *offset, unsigned long *address,
                           unsigned long *place, unsigned long *place_end,
                           unsigned long *text, unsigned long *text_end)
{
    unsigned long at = *offset, value = 0;
    int digits = 0;
    if (places[at] == '0' && (places[at + 1] == 'x' || places[at + 1] == 'X')) at += 2;
    for (; at < places_length && hex_digit(places[at]) >= 0; ++at, ++digits)
        value = (value << 4) | (unsigned long)hex_digit(places[at]);
    if (digits == 0 || digits > 8 || at >= places_length || places[at] != ' ') return 0;
    *place = ++at;
    while (at < places_length && places[at] != '\n') ++at;
    if (at == *place) return 0;
    *place_end = at;
    if (at < places_length) ++at;
    *text = *text_end = at;
    if (at < places_length && places[at] == ' ') {
        *text = ++at;
        while (at < places_length && places[at] != '\n') ++at;
        *text_end = at;
        if (at < places_length) ++at;
    }
    *offset = at;
    *address = value;
    return 1;
}

void load_places(const char *name)
{
    unsigned long offset = 0, previous = 0, address, place, place_end, text, text_end;
    places_length = read_input_file(name, places, PLACES_SIZE, "the place table");
    while (offset < places_length) {
        if (!read_place_line(&offset, &address, &place, &place_end, &text, &text_end) ||
            address < previous) {
            places_length = 0;
            usage("the place table is not a list of rising addresses and places\n");
        }
        previous = address;
    }
}

int say_place_of_instruction(unsigned long code_address)
{
    unsigned long offset = 0, address, place, place_end, text, text_end;
    unsigned long found = 0, found_end = 0, found_text = 0, found_text_end = 0;
    while (offset < places_length &&
           read_place_line(&offset, &address, &place, &place_end, &text, &text_end)) {
        if (address > code_address) break;
        found = place;
        found_end = place_end;
        found_text = text;
        found_text_end = text_end;
    }
    said_text = said_text_end = 0;
    if (found_end == 0 || (found_end - found == 1 && places[found] == '-')) return 0;
    say_escaped(places + found, found_end - found);
    say_error(": ");
    said_text = found_text;
    said_text_end = found_text_end;
    return 1;
}

/* A return address follows the call: the call's own place is one byte
 * back. */
void say_place(unsigned long code_address) { say_place_of_instruction(code_address - 1); }

void say_placed_instruction(void)
{
    if (said_text_end > said_text) {
        say_error(" (");
        say_input_text(places + said_text, said_text_end - said_text);
        say_error(")");
    }
    said_text = said_text_end = 0;
}
