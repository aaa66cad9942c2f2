/* The ROM on the host side: the end-of-run line that counts the uses of the
 * ROM as memory, and the stops at a restart the model does not answer and
 * at a jump or call into the ROM. The
 * entries that the include file's __ADDR, __RST and constant ROM addresses
 * call are in ti85_memory.h. */
#include "../model/ti85_memory_map.h"
#include "../model/ti85_model.h"
#include "../model/ti85_number_text.h"
#include "linux_syscalls.h"
#include "ti85_host.h"

/* Named by the place of the first use, like every message about a place
 * in the program. */
void write_rom_report(void)
{
    unsigned long first;
    unsigned long count = ti85_rom_use_count(&first);
    char digits[12];
    unsigned int length;
    if (count == 0) return;
    length = ti85_decimal(count, digits);
    digits[length] = 0;
    say_name();
    if (first) say_place(first);
    say_error("the program used the ROM ($0000-$7FFF) as memory ");
    say_error(digits);
    say_error(count == 1 ? " time" : " times");
    say_error(first ? ", the first here: reads gave 0, writes were ignored\n"
              : ": reads gave 0, writes were ignored\n");
}

/* __rt_restart (include file): the run stops at a restart other than the
 * ones the model answers; place is the return address of its call. */
__attribute__((noreturn)) void __rt_restart_stop(unsigned long address, unsigned long place)
{
    static const char digits[] = "0123456789ABCDEF";
    char hex[] = "$00";
    hex[1] = digits[(address >> 4) & 15];
    hex[2] = digits[address & 15];
    say_name();
    say_place(place);
    say_error("stopped: rst ");
    say_error(hex);
    stop_run(STATUS_OUTSIDE, " calls a ROM routine that is not modelled\n");
}

/* __rt_rom_jump (include file): a jump or call to a fixed ROM address;
 * place is the return address of its call. */
__attribute__((noreturn)) void __rt_rom_jump_stop(unsigned long address, unsigned long place)
{
    say_name();
    say_place(place);
    say_error("stopped: the program jumped into the ROM at $");
    say_hex4((unsigned short)address);
    stop_run(STATUS_OUTSIDE, "\n");
}
