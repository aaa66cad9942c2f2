/* The host side of a converted program on 68000 Linux: the Z80 memory as
 * the include file lays it out, the end of the run, and the traps that end
 * a run gone wrong, each naming the place in the source where it stopped.
 * The TI-85 itself is the model, its keys and screens host_common's; the
 * command line is ti85_command_line.c, the start-up linux_start.s. */
#include "../model/ti85_memory_map.h"
#include "../model/ti85_model.h"
#include "linux_syscalls.h"
#include "ti85_command_line.h"
#include "ti85_host.h"

/* Set by the include file (sim_ti85.h / sim-ti85.h): where a0 points and
 * which layout it stands for. */
extern unsigned char *const __rt_window;
extern const unsigned short __rt_turbo;
/* Where a pointer into the ROM leads (include file): bytes that read 0. */
extern unsigned char __rt_rom_sink[];
extern const unsigned short __rt_rom_sink_base;
/* The instruction that ends a run of the sink's zeros as code. */
extern const unsigned char __rt_rom_sink_end[];
/* The word the shell keeps at PROGRAM_ADDR (include file). */
extern const unsigned short __rt_program_addr;

enum {
    SECONDS_PER_STEP_UNIT = 1000000,
    /* A Z80 stack holds at most 64 KB; with the 68000's four-byte return
     * addresses and the library's frames a program that is sound stays far
     * below this depth, and one that calls or pushes without end reaches it
     * in a fraction of a second. */
    STACK_DEPTH = 256 * 1024, PAGE_SIZE = 4096,
    /* The signal handlers run here, so that a full stack can still be
     * reported. */
    SIGNAL_STACK_SIZE = 64 * 1024
};

static struct run_options run;
static char key_script[KEY_SCRIPT_SIZE];
static unsigned long stack_floor;  /* below it the stack has overflowed */
static char signal_stack[SIGNAL_STACK_SIZE];

int output_failed;

static unsigned long text_length(const char *text)
{
    unsigned long n = 0;
    while (text[n]) ++n;
    return n;
}

/* The model's messages about the key script are errors of the run: each
 * line begins with the program's name, and the script's own text in them
 * is escaped. */
static int model_writes_errors;
static int model_line_started;

void ti85_write(const char *text, unsigned long length)
{
    if (model_writes_errors) {
        int ends_line = length > 0 && text[length - 1] == '\n';
        if (!model_line_started) say_name();
        model_line_started = !ends_line;
        say_input_text(text, ends_line ? length - 1 : length);
        if (ends_line) say_error("\n");
        return;
    }
    if (!output_failed && !write_all(1, text, length)) output_failed = 1;
}

/* The same rule as __ADDR and the a0-relative operands. Without turbo a0
 * stands for Z80 $F000 and the RAM is folded ($F000-$FFFF first, then
 * $8000-$EFFF); with turbo a0 stands for Z80 $10000. An address below $8000
 * (ROM) leads where __ADDR leads it, to bytes that read 0. */
unsigned char *ti85_host_byte(unsigned short address)
{
    if (address < TI85_RAM_START) return __rt_rom_sink + __rt_rom_sink_base;
    if (__rt_turbo) return __rt_window - 0x8000 + (address & 0x7FFF);
    return __rt_window + ((address + 0x1000) & 0x7FFF);
}

/* The model and the library reach the ROM here: reads give 0, writes are
 * ignored, and both are counted (at no known place in the program). */
unsigned char ti85_peek(unsigned short address)
{
    if (address >= TI85_RAM_START) return *ti85_host_byte(address);
    ti85_rom_use(0);
    return 0;
}

void ti85_poke(unsigned short address, unsigned char value)
{
    if (address >= TI85_RAM_START) *ti85_host_byte(address) = value;
    else ti85_rom_use(0);
}

