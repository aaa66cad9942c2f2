/*
 * Builds a random Z80 program from a seeded Mersenne Twister. A fixed prologue sets IX and IY,
 * zeroes the shadow pairs and clears the shadow A and its flags between two exchanges. Then 32
 * randomly chosen instruction groups follow, and finally every outstanding push is popped. While
 * it emits code, the generator records in `known` which of Z, C and S hold defined values.
 * Conditional jumps and calls test only those flags, and the record is saved and restored across
 * push af, pop af and ex af,af'. What is still known at the end becomes the case's probes.
 */
#include "program_generator.h"

#include <array>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace cosim {
namespace {

// Counts groups, not lines: a group can emit several lines, or none when it needs a carry that is
// not known.
constexpr int instructions_per_program = 32;

// Flags the Z80 keeps across these instructions, which the translation
// keeps too: the generator reads them after them. One set to false makes
// it read that flag only where an instruction has set it again.
constexpr bool carry_kept_across_inc_dec = true;
// Each of these constants is only read where the matching instruction is generated, to decide
// whether the flag stays in `known`.
constexpr bool sign_zero_kept_across_accumulator_rotates = true;
constexpr bool carry_kept_across_bit = true;
constexpr bool flags_kept_across_inc_dec_sp = true;

// A true member means the flag's value follows from the code emitted so far, so the program may
// branch on it and the case may probe it. P/V, H and N are never tracked.
struct flags_known {
    bool z = true, c = true, s = true;  // the prologue's xor a sets all three
};

// One instance builds one program; the engine, the text and the flag records all accumulate as the
// instructions are emitted.
class generator {
public:
    explicit generator(unsigned seed) : random(seed) {}

    // The seed here only names the case; every random choice comes from the engine seeded in the
    // constructor.
    cosim_case program(unsigned seed)
    {
        line("ld ix,ram+16");
        line("ld iy,ram+8");
        // The shadow registers start known too.
        line("exx");
        line("ld bc,0\n        ld de,0\n        ld hl,0");
        line("exx");
        line("ex af,af'");
        line("xor a");
        line("ex af,af'");
        for (int i = 0; i < instructions_per_program; ++i) one_instruction();
        while (!stack.empty()) pop_one();
        cosim_case c;
        char name[32];
        std::snprintf(name, sizeof name, "generated_%u", seed);
        c.name = name;
        c.code = code;
        // The routine reached by call_on_a_flag; loading C and returning leaves the flags as the
        // caller had them.
        c.tail = "flag_call:\n        ld c,$A5\n        ret\n";
        // For example, after a bit instruction with nothing that redefines S, this gives "zc" and
        // the sign is not compared.
        c.probes = std::string(known.z ? "z" : "") + (known.c ? "c" : "") + (known.s ? "s" : "");
        return c;
    }

private:
    std::mt19937 random;
    std::string code;
    flags_known known;
    flags_known shadow_known;
    // Records whether AF was pushed and what was known at that moment, so a later pop af can bring
    // that knowledge back.
    struct pushed {
        bool af;
        flags_known flags;
    };
    std::vector<pushed> stack;
    int labels = 0;

    // Modulo of the raw engine output: the same on every standard library.
    unsigned pick(unsigned count) { return static_cast<unsigned>(random() % count); }
    std::string pick_of(std::initializer_list<const char*> choices) { return *(choices.begin() + pick(static_cast<unsigned>(choices.size()))); }
    std::string reg() { return pick_of({"a", "b", "c", "d", "e", "h", "l"}); }
    std::string byte() { return hex(pick(256), 2); }
    // Formats with a $ prefix and zero padding: hex(10, 2) gives "$0A", hex(4660, 4) gives
    // "$1234".
    static std::string hex(unsigned value, int digits)
    {
        char text[8];
        std::snprintf(text, sizeof text, "$%0*X", digits, value);
        return text;
    }
    // Gives an address from ram+0 to ram+31.
    std::string scratch_offset() { return "ram+" + std::to_string(pick(32)); }
    std::string displacement()
    {
        // Spans -8 to +7: pick 3 gives "-5", pick 8 gives "+0". With IX at ram+16 and IY at ram+8,
        // the bytes reached are ram+8..ram+23 and ram+0..ram+15.
        int d = static_cast<int>(pick(16)) - 8;
        return d < 0 ? std::to_string(d) : "+" + std::to_string(d);
    }
    // A memory operand, with the pointer set just before it.
    std::string memory()
    {
        // The pointer load is emitted while the operand is being built, so it lands before the
        // line that uses the operand. This holds only if callers call memory() before they emit
        // their own line.
        switch (pick(3)) {
        case 0: line("ld hl," + scratch_offset()); return "(hl)";
        case 1: line("ld ix,ram+16"); return "(ix" + displacement() + ")";
        default: line("ld iy,ram+8"); return "(iy" + displacement() + ")";
        }
    }
    // Indents each instruction by eight spaces; labels are appended to `code` without the indent,
    // in read_a_flag.
    void line(const std::string& text) { code += "        " + text + "\n"; }
    void all_known() { known = flags_known{}; }

