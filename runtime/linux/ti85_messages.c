/* The runtime's messages on standard error. They begin with the program's
 * name, and text that comes from an input (a key script line, a file name)
 * is shown with its control bytes escaped and cut when long, so that no
 * input can move the terminal's cursor or flood it. */
#include "linux_syscalls.h"
#include "ti85_host.h"

enum { INPUT_TEXT_SHOWN = 40 };

static const char program_name[] = "zedmorph-run: ";
static const char hex_digits[] = "0123456789ABCDEF";

static unsigned long text_length(const char *text)
{
    unsigned long n = 0;
    while (text[n]) ++n;
    return n;
}

int write_all(long file, const char *text, unsigned long length)
{
    while (length > 0) {
        long done = linux_call3(SYS_WRITE, file, (long)text, (long)length);
        if (done == -EINTR) continue;
        if (done <= 0) return 0;
        text += done;
        length -= (unsigned long)done;
    }
    return 1;
}

void say_error(const char *text) { write_all(2, text, text_length(text)); }

void say_name(void) { say_error(program_name); }

void say_hex4(unsigned short value)
{
    char hex[4];
    int i;
    for (i = 0; i < 4; ++i) hex[i] = hex_digits[(value >> (12 - 4 * i)) & 15];
    write_all(2, hex, 4);
}

/* Bytes below the blank, DEL and every byte from $80 (a terminal may take
 * $9B for the start of an escape sequence) as \xNN. */
void say_escaped(const char *text, unsigned long length)
{
    unsigned long i;
    for (i = 0; i < length; ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c < 0x20 || c >= 0x7F) {
            char escaped[4] = {'\\', 'x', hex_digits[c >> 4], hex_digits[c & 15]};
            write_all(2, escaped, 4);
        } else {
            write_all(2, text + i, 1);
        }
    }
}

void say_input_text(const char *text, unsigned long length)
{
    say_escaped(text, length > INPUT_TEXT_SHOWN ? INPUT_TEXT_SHOWN : length);
    if (length > INPUT_TEXT_SHOWN) say_error("...");
}
