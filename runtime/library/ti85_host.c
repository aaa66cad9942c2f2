/* The host side of a converted program on 68000 Linux: the command line,
 * the Z80 memory as the include file lays it out, the end of the run, and
 * the traps that end a run gone wrong. The TI-85 itself is the model. */
#include "../model/ti85_memory_map.h"
#include "../model/ti85_model.h"
#include "linux_syscalls.h"
#include "ti85_host.h"

/* Set by the include file (sim_ti85.h / sim-ti85.h): where a0 points and
 * which layout it stands for. */
extern unsigned char *const __rt_window;
extern const unsigned short __rt_turbo;
/* Where a pointer into the ROM leads (include file): bytes that read 0. */
extern unsigned char __rt_rom_sink[];
extern const unsigned short __rt_rom_sink_base;
/* The word the shell keeps at PROGRAM_ADDR (include file). */
extern const unsigned short __rt_program_addr;


enum { MAX_DUMPS = 16, KEY_SCRIPT_SIZE = 1 << 18, SECONDS_PER_STEP_UNIT = 1000000 };

static struct { unsigned short start, length; } dumps[MAX_DUMPS];
static int dump_count;
static int want_state;
static const char *pbm_name;
static char key_script[KEY_SCRIPT_SIZE];

struct ti85_regs last_regs;
unsigned short last_ix, last_iy;

static unsigned long text_length(const char *text)
{
    unsigned long n = 0;
    while (text[n]) ++n;
    return n;
}

/* The model's messages about the key script are errors of the run. */
static int model_writes_errors;

void ti85_write(const char *text, unsigned long length)
{
    linux_call3(SYS_WRITE, model_writes_errors ? 2 : 1, (long)text, (long)length);
}

static void say_error(const char *text)
{
    linux_call3(SYS_WRITE, 2, (long)text, (long)text_length(text));
}

static void say_hex_error(const char *before, unsigned short value, const char *after)
{
    static const char digits[] = "0123456789ABCDEF";
    char hex[5];
    int i;
    for (i = 0; i < 4; ++i) hex[i] = digits[(value >> (12 - 4 * i)) & 15];
    hex[4] = 0;
    say_error(before);
    say_error(hex);
    say_error(after);
}

/* The same rule as __ADDR and the a0-relative operands. Without turbo a0
 * stands for Z80 $F000 and the RAM is folded ($F000-$FFFF first, then
 * $8000-$EFFF); with turbo a0 stands for Z80 $10000. An address below $8000
 * (ROM) leads where __ADDR leads it, to bytes that read 0. */
unsigned char *z80_byte(unsigned short address)
{
    if (address < TI85_RAM_START) return __rt_rom_sink + __rt_rom_sink_base;
    if (__rt_turbo) return __rt_window - 0x8000 + (address & 0x7FFF);
    return __rt_window + ((address + 0x1000) & 0x7FFF);
}

/* The model and the library reach the ROM here: reads give 0, writes are
 * ignored, and both are counted (at no known place in the program). */
unsigned char ti85_peek(unsigned short address)
{
    if (address >= TI85_RAM_START) return *z80_byte(address);
    ti85_rom_use(0);
    return 0;
}

void ti85_poke(unsigned short address, unsigned char value)
{
    if (address >= TI85_RAM_START) *z80_byte(address) = value;
    else ti85_rom_use(0);
}

/* The LCD as a PBM image (P4): VIDEO_MEM's layout is the format's own, a
 * set bit a dark pixel, rows from the top, the leftmost pixel in the top bit. */
static void write_pbm(const char *name)
{
    static const char header[] = "P4\n128 64\n";
    unsigned char row[TI85_LCD_ROW_BYTES];
    unsigned short y, x;
    long file = linux_call3(SYS_OPEN, (long)name, O_WRONLY_CREATE_TRUNCATE, 0644);
    if (file < 0) {
        say_error("zedmorph-run: cannot write the PBM image\n");
        return;
    }
    linux_call3(SYS_WRITE, file, (long)header, (long)(sizeof header - 1));
    for (y = 0; y < TI85_LCD_HEIGHT; ++y) {
        for (x = 0; x < TI85_LCD_ROW_BYTES; ++x)
            row[x] = ti85_peek((unsigned short)(TI85_VIDEO_MEM + y * TI85_LCD_ROW_BYTES + x));
        linux_call3(SYS_WRITE, file, (long)row, TI85_LCD_ROW_BYTES);
    }
    linux_call3(SYS_CLOSE, file, 0, 0);
}

__attribute__((noreturn)) void end_run(int status)
{
    int i;
    write_rom_report();
    ti85_write_screens();
    if (pbm_name) write_pbm(pbm_name);
    if (want_state) ti85_write_state(&last_regs, last_ix, last_iy);
    for (i = 0; i < dump_count; ++i) ti85_write_memory(dumps[i].start, dumps[i].length);
    linux_call3(SYS_EXIT_GROUP, status, 0, 0);
    for (;;) {}
}

__attribute__((noreturn)) void stop_run(int status, const char *message)
{
    say_error(message);
    end_run(status);
}


/* Placeholder until the line map names source places: writes nothing. */
void say_place(unsigned long code_address)
{
    (void)code_address;
}

/* __ADDR met a pointer into the ROM, which is not modelled. */
__attribute__((noreturn)) void __rt_outside(unsigned long address)
{
    say_hex_error("zedmorph-run: the program used $", (unsigned short)address,
                  " as a pointer: outside the modelled memory (the ROM is not modelled)\n");
    end_run(STATUS_OUTSIDE);
}

static void on_alarm(int signal)
{
    (void)signal;
    stop_run(STATUS_STEPS, "zedmorph-run: the step limit was reached (the program did not end)\n");
}

