/* Arithmetic the plain 68000 has no library for: the cross compiler would
 * call libgcc for a multiply or divide of variables, so these use shifts. */
#ifndef TI85_ARITH_H
#define TI85_ARITH_H

/* quotient of n / d, *remainder = n mod d; d must not be 0 */
unsigned short ti85_divide16(unsigned short n, unsigned short d, unsigned short *remainder);
unsigned short ti85_times6(unsigned short n);
unsigned short ti85_times10(unsigned short n);
unsigned short ti85_times21(unsigned short n);

#endif
