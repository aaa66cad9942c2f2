/* The key script: the keys a run presses, given to the model as its input.
 *
 * The script: one entry a line, "NAME", "NAME COUNT" or "NAME hold READS".
 * NAME is a key of the calculator's table (down left right up enter + - * /
 * ^ clear (-) 0..9 ( ) on sto alpha f1..f5 2nd exit more), in any case, or
 * "none" for a read that finds no key; COUNT (1..65535) repeats the entry;
 * "hold READS" (1..65535, the word in any case) keeps the key down for that
 * many reads of the keypad port. Blanks around the words are ignored, and so
 * are empty lines and lines that begin with '#'. The text is not copied: it
 * must stay in place for the run.
 *
 * The script is the host's input (ti85_host_contract.h): the key state is
 * the current entry, a press of it taken by ti85_next_key (a held entry
 * whole), and a held entry is let go after READS calls of
 * ti85_held_key_read. The model's readers of the keys (model/ti85_keys.c)
 * say what each of them takes. ti85_set_keys starts the script again from
 * its first entry. */
#include "ti85_host_common.h"
#include "../model/ti85_number_text.h"

#define TI85_MAX_REPEAT 65535ul

struct key_name {
    const char *name;
    unsigned char code;
};

static const struct key_name key_names[] = {
    {"none", 0x00}, {"down", 0x01}, {"left", 0x02}, {"right", 0x03}, {"up", 0x04},
    {"enter", 0x09}, {"+", 0x0A}, {"-", 0x0B}, {"*", 0x0C}, {"/", 0x0D}, {"^", 0x0E},
    {"clear", 0x0F}, {"(-)", 0x11}, {"3", 0x12}, {"6", 0x13}, {"9", 0x14}, {")", 0x15},
    {"2", 0x1A}, {"5", 0x1B}, {"8", 0x1C}, {"(", 0x1D}, {"0", 0x21}, {"1", 0x22},
    {"4", 0x23}, {"7", 0x24}, {"on", 0x29}, {"sto", 0x2A}, {"alpha", 0x30},
    {"f5", 0x31}, {"f4", 0x32}, {"f3", 0x33}, {"f2", 0x34}, {"f1", 0x35},
    {"2nd", 0x36}, {"exit", 0x37}, {"more", 0x38},
};

static const char *script;
static unsigned long script_length;
static unsigned long next_line;     /* offset of the line after the current entry */
static unsigned char current_code;
static unsigned long repeats_left;  /* 0: the script is used up; reads left when held */
static int current_held;            /* the entry is "NAME hold READS" */

static int is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

static char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

static int find_key(const char *text, unsigned long length, unsigned char *code)
{
    unsigned int k;
    for (k = 0; k < sizeof key_names / sizeof key_names[0]; ++k) {
        const char *name = key_names[k].name;
        unsigned long i = 0;
        while (i < length && name[i] != '\0' && lower(text[i]) == name[i])
            ++i;
        if (i == length && name[i] == '\0') {
            *code = key_names[k].code;
            return 1;
        }
    }
    return 0;
}

static int parse_count(const char *text, unsigned long length, unsigned long *count)
{
    unsigned long i, value = 0;
    if (length == 0)
        return 1;
    for (i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        value = (value << 3) + (value << 1) + (unsigned long)(text[i] - '0');
        if (value > TI85_MAX_REPEAT)
            return 0;
    }
    *count = value;
    return value > 0;
}

static unsigned long skip_blank_run(const char *text, unsigned long length, unsigned long at)
{
    while (at < length && is_blank(text[at]))
        ++at;
    return at;
}

#define TI85_HOLD_WORD_LENGTH 4ul

/* "hold" in any case, followed by a blank. */
static int is_hold_word(const char *text, unsigned long length)
{
    static const char word[] = "hold";
    unsigned long i;
    if (length <= TI85_HOLD_WORD_LENGTH || !is_blank(text[TI85_HOLD_WORD_LENGTH]))
        return 0;
    for (i = 0; i < TI85_HOLD_WORD_LENGTH; ++i)
        if (lower(text[i]) != word[i])
            return 0;
    return 1;
}

/* A trimmed line: 1 and the entry, 0 for an empty or comment line, -1 when
 * it names no key, -2 when its count is not from 1 to TI85_MAX_REPEAT. */
static int parse_entry(const char *text, unsigned long length,
                       unsigned char *code, unsigned long *count, int *held)
{
    unsigned long name_length = 0, rest;
    if (length == 0 || text[0] == '#')
        return 0;
    while (name_length < length && !is_blank(text[name_length]))
        ++name_length;
    rest = skip_blank_run(text, length, name_length);
    *count = 1;
    *held = 0;
    if (!find_key(text, name_length, code))
        return -1;
    if (is_hold_word(text + rest, length - rest)) {
        *held = 1;
        rest = skip_blank_run(text, length, rest + TI85_HOLD_WORD_LENGTH);
        if (rest == length)
            return -2;
    }
    if (!parse_count(text + rest, length - rest, count))
        return -2;
    return 1;
}

/* The line that starts at *offset, trimmed; *offset moves to the next line. */
static unsigned long take_line(const char *text, unsigned long length,
                               unsigned long *offset, const char **line)
{
    unsigned long start = *offset, end = start;
    while (end < length && text[end] != '\n')
        ++end;
    *offset = end < length ? end + 1 : end;
    while (start < end && is_blank(text[start]))
        ++start;
    while (end > start && is_blank(text[end - 1]))
        --end;
    *line = text + start;
    return end - start;
}

static void load_next_entry(void)
{
    repeats_left = 0;
    while (next_line < script_length) {
        const char *line;
        unsigned long length = take_line(script, script_length, &next_line, &line);
        if (parse_entry(line, length, &current_code, &repeats_left, &current_held) == 1)
            break;
        repeats_left = 0;
    }
}

static void start_again(void)
{
    next_line = 0;
    load_next_entry();
}

static void write_text(const char *text)
{
    unsigned long length = 0;
    while (text[length] != '\0')
        ++length;
    ti85_write(text, length);
}

static void report_bad_entry(int problem, const char *line, unsigned long length,
                             unsigned long number)
{
    char digits[10];
    write_text(problem == -1 ? "unknown key " : "bad count (not from 1 to 65535) in ");
    ti85_write(line, length);
    write_text(" at line ");
    ti85_write(digits, ti85_decimal(number, digits));
    write_text("\n");
}

int ti85_set_keys(const char *text, unsigned long length)
{
    unsigned long offset = 0, number = 0;
    script = text;
    script_length = 0;
    while (offset < length) {
        const char *line;
        unsigned long line_length = take_line(text, length, &offset, &line), count;
        unsigned char code;
        int entry, held;
        ++number;
        entry = parse_entry(line, line_length, &code, &count, &held);
        if (entry < 0) {
            report_bad_entry(entry, line, line_length, number);
            start_again();
            return -1;
        }
    }
    script_length = length;
    start_again();
    return 0;
}

int ti85_key_state(unsigned char *code, int *held)
{
    *code = current_code;
    *held = current_held;
    return repeats_left > 0;
}

void ti85_next_key(void)
{
    if (current_held || --repeats_left == 0)
        load_next_entry();
}

void ti85_held_key_read(void)
{
    if (--repeats_left == 0)
        load_next_entry();
}
