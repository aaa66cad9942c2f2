/*
 * Runs an assembled program on the z80ex emulator inside the TI-85 model. A machine holds the 64K
 * memory and the collected output, and free callbacks route the CPU's memory and port accesses to
 * it and to the model. Before each instruction, z80_run checks whether PC sits on an address the
 * harness stands in for (ROM_CALL, a shell entry or a system call) and carries that out on the
 * model instead of running code. Any other address below RAM ends the run, unless the model
 * answers it as a restart. run_on_z80 installs the key script and sets `current` before the model
 * is touched, and clears both at the end, because the extern "C" hooks reach memory only through
 * `current`.
 */
#include "z80_machine.h"

#include <z80ex/z80ex.h>

#include <cstdio>
#include <memory>

#include "system_calls.h"
#include "ti85_host_common.h"
#include "ti85_memory_map.h"

namespace cosim {
namespace {

// Below it the ROM, of which the model has no image: reads give 0, writes
// are ignored, and each use is counted by the model.
constexpr std::uint16_t ram_start = TI85_RAM_START;
// The restarts: rst n calls address n, a multiple of 8 below $40.
constexpr std::uint16_t restart_step = 8;
constexpr std::uint16_t restart_end = 0x40;
// The S bit of F, cleared together with Z and C when a restart returns.
constexpr std::uint8_t flag_sign = 0x80;
// The stack starts below the LCD memory, with the return to the shell on it.
constexpr std::uint16_t stack_top = TI85_VIDEO_MEM;
// The ROM keeps IY at the system flag table.
constexpr std::uint16_t system_flags = TI85_SYSTEM_FLAGS;

// The Z and C bits of F are the only flags the model reads or sets.
constexpr std::uint8_t flag_carry = 0x01;
constexpr std::uint8_t flag_zero = 0x40;
// The harness handles HALT itself, asking the model for the next key instead of letting the
// emulator wait for an interrupt.
constexpr std::uint8_t halt_opcode = 0x76;

struct machine {
    std::array<std::uint8_t, 0x10000> memory{};
    std::string output;
    std::uint16_t place = 0;  // the instruction running: where a use of the ROM is counted
};

// Set only while run_on_z80 runs; while it is null, the extern hooks read 0 and drop writes and
// text.
machine* current = nullptr;  // the model reaches memory through free functions

void store(machine& m, std::uint16_t address, std::uint8_t value)
{
    // A write below RAM is dropped but counted against the instruction in `place`.
    if (address < ram_start) {
        ti85_rom_use(m.place);
        return;
    }
    m.memory[address] = value;
}

std::uint8_t fetch(machine& m, std::uint16_t address)
{
    if (address < ram_start) {
        ti85_rom_use(m.place);
        return 0;
    }
    return m.memory[address];
}

// An opcode is fetched only from RAM: the run stops before the program
// goes into the ROM.
Z80EX_BYTE read_memory(Z80EX_CONTEXT*, Z80EX_WORD address, int, void* data)
{
    return fetch(*static_cast<machine*>(data), address);
}

// True for $00, $08 and so on up to $38; $0C and $40 are not restarts.
bool is_restart(std::uint16_t pc) { return pc % restart_step == 0 && pc < restart_end; }
void write_memory(Z80EX_CONTEXT*, Z80EX_WORD address, Z80EX_BYTE value, void* data)
{
    store(*static_cast<machine*>(data), address, value);
}
Z80EX_BYTE read_port(Z80EX_CONTEXT*, Z80EX_WORD port, void*)
{
    // Only the low byte of the port address reaches the model; the high byte that in and out put
    // on the bus is dropped.
    return ti85_port_in(static_cast<unsigned char>(port & 0xFF));
}
void write_port(Z80EX_CONTEXT*, Z80EX_WORD port, Z80EX_BYTE value, void*)
{
    ti85_port_out(static_cast<unsigned char>(port & 0xFF), value);
}
// In interrupt mode 0 this byte is executed as an instruction, and $FF is rst $38.
Z80EX_BYTE interrupt_vector(Z80EX_CONTEXT*, void*) { return 0xFF; }

// Lets unique_ptr free the emulator context with z80ex_destroy on every return from run_on_z80.
struct cpu_deleter {
    void operator()(Z80EX_CONTEXT* cpu) const { z80ex_destroy(cpu); }
};
using cpu_handle = std::unique_ptr<Z80EX_CONTEXT, cpu_deleter>;

class z80_run {
public:
    z80_run(machine& m, Z80EX_CONTEXT* cpu) : m(m), cpu(cpu) {}

