/*
 * Holds the Z80's memory as one 64 KB array indexed directly by address, and sends the model's
 * text to the function the caller sets.
 */
#include "ti85_flat_host.h"
#include "ti85_host_common.h"

#include <stdio.h>

unsigned char ti85_flat_memory[65536];

static ti85_flat_output *current_output;
static void *current_context;

void ti85_flat_host_set_output(ti85_flat_output *output, void *context)
{
    current_output = output;
    current_context = context;
}

unsigned char ti85_peek(unsigned short z80_address)
{
    return ti85_flat_memory[z80_address];
}

void ti85_poke(unsigned short z80_address, unsigned char value)
{
    ti85_flat_memory[z80_address] = value;
}

void ti85_write(const char *text, unsigned long length)
{
    /* With no output set (at start, or after setting 0), text goes to standard output; otherwise
       the saved context is passed back unchanged. */
    if (current_output)
        current_output(text, length, current_context);
    else
        fwrite(text, 1, length, stdout);
}
