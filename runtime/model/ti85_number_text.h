/* Numbers as text, without a divide: digits by subtracting powers. */
#ifndef TI85_NUMBER_TEXT_H
#define TI85_NUMBER_TEXT_H

#define TI85_DECIMAL_WIDTH 5u

/* value right-aligned in five characters, blank-padded */
void ti85_decimal_padded(unsigned short value, char out[TI85_DECIMAL_WIDTH]);
/* value in decimal without padding; returns the number of characters (1..10) */
unsigned int ti85_decimal(unsigned long value, char out[10]);
/* value in digits upper-case hex digits, leading zeros kept */
void ti85_hex(unsigned long value, unsigned int digits, char *out);

#endif
