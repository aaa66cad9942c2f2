/*
 * Does 16-bit division and multiplies by 6, 10 and 21 with shifts, adds and subtractions only,
 * every result cut to 16 bits.
 */
#include "ti85_arith.h"

unsigned short ti85_divide16(unsigned short n, unsigned short d, unsigned short *remainder)
{
    /* restoring division, one quotient bit a step from the top */
    unsigned long rest = 0;
    unsigned short quotient = 0;
    int bit;
    for (bit = 15; bit >= 0; --bit) {
        rest = (rest << 1) | ((n >> bit) & 1u);
        quotient = (unsigned short)(quotient << 1);
        /* rest stays below 2d, so the unsigned long never overflows; 13 / 5 gives quotient 2 with
           remainder 3. */
        if (rest >= d) {
            rest -= d;
            quotient |= 1u;
        }
    }
    *remainder = (unsigned short)rest;
    return quotient;
}

unsigned short ti85_times6(unsigned short n)
{
    return (unsigned short)((n << 2) + (n << 1));
}

unsigned short ti85_times10(unsigned short n)
{
    return (unsigned short)((n << 3) + (n << 1));
}

unsigned short ti85_times21(unsigned short n)
{
    return (unsigned short)((n << 4) + (n << 2) + n);
}
