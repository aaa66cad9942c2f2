/* The converted program's command line and the files it reads. Every value
 * is checked whole: a number that is not entirely digits, or that lies
 * outside its documented range, is refused with a message that shows it
 * (escaped), never cut or wrapped into another value. */
#include "linux_syscalls.h"
#include "ti85_command_line.h"
#include "ti85_host.h"

enum {
    MAX_STEPS = 1000000000ul, ADDRESS_DIGITS = 4,
    MAX_INPUTS = 4  /* the program, the key script, the place table */
};

/* The files read, so that the image never replaces one of them. */
static struct { unsigned long device, inode; } inputs[MAX_INPUTS];
static int input_count;

static void note_input(unsigned long device, unsigned long inode)
{
    if (input_count < MAX_INPUTS) {
        inputs[input_count].device = device;
        inputs[input_count].inode = inode;
        ++input_count;
    }
}

static int is_word(const char *a, const char *b)
{
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

static unsigned long text_length(const char *text)
{
    unsigned long n = 0;
    while (text[n]) ++n;
    return n;
}

__attribute__((noreturn)) static void exit_with(int status)
{
    linux_call3(SYS_EXIT_GROUP, status, 0, 0);
    for (;;) {}
}

/* The rest of a message that names its problem, and the usage. */
__attribute__((noreturn)) static void finish_usage(const char *problem)
{
    say_error(problem);
    say_name();
    say_error("usage: prog [--keys FILE|-] [--steps N] [--state] [--dump ADDR:LEN]... "
              "[--pbm FILE] [--places FILE]\n");
    exit_with(STATUS_USAGE);
}

__attribute__((noreturn)) void usage(const char *problem)
{
    say_name();
    finish_usage(problem);
}

/* "OPTION VALUE: problem" and the usage. */
__attribute__((noreturn)) static void bad_value(const char *option, const char *value,
                                                const char *problem)
{
    say_name();
    say_error(option);
    if (*value) {
        say_error(" ");
        say_input_text(value, text_length(value));
    }
    say_error(": ");
    finish_usage(problem);
}

/* "the key script NAME: problem", status 1. */
__attribute__((noreturn)) static void bad_file(const char *what, const char *name, const char *problem)
{
    say_name();
    say_error(what);
    say_error(" ");
    say_input_text(name, text_length(name));
    say_error(": ");
    say_error(problem);
    exit_with(STATUS_USAGE);
}

int identify_file(const char *name, unsigned long *device, unsigned long *inode)
{
    struct linux_stat status;
    if (linux_call3(SYS_STAT, (long)name, (long)&status, 0) < 0) return 0;
    *device = status.st_dev;
    *inode = status.st_ino;
    return 1;
}

unsigned long read_input_file(const char *name, char *buffer, unsigned long size, const char *what)
{
    struct linux_stat status;
    unsigned long length = 0;
    long file = 0;
    if (!is_word(name, "-")) {
        file = linux_call3(SYS_OPEN, (long)name, O_READ | O_NONBLOCK, 0);
        if (file < 0) bad_file(what, name, "cannot be opened\n");
        if (linux_call3(SYS_FSTAT, file, (long)&status, 0) < 0 ||
            (status.st_mode & S_FORMAT) != S_REGULAR)
            bad_file(what, name, "is not a regular file\n");
        note_input(status.st_dev, status.st_ino);
    }
    for (;;) {
        long got = linux_call3(SYS_READ, file, (long)(buffer + length), (long)(size - length));
        if (got == -EINTR) continue;
        if (got < 0) bad_file(what, name, "cannot be read\n");
        if (got == 0) break;
        length += (unsigned long)got;
        if (length == size) bad_file(what, name, "is too long\n");
    }
    if (file != 0) linux_call3(SYS_CLOSE, file, 0, 0);
    return length;
}

/* One to four hexadecimal digits, after an optional $; *text moves past
 * them. */
static int parse_hex4(const char **text, unsigned long *value)
{
    const char *p = *text;
    unsigned long v = 0;
    int digits = 0;
    if (*p == '$') ++p;
    for (; *p && *p != ':'; ++p, ++digits) {
        int digit;
        if (*p >= '0' && *p <= '9') digit = *p - '0';
        else if (*p >= 'a' && *p <= 'f') digit = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F') digit = *p - 'A' + 10;
        else return 0;
        if (digits == ADDRESS_DIGITS) return 0;
        v = (v << 4) | (unsigned long)digit;
    }
    if (digits == 0) return 0;
    *text = p;
    *value = v;
    return 1;
}

/* Decimal digits only (a leading 0 is no octal prefix), 1 to MAX_STEPS. */
static int parse_steps(const char *p, unsigned long *value)
{
    unsigned long v = 0;
    if (!*p) return 0;
    for (; *p; ++p) {
        if (*p < '0' || *p > '9') return 0;
        v = v * 10 + (unsigned long)(*p - '0');
        if (v > MAX_STEPS) return 0;
    }
    if (v == 0) return 0;
    *value = v;
    return 1;
}

static void add_dump(struct run_options *run, const char *value)
{
    const char *text = value;
    unsigned long start, length;
    if (run->dump_count == MAX_DUMPS) bad_value("--dump", value, "at most 16 --dump\n");
    if (!parse_hex4(&text, &start) || *text != ':' || (++text, !parse_hex4(&text, &length)) ||
        *text || length == 0)
        bad_value("--dump", value,
                  "takes ADDR:LEN, each of 1 to 4 hexadecimal digits, LEN from 1 to FFFF\n");
    run->dumps[run->dump_count].start = (unsigned short)start;
    run->dumps[run->dump_count].length = (unsigned short)length;
    ++run->dump_count;
}

/* The image is written at the end: it must not replace an input, and it
 * must be a regular file (a FIFO would hold the end of the run). */
static void check_image(const char *name)
{
    unsigned long device, inode;
    struct linux_stat status;
    int i;
    if (!identify_file(name, &device, &inode)) return;
    linux_call3(SYS_STAT, (long)name, (long)&status, 0);
    if ((status.st_mode & S_FORMAT) != S_REGULAR)
        bad_file("the image", name, "is not a regular file\n");
    for (i = 0; i < input_count; ++i) {
        if (inputs[i].device == device && inputs[i].inode == inode)
            bad_file("the image", name, "would replace an input of the run\n");
    }
}

/* The program's own file is an input too. Opened rather than looked up:
 * under user-mode emulation only an open of /proc/self/exe reaches the
 * program (a lookup finds the emulator). */
static void note_program_file(void)
{
    struct linux_stat status;
    long file = linux_call3(SYS_OPEN, (long)"/proc/self/exe", O_READ, 0);
    if (file < 0) return;
    if (linux_call3(SYS_FSTAT, file, (long)&status, 0) >= 0) note_input(status.st_dev, status.st_ino);
    linux_call3(SYS_CLOSE, file, 0, 0);
}

void read_command_line(long argc, char **argv, struct run_options *run)
{
    long i;
    note_program_file();
    for (i = 1; i < argc; ++i) {
        const char *word = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : 0;
        if (is_word(word, "--state")) {
            run->want_state = 1;
            continue;
        }
        if (!is_word(word, "--keys") && !is_word(word, "--steps") && !is_word(word, "--dump") &&
            !is_word(word, "--pbm") && !is_word(word, "--places")) {
            say_name();
            say_error("unknown option ");
            say_input_text(word, text_length(word));
            finish_usage("\n");
        }
        if (!value) bad_value(word, "", "lacks its value\n");
        ++i;
        if (is_word(word, "--keys")) run->key_length = read_input_file(value, run->key_script, KEY_SCRIPT_SIZE, "the key script");
        else if (is_word(word, "--steps")) {
            if (!parse_steps(value, &run->steps)) bad_value(word, value, "takes a whole number from 1 to 1000000000\n");
        } else if (is_word(word, "--dump")) add_dump(run, value);
        else if (is_word(word, "--pbm")) run->pbm_name = value;
        else load_places(value);
    }
    if (run->pbm_name) check_image(run->pbm_name);
}