    std::uint16_t reg(Z80_REG_T r) const { return z80ex_get_reg(cpu, r); }
    // Values are cut to 16 bits, so SP + 2 past $FFFF wraps to 0.
    void set(Z80_REG_T r, unsigned value) { z80ex_set_reg(cpu, r, static_cast<Z80EX_WORD>(value & 0xFFFF)); }

    std::uint16_t word_at(std::uint16_t address) const
    {
        // Low byte first. It reads memory directly rather than through fetch, so a word below RAM
        // is neither counted nor forced to 0.
        return static_cast<std::uint16_t>(m.memory[address] | m.memory[(address + 1) & 0xFFFF] << 8);
    }
    std::uint16_t pop()
    {
        // SP moves up before the old top is read, as ret does; like word_at, the read skips the
        // ROM rule.
        std::uint16_t sp = reg(regSP);
        set(regSP, sp + 2u);
        return word_at(sp);
    }
    void set_word(std::uint16_t address, std::uint16_t value)
    {
        // Goes through store, so a word aimed below RAM is dropped and counted.
        store(m, address, static_cast<std::uint8_t>(value));
        store(m, static_cast<std::uint16_t>(address + 1u), static_cast<std::uint8_t>(value >> 8));
    }
    void push(std::uint16_t value)
    {
        // Decrements first, then puts the low byte at SP and the high byte above it, the layout a
        // Z80 push leaves.
        std::uint16_t sp = static_cast<std::uint16_t>(reg(regSP) - 2u);
        set(regSP, sp);
        store(m, sp, static_cast<std::uint8_t>(value));
        store(m, static_cast<std::uint16_t>(sp + 1u), static_cast<std::uint8_t>(value >> 8));
    }

    ti85_regs model_regs() const
    {
        // Only A, BC, DE, HL and the Z and C flags are passed; IX, IY and the other flag bits stay
        // with the CPU.
        ti85_regs regs{};
        regs.a = static_cast<unsigned char>(reg(regAF) >> 8);
        regs.bc = reg(regBC);
        regs.de = reg(regDE);
        regs.hl = reg(regHL);
        regs.zero = (reg(regAF) & flag_zero) != 0;
        regs.carry = (reg(regAF) & flag_carry) != 0;
        return regs;
    }

    // A system call sees and changes A, BC, DE, HL and the zero and carry flags.
    ti85_status call_model(enum ti85_call call)
    {
        ti85_regs regs = model_regs();
        ti85_status status = ti85_call(call, &regs);
        // Every flag bit except Z and C is kept; those two take the model's answer.
        unsigned flags = reg(regAF) & 0xFF & ~(flag_zero | flag_carry);
        if (regs.zero) flags |= flag_zero;
        if (regs.carry) flags |= flag_carry;
        set(regAF, static_cast<unsigned>(regs.a) << 8 | flags);
        set(regBC, regs.bc);
        set(regDE, regs.de);
        set(regHL, regs.hl);
        return status;
    }

    bool condition_holds(shell_condition condition) const
    {
        unsigned flags = reg(regAF) & 0xFF;
        switch (condition) {
        case shell_condition::z: return flags & flag_zero;
        case shell_condition::nz: return !(flags & flag_zero);
        case shell_condition::c: return flags & flag_carry;
        case shell_condition::nc: return !(flags & flag_carry);
        // `always`, and any value the switch does not name, falls through to true.
        case shell_condition::always: break;
        }
        return true;
    }

