/* Where in the Z80 source a 68000 code address comes from. zedmorph-run
 * makes the table from the converter's line map and the linked program's
 * line information and hands it over with --places: one line per stretch of
 * code, "ADDRESS PLACE", the address in hexadecimal (the stretch's first
 * byte), the addresses rising, PLACE "file:line", or "-" for code that comes
 * from no source line (the last line marks the end of the program). */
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

/* One line from *offset: its address and where its place begins and ends;
 * 0 when the line is not of the table's form. */
static int read_place_line(unsigned long *offset, unsigned long *address,
                           unsigned long *place, unsigned long *place_end)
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
    *offset = at < places_length ? at + 1 : at;
    *address = value;
    return 1;
}

void load_places(const char *name)
{
    unsigned long offset = 0, previous = 0, address, place, place_end;
    places_length = read_input_file(name, places, PLACES_SIZE, "the place table");
    while (offset < places_length) {
        if (!read_place_line(&offset, &address, &place, &place_end) || address < previous) {
            places_length = 0;
            usage("the place table is not a list of rising addresses and places\n");
        }
        previous = address;
    }
}

int say_place_of_instruction(unsigned long code_address)
{
    unsigned long offset = 0, address, place, place_end, found = 0, found_end = 0;
    while (offset < places_length && read_place_line(&offset, &address, &place, &place_end)) {
        if (address > code_address) break;
        found = place;
        found_end = place_end;
    }
    if (found_end == 0 || (found_end - found == 1 && places[found] == '-')) return 0;
    say_escaped(places + found, found_end - found);
    say_error(": ");
    return 1;
}

/* A return address follows the call: the call's own place is one byte
 * back. */
void say_place(unsigned long code_address) { say_place_of_instruction(code_address - 1); }