/* The LCD as a PBM image (P4): VIDEO_MEM's layout is the format's own, a
 * set bit a dark pixel, rows from the top, the leftmost pixel in the top bit.
 * Opened without waiting, so that a FIFO put in the file's place since the
 * start cannot hold the end of the run. */
static void write_pbm(const char *name)
{
    static const char header[] = "P4\n128 64\n";
    unsigned char row[TI85_LCD_ROW_BYTES];
    struct linux_stat status;
    unsigned short y, x;
    int ok;
    long file = linux_call3(SYS_OPEN, (long)name, O_WRONLY_CREATE_TRUNCATE | O_NONBLOCK, 0644);
    ok = file >= 0 && linux_call3(SYS_FSTAT, file, (long)&status, 0) >= 0 &&
         (status.st_mode & S_FORMAT) == S_REGULAR;
    ok = ok && write_all(file, header, sizeof header - 1);
    for (y = 0; ok && y < TI85_LCD_HEIGHT; ++y) {
        for (x = 0; x < TI85_LCD_ROW_BYTES; ++x)
            row[x] = ti85_peek((unsigned short)(TI85_VIDEO_MEM + y * TI85_LCD_ROW_BYTES + x));
        ok = write_all(file, (const char *)row, TI85_LCD_ROW_BYTES);
    }
    if (file >= 0 && linux_call3(SYS_CLOSE, file, 0, 0) < 0) ok = 0;
    if (!ok) {
        say_name();
        say_error("cannot write the PBM image ");
        say_input_text(name, text_length(name));
        say_error("\n");
        output_failed = 1;
    }
}

__attribute__((noreturn)) void end_run(int status)
{
    static int ending;
    int i;
    if (ending) {
        /* A trap while the screens were written: they are lost. */
        linux_call3(SYS_EXIT_GROUP, status, 0, 0);
        for (;;) {}
    }
    ending = 1;
    linux_call3(SYS_ALARM, 0, 0, 0);
    write_rom_report();
    ti85_write_screens();
    if (run.pbm_name) write_pbm(run.pbm_name);
    if (run.want_state) ti85_write_state(&last_regs, last_ix, last_iy);
    for (i = 0; i < run.dump_count; ++i) ti85_write_memory(run.dumps[i].start, run.dumps[i].length);
    if (output_failed && status == STATUS_DONE) {
        say_name();
        say_error("the screens or the image could not be written\n");
        status = STATUS_WRITE;
    }
    linux_call3(SYS_EXIT_GROUP, status, 0, 0);
    for (;;) {}
}

__attribute__((noreturn)) void ti85_end_run(enum ti85_run_end how)
{
    if (how == TI85_KEYS_RAN_OUT) {
        say_name();
        say_place(last_call_place);
        stop_run(STATUS_NO_KEYS, "stopped: the key script ran out while a key was waited for\n");
    }
    end_run(STATUS_DONE);
}

__attribute__((noreturn)) void stop_run(int status, const char *message)
{
    unsigned long length = text_length(message);
    if (length > 0 && message[length - 1] == '\n') {
        write_all(2, message, length - 1);
        say_placed_instruction();
        say_error("\n");
    } else {
        say_error(message);
    }
    end_run(status);
}

/* Where the program was: the interrupted instruction when it is the
 * program's, otherwise (inside the library or the model) the last library
 * call. */
static void say_interrupted_place(const struct linux_sigcontext *context)
{
    if (!say_place_of_instruction(context->sc_pc) && last_call_place != 0)
        say_place(last_call_place);
}

static void on_alarm(int signal, int code, struct linux_sigcontext *context)
{
    (void)signal, (void)code;
    say_name();
    say_interrupted_place(context);
    say_error("stopped: ");
    stop_run(STATUS_STEPS, "the step limit was reached (the program did not end)\n");
}