    void one_instruction()
    {
        // Twenty-two outcomes: 13 and 14 both read a flag, giving that group twice the weight, and
        // 21 falls to the absolute load or store.
        switch (pick(22)) {
        case 0: line("ld " + reg() + "," + reg()); break;
        case 1: line("ld " + reg() + "," + byte()); break;
        case 2: {
            std::string m = memory();
            line(pick(2) ? "ld " + reg_not_hl() + "," + m : "ld " + m + "," + reg_not_hl());
            break;
        }
        case 3:
            line("ld " + pick_of({"bc", "de", "hl"}) + "," + hex(pick(65536), 4));
            break;
        case 4: {
            std::string op = pick_of({"add a,", "sub ", "and ", "or ", "xor ", "cp "});
            line(op + (pick(3) == 0 ? memory() : pick(2) ? reg() : byte()));
            // Each of these operations defines Z, C and S, so all three become known.
            all_known();
            break;
        }
        case 5: {
            std::string target = pick(4) == 0 ? memory() : reg();
            line(pick_of({"inc ", "dec "}) + target);
            // inc and dec define Z and S; the carry stays known only if it was known and the
            // constant says it survives.
            known.z = known.s = true;
            known.c = known.c && carry_kept_across_inc_dec;
            break;
        }
        // The 16-bit inc and dec leave the flags, so `known` is unchanged.
        case 6: line(pick_of({"inc ", "dec "}) + pick_of({"bc", "de", "hl", "ix", "iy"})); break;
        case 7:
            line("add hl," + pick_of({"bc", "de", "hl"}));
            // add hl,rr defines only the carry; whatever Z and S were stays as it was.
            known.c = true;
            break;
        case 8: accumulator_and_carry(); break;
        case 9: rotate_register(); break;
        case 10: {
            std::string bit = std::to_string(pick(8));
            switch (pick(3)) {
            case 0:
                line("bit " + bit + "," + reg());
                known.z = true;
                known.c = known.c && carry_kept_across_bit;
                known.s = false;  // the Z80 leaves it undefined
                break;
            case 1: line("set " + bit + "," + reg()); break;
            default: line("res " + bit + "," + reg()); break;
            }
            break;
        }
        case 11: line("ex de,hl"); break;
        case 12: push_or_pop(); break;
        case 13: case 14: read_a_flag(); break;
        case 15: index_forms(); break;
        case 16: through_bc_de(); break;
        case 17:
            // Each pair of lines returns SP to its value, so the generator's stack record stays
            // valid.
            line(pick(2) ? "inc sp\n        dec sp" : "dec sp\n        inc sp");
            if (!flags_kept_across_inc_dec_sp) known = {false, false, false};
            break;
        case 18: call_on_a_flag(); break;
        case 19: carry_in_and_memory_rotates(); break;
        case 20: shadows_and_block_steps(); break;
        default:
            line(pick(2) ? "ld (" + scratch_offset() + "),a" : "ld a,(" + scratch_offset() + ")");
            break;
        }
    }

    std::string reg_not_hl() { return pick_of({"a", "b", "c", "d", "e"}); }

    void index_forms()
    {
        // Case 2 puts IX back to ram+16 right after the add, so later displacements stay inside
        // the scratch bytes. Case 3 pops at once what it pushes, so it is not recorded on `stack`.
        switch (pick(5)) {
        case 0: line("ld (ix" + displacement() + ")," + byte()); break;
        case 1: {
            std::string m = pick(2) ? "(ix" + displacement() + ")" : "(iy" + displacement() + ")";
            line("cp " + m);
            all_known();
            break;
        }
        case 2:
            line("add ix," + pick_of({"bc", "de"}));
            line("ld ix,ram+16");
            known.c = true;
            break;
        case 3: line("push ix"); line("pop " + pick_of({"bc", "de", "hl"})); break;
        default:
            line("ld " + pick_of({"a", "b", "c"}) + "," + pick_of({"ixl", "ixh", "iyl", "iyh"}));
            break;
        }
    }

    // Carry-in forms are dropped, and the group emits nothing, when the carry is unknown, since
    // their results would depend on it.
    void carry_in_and_memory_rotates()
    {
        switch (pick(4)) {
        case 0:
            if (!known.c) return;
            line(pick_of({"adc a,", "sbc a,"}) + (pick(3) == 0 ? memory() : pick(2) ? reg() : byte()));
            all_known();
            break;
        case 1:
            if (!known.c) return;
            line(pick_of({"adc hl,", "sbc hl,"}) + pick_of({"bc", "de", "hl"}));
            all_known();
            break;
        default: {
            bool through_carry = pick(3) == 0;
            if (through_carry && !known.c) return;
            std::string m = memory();
            line((through_carry ? pick_of({"rl ", "rr "}) : pick_of({"rlc ", "rrc ", "sla ", "sra ", "srl "})) + m);
            all_known();
            break;
        }
        }
    }

