/* What the support library's entries do on the C side: each entry (in
 * ti85lib.s) saved the registers d1-d7, a0-a6 and passes them as an array.
 * The host is reached only through ti85_host_contract.h. */
#include "../model/ti85_model.h"
#include "ti85_entries.h"

/* The registers a library entry saved: d1-d7, then a0-a6; above them the
 * return address of the program's call. */
enum {
    SAVED_D1 = 0, SAVED_D2 = 1, SAVED_D3 = 2, SAVED_D4 = 3, SAVED_D5 = 4, SAVED_D6 = 5, SAVED_D7 = 6,
    SAVED_A0 = 7, SAVED_A3 = 10, SAVED_A4 = 11, SAVED_RETURN = 14
};

/* A Z80 register lives in the low byte or word of its 68000 register. */
struct ti85_regs last_regs;
unsigned short last_ix, last_iy;
unsigned long last_call_place;

static void set_low_byte(unsigned long *saved, int reg, unsigned char value)
{
    saved[reg] = (saved[reg] & ~0xFFul) | value;
}

static void set_low_word(unsigned long *saved, int reg, unsigned short value)
{
    saved[reg] = (saved[reg] & ~0xFFFFul) | value;
}

static void take_status(enum ti85_status status)
{
    if (status == TI85_EXIT) ti85_end_run(TI85_PROGRAM_ENDED);
    if (status == TI85_NO_KEYS) ti85_end_run(TI85_KEYS_RAN_OUT);
}

/* The Z80 registers from their 68000 places, for the model and --state. */
static void take_registers(const unsigned long *saved)
{
    const unsigned char *flag_word = (const unsigned char *)saved[SAVED_A0];
    last_regs.a = (unsigned char)saved[SAVED_D7];
    last_regs.bc = (unsigned short)saved[SAVED_D2];
    last_regs.de = (unsigned short)saved[SAVED_D3];
    last_regs.hl = (unsigned short)saved[SAVED_D4];
    last_regs.zero = (flag_word[1] >> 2) & 1;
    last_regs.carry = flag_word[1] & 1;
    last_ix = (unsigned short)saved[SAVED_D5];
    last_iy = (unsigned short)saved[SAVED_D6];
}

/* A system call: the registers to the model and back; the flags the call
 * returns go into the flag word's low byte (the condition codes: Z is bit 2,
 * C bit 0 and X bit 4). */
void __rt_call(long call, unsigned long *saved)
{
    unsigned char *flag_word = (unsigned char *)saved[SAVED_A0];
    enum ti85_status status;
    last_call_place = saved[SAVED_RETURN];
    take_registers(saved);
    status = ti85_call((enum ti85_call)call, &last_regs);
    set_low_byte(saved, SAVED_D7, last_regs.a);
    set_low_word(saved, SAVED_D2, last_regs.bc);
    set_low_word(saved, SAVED_D3, last_regs.de);
    set_low_word(saved, SAVED_D4, last_regs.hl);
    flag_word[1] = (unsigned char)((last_regs.zero ? 4 : 0) | (last_regs.carry ? 0x11 : 0));
    take_status(status);
}

/* The program's top level returned: saved holds its registers. */
__attribute__((noreturn)) void __rt_finish(unsigned long *saved)
{
    take_registers(saved);
    ti85_end_run(TI85_PROGRAM_ENDED);
}

/* halt: a run with no keys left ends here, with these registers. */
void __rt_halt(long unused, const unsigned long *saved)
{
    (void)unused;
    last_call_place = saved[SAVED_RETURN];
    take_registers(saved);
    if (ti85_halt() == TI85_NO_KEYS) ti85_end_run(TI85_PROGRAM_ENDED);
}

/* in and out: the port in d1, the byte in the low byte of d7. */
void __rt_port_in(long unused, unsigned long *saved)
{
    (void)unused;
    last_call_place = saved[SAVED_RETURN];
    set_low_byte(saved, SAVED_D7, ti85_port_in((unsigned char)saved[SAVED_D1]));
}

void __rt_port_out(long unused, const unsigned long *saved)
{
    (void)unused;
    last_call_place = saved[SAVED_RETURN];
    ti85_port_out((unsigned char)saved[SAVED_D1], (unsigned char)saved[SAVED_D7]);
}

/* ldir and lddr on the Z80 registers (BC counts, 0 meaning 65536); a3 and
 * a4 then hold the places of the new DE and HL. */
void __rt_block_move(long step, unsigned long *saved)
{
    unsigned short bc = (unsigned short)saved[SAVED_D2];
    unsigned short de = (unsigned short)saved[SAVED_D3];
    unsigned short hl = (unsigned short)saved[SAVED_D4];
    last_call_place = saved[SAVED_RETURN];
    do {
        ti85_poke(de, ti85_peek(hl));
        de = (unsigned short)(de + step);
        hl = (unsigned short)(hl + step);
    } while (--bc != 0);
    set_low_word(saved, SAVED_D2, 0);
    set_low_word(saved, SAVED_D3, de);
    set_low_word(saved, SAVED_D4, hl);
    saved[SAVED_A3] = (unsigned long)ti85_host_byte(de);
    saved[SAVED_A4] = (unsigned long)ti85_host_byte(hl);
}

/* ld a,r: a byte that changes from read to read. */
unsigned char __rt_random(void)
{
    static unsigned long seed = 0x2545F491ul;
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return (unsigned char)(seed >> 8);
}

