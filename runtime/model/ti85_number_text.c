/*
 * Turns numbers into decimal or hex digits without dividing: each decimal digit counts how often
 * its power of ten can be subtracted, and hex digits are taken four bits at a time from the right
 * end.
 */
#include "ti85_number_text.h"

static const unsigned long powers_of_ten[10] = {
    1000000000ul, 100000000ul, 10000000ul, 1000000ul, 100000ul,
    10000ul, 1000ul, 100ul, 10ul, 1ul
};

unsigned int ti85_decimal(unsigned long value, char out[10])
{
    unsigned int i, length = 0;
    value &= 0xFFFFFFFFul;
    for (i = 0; i < 10; ++i) {
        char digit = '0';
        while (value >= powers_of_ten[i]) {
            value -= powers_of_ten[i];
            ++digit;
        }
        /* Leading zeros are dropped but the ones place always writes a digit, so 0 gives "0" and
           305 gives "305". */
        if (digit != '0' || length > 0 || i == 9)
            out[length++] = digit;
    }
    return length;
}

void ti85_decimal_padded(unsigned short value, char out[TI85_DECIMAL_WIDTH])
{
    char digits[10];
    unsigned int length = ti85_decimal(value, digits), i;
    for (i = 0; i < TI85_DECIMAL_WIDTH - length; ++i)
        out[i] = ' ';
    for (; i < TI85_DECIMAL_WIDTH; ++i)
        out[i] = digits[i - (TI85_DECIMAL_WIDTH - length)];
}

void ti85_hex(unsigned long value, unsigned int digits, char *out)
{
    static const char hex_digits[] = "0123456789ABCDEF";
    while (digits > 0) {
        --digits;
        out[digits] = hex_digits[value & 0xFu];
        value >>= 4;
    }
}
