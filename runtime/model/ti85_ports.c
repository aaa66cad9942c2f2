#include "ti85_model.h"
#include "ti85_keys.h"

#define TI85_KEYPAD_PORT 1u

/* Port 1 is the keypad; the others (LCD, contrast, ON and interrupts, power,
 * link, ROM page) have nothing to model: writes are ignored, reads give 0. */
unsigned char ti85_port_in(unsigned char port)
{
    return port == TI85_KEYPAD_PORT ? ti85_keys_port1_read() : 0;
}

void ti85_port_out(unsigned char port, unsigned char value)
{
    if (port == TI85_KEYPAD_PORT)
        ti85_keys_port1_select(value);
}