    // The program reached an address the harness stands in for: a system
    // call, or a shell entry. Returns false when the run ends here.
    bool take_trap(std::uint16_t pc, ti85_status& status, bool& trapped)
    {
        // Set first so that each branch which handles pc returns with it true; only the final
        // fall-through clears it.
        trapped = true;
        if (pc == rom_call_entry) {
            // ROM_CALL is followed by a one-byte index, so the popped return address points at
            // that byte. For example, a 3-byte call at $9010 pops $9013, looks up the index stored
            // there and resumes at $9014.
            std::uint16_t index_at = pop();
            const system_call* call = nullptr;
            // If several entries share an index, the last one wins.
            for (const auto& entry : system_calls())
                if (entry.rom_call_index == m.memory[index_at]) call = &entry;
            set(regPC, index_at + 1u);
            if (!call) return true;  // an index the model does not know: nothing happens
            status = call_model(call->call);
            // Any status other than TI85_GO_ON ends the run with that status.
            return status == TI85_GO_ON;
        }
        if (const shell_entry* entry = shell_entry_at(pc)) {
            // A shell entry is followed by a two-byte target relative to the load address, so
            // PROGRAM_ADDR is added. For example, a return address of $9020 holding $0150, with
            // PROGRAM_ADDR at $9000, gives a target of $9150 and an address after the word of
            // $9022.
            std::uint16_t word_at_return = pop();
            std::uint16_t after = static_cast<std::uint16_t>(word_at_return + 2u);
            std::uint16_t target = static_cast<std::uint16_t>(word_at(word_at_return) + word_at(TI85_PROGRAM_ADDR));
            // A false condition skips the inline word. A true one jumps, and a call-type entry
            // first pushes the address after the word as its return.
            if (!condition_holds(entry->condition)) {
                set(regPC, after);
            } else {
                if (entry->is_call) push(after);
                set(regPC, target);
            }
            return true;
        }
        // A direct call to a system routine: the model does the work, and the routine's ret is
        // imitated by popping into PC.
        if (const system_call* call = system_call_at(pc)) {
            status = call_model(call->call);
            set(regPC, pop());
            return status == TI85_GO_ON;
        }
        trapped = false;
        return true;
    }

    // rst $10 returns with the carry set, as the model answers it.
    void return_from_restart()
    {
        // Z, C and S are cleared and C is then set; A and the other flag bits are kept, and the
        // return address is popped as ret would.
        unsigned flags = reg(regAF) & 0xFF & ~(flag_zero | flag_carry | flag_sign);
        set(regAF, (reg(regAF) & 0xFF00u) | flags | flag_carry);
        set(regPC, pop());
    }

    // The program reached the ROM outside the routines the harness catches.
    bool stops_in_rom(std::uint16_t pc, run_outcome& outcome)
    {
        char text[96];
        // A restart the model answers returns false, so the run goes on after it.
        if (is_restart(pc) && ti85_restart(static_cast<unsigned char>(pc))) {
            return_from_restart();
            return false;
        }
        // Any other address below RAM ends the run with status_rom_stop and a message naming
        // either the restart or the address.
        if (is_restart(pc))
            std::snprintf(text, sizeof text, "stopped: rst $%02X calls a ROM routine that is not modelled", pc);
        else
            std::snprintf(text, sizeof text, "stopped: the program jumped into the ROM at $%04X", pc);
        outcome.status = status_rom_stop;
        outcome.message = text;
        return true;
    }

    run_outcome run(const run_request& request)
    {
        run_outcome outcome;
        // Reset on each run so that run_on_z80 can read both counts afterwards.
        t_states = 0;
        block_move_t_states = 0;
        for (unsigned long steps = 0;; ++steps) {
            // Checked before each step, so a limit of 0 stops before the first instruction.
            // Trapped calls, HALTs and answered restarts each use up a step too.
            if (steps >= request.step_limit) {
                outcome.status = status_step_limit;
                outcome.message = "step limit of " + std::to_string(request.step_limit) + " reached";
                return outcome;
            }
            std::uint16_t pc = reg(regPC);
            // run_on_z80 pushed return_to_shell as the first return, so the program's final ret
            // lands here and ends the run with status 0.
            if (pc == return_to_shell) return outcome;
            ti85_status status = TI85_GO_ON;
            bool trapped = false;
            if (!take_trap(pc, status, trapped)) return end_at(status);
            if (trapped) continue;
            if (pc < ram_start) {
                if (stops_in_rom(pc, outcome)) return outcome;
                continue;
            }
            // Updated only for instructions the CPU runs, so each ROM use is charged to the
            // instruction that made it.
            m.place = pc;
            if (m.memory[pc] == halt_opcode) {
                // HALT waits for a key from the model. An exhausted script ends the run with
                // status 0; otherwise execution resumes after the HALT.
                if (ti85_halt() == TI85_NO_KEYS) return outcome;
                set(regPC, pc + 1u);
                continue;
            }
            // ED B0 is ldir and ED B8 is lddr; OR-ing in bit 3 maps both, and only those two, to
            // $B8.
            const bool block_move = m.memory[pc] == 0xED && (m.memory[(pc + 1u) & 0xFFFF] | 0x08) == 0xB8;
            unsigned long long step_t_states = 0;
            // z80ex_step can stop after a prefix byte, so steps are summed until
            // z80ex_last_op_type reports a whole instruction.
            do
                step_t_states += static_cast<unsigned>(z80ex_step(cpu));
            while (z80ex_last_op_type(cpu) != 0);
            t_states += step_t_states;
            if (block_move) block_move_t_states += step_t_states;
        }
    }