static void on_fault(int signal)
{
    (void)signal;
    stop_run(STATUS_OUTSIDE,
             "zedmorph-run: the program reached outside the modelled memory (bus error, "
             "segmentation fault or illegal instruction)\n");
}

static void catch_signal(int number, void (*handler)(int))
{
    /* Handler first in either layout; the flags, restorer and mask stay 0:
     * the handlers never return. */
    unsigned long action[5] = {(unsigned long)handler, 0, 0, 0, 0};
    linux_call4(SYS_RT_SIGACTION, number, (long)action, 0, 8);
}

static int is_word(const char *a, const char *b)
{
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

static int parse_hex(const char **text, unsigned long *value)
{
    const char *p = *text;
    unsigned long v = 0;
    if (*p == '$') ++p;
    if (!*p) return 0;
    for (; *p && *p != ':'; ++p) {
        int digit;
        if (*p >= '0' && *p <= '9') digit = *p - '0';
        else if (*p >= 'a' && *p <= 'f') digit = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F') digit = *p - 'A' + 10;
        else return 0;
        if (v > 0xFFFFu) return 0;
        v = v * 16 + (unsigned long)digit;
    }
    *text = p;
    *value = v;
    return 1;
}

static int parse_decimal(const char *p, unsigned long *value)
{
    unsigned long v = 0;
    if (!*p) return 0;
    for (; *p; ++p) {
        if (*p < '0' || *p > '9' || v > 400000000ul) return 0;
        v = v * 10 + (unsigned long)(*p - '0');
    }
    *value = v;
    return 1;
}

__attribute__((noreturn)) static void usage(const char *problem)
{
    say_error(problem);
    say_error("usage: prog [--keys FILE|-] [--steps N] [--state] [--dump ADDR:LEN]... [--pbm FILE]\n");
    linux_call3(SYS_EXIT_GROUP, STATUS_USAGE, 0, 0);
    for (;;) {}
}

static unsigned long read_key_script(const char *name)
{
    unsigned long length = 0;
    long file = is_word(name, "-") ? 0 : linux_call3(SYS_OPEN, (long)name, 0, 0);
    if (file < 0) usage("zedmorph-run: cannot open the key script\n");
    for (;;) {
        long got = linux_call3(SYS_READ, file, (long)(key_script + length),
                               (long)(KEY_SCRIPT_SIZE - length));
        if (got < 0) usage("zedmorph-run: cannot read the key script\n");
        if (got == 0) break;
        length += (unsigned long)got;
        if (length == KEY_SCRIPT_SIZE) usage("zedmorph-run: the key script is longer than 256 KB\n");
    }
    if (file != 0) linux_call3(SYS_CLOSE, file, 0, 0);
    return length;
}

static void add_dump(const char *text)
{
    unsigned long start, length;
    if (dump_count == MAX_DUMPS) usage("zedmorph-run: at most 16 --dump\n");
    if (!parse_hex(&text, &start) || *text != ':' || (++text, !parse_hex(&text, &length)) || *text)
        usage("zedmorph-run: --dump takes ADDR:LEN in hexadecimal\n");
    dumps[dump_count].start = (unsigned short)start;
    dumps[dump_count].length = (unsigned short)length;
    ++dump_count;
}

/* The limit in whole seconds, rounded up (no division: the 68000 has no
 * 32-bit divide and libgcc is not linked). */
static unsigned long seconds_for(unsigned long steps)
{
    unsigned long seconds = 0;
    while (steps > 0) {
        ++seconds;
        steps = steps > SECONDS_PER_STEP_UNIT ? steps - SECONDS_PER_STEP_UNIT : 0;
    }
    return seconds;
}

/* The process's stack at entry: argc, then the argument pointers. Called by
 * the start-up before the program runs. */
void __rt_start(long *stack)
{
    long argc = stack[0];
    char **argv = (char **)(stack + 1);
    unsigned long steps = 10 * SECONDS_PER_STEP_UNIT;
    unsigned long key_length = 0;
    static int started;
    long i;
    if (started) stop_run(STATUS_OUTSIDE, "zedmorph-run: the program ran into the runtime's start-up\n");
    started = 1;
    ti85_reset();
    /* 0 unless the program is placed as the shell places it (its labels are
     * absolute already). */
    ti85_poke(TI85_PROGRAM_ADDR, (unsigned char)__rt_program_addr);
    ti85_poke(TI85_PROGRAM_ADDR + 1, (unsigned char)(__rt_program_addr >> 8));
    for (i = 1; i < argc; ++i) {
        const char *word = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : 0;
        if (is_word(word, "--state")) {
            want_state = 1;
            continue;
        }
        if (!value) usage("zedmorph-run: an option lacks its value\n");
        ++i;
        if (is_word(word, "--keys")) key_length = read_key_script(value);
        else if (is_word(word, "--steps")) {
            if (!parse_decimal(value, &steps) || steps == 0) usage("zedmorph-run: --steps takes a positive number\n");
        } else if (is_word(word, "--dump")) add_dump(value);
        else if (is_word(word, "--pbm")) pbm_name = value;
        else usage("zedmorph-run: unknown option\n");
    }
    model_writes_errors = 1;
    if (ti85_set_keys(key_script, key_length) != 0) linux_call3(SYS_EXIT_GROUP, STATUS_BAD_KEYS, 0, 0);
    model_writes_errors = 0;
    catch_signal(14, on_alarm);
    catch_signal(4, on_fault);
    catch_signal(7, on_fault);
    catch_signal(11, on_fault);
    linux_call3(SYS_ALARM, (long)seconds_for(steps), 0, 0);
}

/* The 68000 address of a Z80 address, for the start-up's IY. */
unsigned long __rt_place(unsigned long address) { return (unsigned long)z80_byte((unsigned short)address); }
