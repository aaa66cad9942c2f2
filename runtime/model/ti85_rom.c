/* The ROM ($0000-$7FFF) as a program meets it. The model has no image of
 * it: every read gives 0 and every write is ignored, as the hardware ignores
 * them, and the run goes on; the hosts count each use here, so that the end
 * of a run can say how often and where first. Of the ROM's routines only
 * the system calls and the restarts below are modelled; a jump or call
 * elsewhere into the ROM stops the run. */
#include "ti85_model.h"

/* rst $10 is the ROM's variable search: it looks up the name at $8083 and
 * returns with the carry set when there is no such variable. The model has
 * no variables, so every search fails. */
#define TI85_RESTART_VARIABLE_SEARCH 0x10u

static unsigned long use_count;
static unsigned long first_place;

void ti85_rom_use(unsigned long place)
{
    if (use_count == 0)
        first_place = place;
    if (use_count != ~0ul)
        ++use_count;
}

unsigned long ti85_rom_use_count(unsigned long *place)
{
    if (place)
        *place = first_place;
    return use_count;
}

void ti85_rom_uses_reset(void)
{
    use_count = 0;
    first_place = 0;
}

int ti85_restart(unsigned char address)
{
    return address == TI85_RESTART_VARIABLE_SEARCH;
}
