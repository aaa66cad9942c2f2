/* The few Linux system calls a converted program makes, on the 68000
 * (trap #0: the call number in d0, arguments in d1, d2, d3; result in d0).
 * No libc: the runtime is linked with nothing else. */
#ifndef LINUX_SYSCALLS_H
#define LINUX_SYSCALLS_H

enum {
    SYS_EXIT = 1, SYS_READ = 3, SYS_WRITE = 4, SYS_OPEN = 5, SYS_CLOSE = 6,
    SYS_ALARM = 27, SYS_RT_SIGACTION = 174, SYS_EXIT_GROUP = 247
};

enum { O_WRONLY_CREATE_TRUNCATE = 01 | 0100 | 01000 };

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