static void on_fault(int signal, int code, struct linux_sigcontext *context)
{
    (void)signal, (void)code;
    say_name();
    if (context->sc_pc >= (unsigned long)__rt_rom_sink &&
        context->sc_pc <= (unsigned long)__rt_rom_sink_end) {
        /* A jump through a register into the ROM, d0 its own address. */
        say_place_of_instruction(context->sc_d0);
        say_error("stopped: ");
        stop_run(STATUS_OUTSIDE, "the program jumped into the ROM\n");
    }
    say_interrupted_place(context);
    say_error("stopped: ");
    if (context->sc_usp < stack_floor + PAGE_SIZE)
        stop_run(STATUS_STACK, "the stack overflowed (more than 256 KB of calls and pushes "
                               "that were not undone)\n");
    stop_run(STATUS_OUTSIDE,
             "the program reached outside the modelled memory (bus error, "
             "segmentation fault or illegal instruction)\n");
}

static void catch_signal(int number, void (*handler)(int, int, struct linux_sigcontext *))
{
    /* Handler, flags, restorer, mask; the handlers never return. */
    unsigned long action[5] = {(unsigned long)handler, SA_ONSTACK, 0, 0, 0};
    linux_call4(SYS_RT_SIGACTION, number, (long)action, 0, 8);
}

static void ignore_signal(int number)
{
    unsigned long action[5] = {1 /* SIG_IGN */, 0, 0, 0, 0};
    linux_call4(SYS_RT_SIGACTION, number, (long)action, 0, 8);
}

/* A page below the allowed depth that no access may touch, and a stack of
 * its own for the handlers, so that an overflow is reported, not fatal. A
 * failure (a smaller stack than the depth) leaves the system's own end of
 * the stack, which is caught alike. */
static void guard_stack(unsigned long start)
{
    unsigned long alternate[3] = {(unsigned long)signal_stack, 0, SIGNAL_STACK_SIZE};
    stack_floor = (start - STACK_DEPTH) & ~(unsigned long)(PAGE_SIZE - 1);
    linux_call3(SYS_MPROTECT, (long)(stack_floor - PAGE_SIZE), PAGE_SIZE, 0);
    linux_call3(SYS_SIGALTSTACK, (long)alternate, 0, 0);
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
    static int started;
    unsigned long no_core[2] = {0, 0};
    if (started) stop_run(STATUS_OUTSIDE, "zedmorph-run: stopped: the program ran into the runtime's start-up\n");
    started = 1;
    /* A run that goes wrong is reported; a core file of the emulator would
     * only fill the folder. */
    linux_call3(SYS_SETRLIMIT, RLIMIT_CORE, (long)no_core, 0);
    ti85_reset();
    /* 0 unless the program is placed as the shell places it (its labels are
     * absolute already). */
    ti85_poke(TI85_PROGRAM_ADDR, (unsigned char)__rt_program_addr);
    ti85_poke(TI85_PROGRAM_ADDR + 1, (unsigned char)(__rt_program_addr >> 8));
    run.steps = DEFAULT_STEPS;
    run.key_script = key_script;
    read_command_line(stack[0], (char **)(stack + 1), &run);
    model_writes_errors = 1;
    if (ti85_set_keys(key_script, run.key_length) != 0) linux_call3(SYS_EXIT_GROUP, STATUS_BAD_KEYS, 0, 0);
    model_writes_errors = 0;
    guard_stack((unsigned long)stack);
    ignore_signal(SIGNAL_PIPE);
    catch_signal(SIGNAL_ALRM, on_alarm);
    catch_signal(SIGNAL_ILL, on_fault);
    catch_signal(SIGNAL_BUS, on_fault);
    catch_signal(SIGNAL_SEGV, on_fault);
    linux_call3(SYS_ALARM, (long)seconds_for(run.steps), 0, 0);
}

/* The 68000 address of a Z80 address, for the start-up's IY. */
unsigned long __rt_place(unsigned long address) { return (unsigned long)ti85_host_byte((unsigned short)address); }