    static run_outcome end_at(ti85_status status)
    {
        run_outcome outcome;
        // Any other status gives 0 and no message.
        if (status == TI85_NO_KEYS) {
            outcome.status = status_out_of_keys;
            outcome.message = "the key script ran out while the program waited for a key";
        }
        return outcome;
    }

    machine& m;
    Z80EX_CONTEXT* cpu;
    unsigned long long t_states = 0;
    unsigned long long block_move_t_states = 0;
};

}  // namespace

run_outcome run_on_z80(const z80_image& image, const run_request& request)
{
    machine m;
    m.memory = image.memory;
    current = &m;
    // The key script is read in place: a new one goes in (from its first
    // entry) before the reset, and none is left behind.
    run_outcome outcome;
    int keys_read = ti85_set_keys(request.keys.data(), request.keys.size());
    ti85_reset();
    // A nonzero result means the key script was rejected. The model's messages, collected as
    // output, become the message minus one trailing newline, and the script is cleared before
    // returning.
    if (keys_read != 0) {
        outcome.status = status_bad_keys;
        outcome.message = m.output;
        if (!outcome.message.empty() && outcome.message.back() == '\n') outcome.message.pop_back();
        ti85_set_keys("", 0);
        current = nullptr;
        return outcome;
    }
    cpu_handle cpu(z80ex_create(read_memory, &m, write_memory, &m, read_port, &m, write_port, &m,
                                interrupt_vector, &m));
    z80_run run(m, cpu.get());
    // PC, SP and IY are set below; the main registers and IX start at 0.
    for (Z80_REG_T cleared : {regAF, regBC, regDE, regHL, regIX}) run.set(cleared, 0);
    run.set(regSP, stack_top);
    // With the return to the shell on the stack, a final ret reaches return_to_shell, which the
    // run loop treats as a clean end.
    run.push(return_to_shell);
    run.set(regIY, system_flags);
    // Shell entries add this word to their inline targets to turn relative targets into addresses.
    run.set_word(TI85_PROGRAM_ADDR, image.program_addr);
    run.set(regPC, image.start);
    outcome = run.run(request);
    outcome.t_states = run.t_states;
    outcome.block_move_t_states = run.block_move_t_states;

    // Screens, state and dumps are written even when the run ended early.
    ti85_write_screens();
    if (request.write_state) {
        ti85_regs regs = run.model_regs();
        ti85_write_state(&regs, run.reg(regIX), run.reg(regIY));
    }
    for (auto [start, length] : request.dumps) ti85_write_memory(start, length);
    outcome.output = m.output;
    // The key script is cleared and `current` reset, so nothing is left pointing at this machine,
    // which lives on the stack.
    ti85_set_keys("", 0);
    current = nullptr;
    return outcome;
}

}  // namespace cosim

// The model's view of the machine.
extern "C" unsigned char ti85_peek(unsigned short address)
{
    // With no machine running, reads give 0.
    return cosim::current ? cosim::fetch(*cosim::current, address) : 0;
}
extern "C" void ti85_poke(unsigned short address, unsigned char value)
{
    if (cosim::current) cosim::store(*cosim::current, address, value);
}
extern "C" void ti85_write(const char* text, unsigned long length)
{
    if (cosim::current) cosim::current->output.append(text, length);
}
