/* The few Linux system calls a converted program makes, on the 68000
 * (trap #0: the call number in d0, arguments in d1, d2, d3; result in d0).
 * No libc: the runtime is linked with nothing else. */
#ifndef LINUX_SYSCALLS_H
#define LINUX_SYSCALLS_H

enum {
    SYS_EXIT = 1, SYS_READ = 3, SYS_WRITE = 4, SYS_OPEN = 5, SYS_CLOSE = 6,
    SYS_ALARM = 27, SYS_SETRLIMIT = 75, SYS_STAT = 106, SYS_FSTAT = 108,
    SYS_MPROTECT = 125, SYS_RT_SIGACTION = 174, SYS_SIGALTSTACK = 186, SYS_EXIT_GROUP = 247
};

enum {
    O_READ = 0, O_WRONLY_CREATE_TRUNCATE = 01 | 0100 | 01000,
    /* Opening a FIFO with no one at the other end returns at once. */
    O_NONBLOCK = 04000
};

enum { SIGNAL_ILL = 4, SIGNAL_BUS = 7, SIGNAL_SEGV = 11, SIGNAL_PIPE = 13, SIGNAL_ALRM = 14 };
enum { SA_ONSTACK = 0x08000000 };
enum { RLIMIT_CORE = 4 };
enum { EINTR = 4 };

/* The parts of the 68000 kernel's struct stat that the runtime reads: the
 * device, the inode and the mode (long is 2-aligned on the 68000, as in the
 * kernel's own layout). */
struct linux_stat {
    unsigned short st_dev, pad1;
    unsigned long st_ino;
    unsigned short st_mode, st_nlink;
    unsigned char rest[64];
};

enum { S_FORMAT = 0170000, S_REGULAR = 0100000 };

/* What a handler installed without SA_SIGINFO gets as its third argument:
 * the interrupted user stack pointer and program counter among the rest. */
struct linux_sigcontext {
    unsigned long sc_mask, sc_usp, sc_d0, sc_d1, sc_a0, sc_a1;
    unsigned short sc_sr;
    unsigned long sc_pc;
};

static inline long linux_call3(long number, long a, long b, long c)
{
    register long d0 __asm__("d0") = number;
    register long d1 __asm__("d1") = a;
    register long d2 __asm__("d2") = b;
    register long d3 __asm__("d3") = c;
    __asm__ volatile("trap #0" : "+d"(d0) : "d"(d1), "d"(d2), "d"(d3) : "memory", "cc");
    return d0;
}

static inline long linux_call4(long number, long a, long b, long c, long d)
{
    register long d0 __asm__("d0") = number;
    register long d1 __asm__("d1") = a;
    register long d2 __asm__("d2") = b;
    register long d3 __asm__("d3") = c;
    register long d4 __asm__("d4") = d;
    __asm__ volatile("trap #0" : "+d"(d0) : "d"(d1), "d"(d2), "d"(d3), "d"(d4) : "memory", "cc");
    return d0;
}

#endif