    // exx swaps only BC, DE and HL, so the flag records stay. ex af,af' swaps the records along
    // with the flags.
    void shadows_and_block_steps()
    {
        switch (pick(5)) {
        case 0: line("exx"); break;
        case 1:
            line("ex af,af'");
            std::swap(known, shadow_known);
            break;
        case 2:
            line("ld hl," + scratch_offset());
            line(pick_of({"rld", "rrd"}));
            // rld, rrd, cpi and cpd define Z and S and leave the carry, so C keeps its status.
            known.z = known.s = true;
            break;
        case 3:
            // HL and DE start at ram+8..ram+15 and BC at 1..8, so a single step stays within
            // ram+7..ram+16.
            line("ld hl,ram+" + std::to_string(8 + pick(8)));
            line("ld bc," + hex(pick(8) + 1, 4));
            line(pick_of({"cpi", "cpd"}));
            known.z = known.s = true;
            break;
        default:
            line("ld hl,ram+" + std::to_string(8 + pick(8)));
            line("ld de,ram+" + std::to_string(8 + pick(8)));
            line("ld bc," + hex(pick(8) + 1, 4));
            line(pick_of({"ldi", "ldd"}));
            break;
        }
    }

    void through_bc_de()
    {
        std::string pair = pick_of({"bc", "de"});
        line("ld " + pair + "," + scratch_offset());
        line(pick(2) ? "ld a,(" + pair + ")" : "ld (" + pair + "),a");
    }

    // A condition on a flag whose value is known, or none.
    std::string known_condition()
    {
        // Pairs each known flag with its two conditions: z/nz for Z, c/nc for C, p/m for S. If
        // only Z is known, the result is z or nz; if nothing is known, it is empty.
        std::vector<const char*> readable;
        if (known.z) readable.insert(readable.end(), {"z", "nz"});
        if (known.c) readable.insert(readable.end(), {"c", "nc"});
        if (known.s) readable.insert(readable.end(), {"p", "m"});
        return readable.empty() ? std::string{} : readable[pick(static_cast<unsigned>(readable.size()))];
    }

    // A conditional call of a routine that loads C and keeps the flags.
    void call_on_a_flag()
    {
        std::string condition = known_condition();
        // Nothing is emitted when no flag is known.
        if (!condition.empty()) line("call " + condition + ",flag_call");
    }

    void accumulator_and_carry()
    {
        switch (pick(6)) {
        // neg defines all three flags. cpl leaves them. scf makes the carry known, and ccf only
        // inverts it.
        case 0: line("neg"); all_known(); break;
        case 1: line("cpl"); break;
        case 2: line("scf"); known.c = true; break;
        case 3: line("ccf"); break;  // keeps whether the carry is known
        default: {
            bool through_carry = pick(2);
            // rla and rra shift the old carry into A, so they need it known; all four accumulator
            // rotates define the carry.
            if (through_carry && !known.c) return;
            line(through_carry ? pick_of({"rla", "rra"}) : pick_of({"rlca", "rrca"}));
            known.c = true;
            known.z = known.z && sign_zero_kept_across_accumulator_rotates;
            known.s = known.s && sign_zero_kept_across_accumulator_rotates;
            break;
        }
        }
    }

    void rotate_register()
    {
        // The CB-prefixed rotates and shifts define Z, C and S, hence all_known after them.
        bool through_carry = pick(3) == 0;
        if (through_carry && !known.c) return;
        std::string op = through_carry ? pick_of({"rl ", "rr "}) : pick_of({"rlc ", "rrc ", "sla ", "sra ", "srl "});
        line(op + reg());
        all_known();
    }

    void push_or_pop()
    {
        // Pops only when something is pushed, half the time; otherwise it pushes, choosing AF one
        // time in three.
        if (!stack.empty() && pick(2)) return pop_one();
        bool af = pick(3) == 0;
        line(af ? "push af" : "push " + pick_of({"bc", "de", "hl"}));
        stack.push_back({af, known});
    }

    void pop_one()
    {
        // A pushed pair may be popped into a different pair, moving values between registers. Only
        // AF carries flag knowledge back.
        pushed top = stack.back();
        stack.pop_back();
        if (top.af) {
            line("pop af");
            known = top.flags;
        } else {
            line("pop " + pick_of({"bc", "de", "hl"}));
        }
    }

    // A forward jump on a known flag: the register it skips shows the flag.
    void read_a_flag()
    {
        // Emits nothing when no flag is known. The counter keeps every label distinct.
        std::string condition = known_condition();
        if (condition.empty()) return;
        std::string label = "skip_" + std::to_string(labels++);
        // p and m always take jp, since the Z80's jr has only the z, nz, c and nc conditions.
        bool long_jump = condition == "p" || condition == "m" || pick(2);
        line(std::string(long_jump ? "jp " : "jr ") + condition + "," + label);
        // ld r,n leaves the flags, and the final value of the register shows whether the jump was
        // taken.
        line("ld " + reg() + "," + byte());
        code += label + ":\n";
    }
};

}  // namespace

cosim_case generate_program(unsigned seed)
{
    // A fresh generator per call keeps programs independent, so a seed always yields the same
    // program.
    return generator(seed).program(seed);
}

}  // namespace cosim
