// Program lists for the analysis-pass tests, written one item per string:
//   "name:"        a label (define_label)
//   ";text"        a comment item
//   "'text"        a source line (no item: none stands for it in the result)
//   "db v"         a data byte; "dbs text" a data string ("dbs" alone: empty)
//   "dw v"         a data word
//   "=name value"  an equate
//   anything else  an instruction "mnemonic op1,op2"
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/closed_labels.h"
#include "analysis/pair_tracking.h"
#include "core/item_list.h"
#include "core/options.h"
#include "core/source_lines.h"
#include "driver/run_state.h"
#include "symbols/definitions.h"
#include "symbols/symbol_table.h"
#include "z80/instruction.h"

namespace zedmorph::test {

inline source_item* append_program_line(std::string_view line) {
    if (!line.empty() && line.back() == ':') return define_label(std::string(line));
    if (line.starts_with(';')) return item_append(ITEM_COMMENT, line);
    if (line.starts_with('\'')) {
        source_lines.append(line.substr(1), current_origin);
        return nullptr;
    }
    if (line.starts_with("dbs")) {
        return item_append(ITEM_DB_STRING, line.size() > 4 ? line.substr(4) : "");
    }
    if (line.starts_with("db ")) return item_append(ITEM_DB_VALUE, line.substr(3));
    if (line.starts_with("dw ")) return item_append(ITEM_DW_VALUE, line.substr(3));
    if (line.starts_with('=')) {
        std::size_t blank = line.find(' ');
        std::string_view name = line.substr(1, blank - 1);
        std::string_view value = line.substr(blank + 1);
        source_item* item = item_append(ITEM_EQUATE, name, value);
        define_symbol(SYMBOL_EQUATE, name, value, item);
        return item;
    }
    std::size_t blank = line.find(' ');
    std::string_view mnemonic = line.substr(0, blank);
    std::string_view operands = blank == std::string_view::npos ? "" : line.substr(blank + 1);
    std::size_t comma = operands.find(',');
    std::string_view first = operands.substr(0, comma);
    std::string_view second = comma == std::string_view::npos ? "" : operands.substr(comma + 1);
    return append_instruction(mnemonic, first, second);
}

// Starts from an empty list and fresh symbols (system-call names included);
// returns the items in list order.
inline std::vector<source_item*> build_program(const std::vector<std::string>& lines) {
    reset_run_state();
    init_symbols();
    std::vector<source_item*> items;
    for (const std::string& line : lines) items.push_back(append_program_line(line));
    return items;
}

// The list in the notation above, joined with "|", the source lines in
// their places.
inline std::string render_program() {
    std::string out;
    const auto render_line = [&out](const source_line& line) {
        if (!out.empty()) out += '|';
        out += "'" + std::string(line.text);
    };
    source_line_cursor lines;
    for (const source_item* item = item_list.head; item; item = item->next) {
        lines.up_to(item->lines_before, render_line);
        if (!out.empty()) out += '|';
        switch (item->kind) {
        case ITEM_LABEL: out += item->text + ":"; break;
        case ITEM_COMMENT: out += item->text; break;
        case ITEM_DB_VALUE: out += "db " + item->text; break;
        case ITEM_DB_STRING: out += item->text.empty() ? "dbs" : "dbs " + item->text; break;
        case ITEM_DW_VALUE: out += "dw " + item->text; break;
        case ITEM_EQUATE: out += "=" + item->text + " " + item->operand1; break;
        case ITEM_INSTRUCTION:
            out += item->text;
            if (!item->operand1.empty()) out += " " + item->operand1;
            if (!item->operand2.empty()) out += "," + item->operand2;
            break;
        }
    }
    lines.rest(render_line);
    return out;
}

inline std::vector<source_item*> instructions_of(const std::vector<source_item*>& items) {
    std::vector<source_item*> out;
    for (source_item* item : items) {
        if (item && item->kind == ITEM_INSTRUCTION) out.push_back(item);
    }
    return out;
}

// A pair's pair_address_state over the program's instructions, in order (0
// unknown, 1 valid, 2 carried, 3 set, 4 follow), tracked as the driver does
// with or without fast.
inline std::string pair_states(const std::vector<std::string>& program, bool fast,
                               std::size_t pair) {
    std::vector<source_item*> instructions = instructions_of(build_program(program));
    options.fast = fast ? 1 : 0;
    if (fast) find_closed_labels();
    track_register_pairs();
    options.fast = 0;
    std::string states;
    for (const source_item* item : instructions) {
        states += std::to_string(item->pair_address_state[pair]);
    }
    return states;
}

// Instructions that read, write or carry away flags, and that load, step,
// use or spoil register pairs, in any order with labels, data and
// equates between them.
inline const std::vector<std::string>& mixed_instructions() {
    static const std::vector<std::string> pool = {
        "cp 5",        "sub b",        "and a",       "or (hl)",    "xor (ix+3)", "neg",
        "cpl",         "add a,b",      "add hl,de",   "add ix,bc",  "inc hl",     "dec de",
        "inc h",       "inc l",        "inc (hl)",    "dec sp",     "rlc b",      "srl a",
        "rl d",        "rr c",         "rla",         "rra",        "ccf",        "scf",
        "rlca",        "bit 0,a",      "ret z",       "ret",        "jp nz,x",    "jp pe,x",
        "jr c,x",      "jp (hl)",      "call x",      "call CLEARLCD", "call z,x", "djnz x",
        "push af",     "push hl",      "pop bc",      "pop hl",     "ld a,b",     "ld hl,table",
        "ld de,5",     "ld bc,1234",   "ld ix,table", "ld iy,0",    "ld a,(hl)",  "ld (hl),a",
        "ld (de),a",   "ld (ix+2),5",  "ld a,(iy-1)", "ldir",       "lddr",       "ldi",
        "ex de,hl",    "inc c",        "dec d",       "set 3,b",    "res 1,(hl)", "in a,(c)",
        "in e,(c)",    "ld hl,(mem)",  "nop",         "ld sp,hl",   "add a,(hl)", "cp (hl)",
        "ld b,(hl)",   "sla e",        "ld (bc),a",   "inc ix",     "dec iy",     "ld h,a",
    };
    return pool;
}

// Few readers and transfers of control, many pair constants and steps: the
// shapes that make forward searches run far.
inline const std::vector<std::string>& long_search_instructions() {
    static const std::vector<std::string> pool = {
        "ld hl,table", "ld de,5", "ld bc,1234", "ld ix,table", "inc hl", "dec de", "inc bc",
        "ld a,b",      "scf",     "add hl,de",  "nop",         "cp 5",   "and a",  "ld c,5",
        "ld a,(hl)",   "ld (de),a",
    };
    return pool;
}

// `count` items, mostly instructions from `pool`, with labels, data bytes,
// strings, words, comments, original lines and equates between them.
inline std::vector<std::string> generate_program(unsigned seed, std::size_t count,
                                                 const std::vector<std::string>& pool,
                                                 int label_percent) {
    std::mt19937 random(seed);
    auto below = [&random](std::size_t n) {
        return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
    };
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t roll = below(100);
        if (roll < static_cast<std::size_t>(label_percent)) {
            lines.push_back("l" + std::to_string(i) + ":");
        } else if (roll < 80) {
            lines.push_back(pool[below(pool.size())]);
        } else if (roll < 86) {
            lines.push_back("db " + std::to_string(below(256)));
        } else if (roll < 89) {
            lines.push_back("dbs " + std::string(below(4), 'x'));
        } else if (roll < 92) {
            lines.push_back("dw " + std::to_string(below(65536)));
        } else if (roll < 95) {
            lines.push_back("; note");
        } else if (roll < 98) {
            lines.push_back("' ld a,b");
        } else {
            lines.push_back("=e" + std::to_string(i) + " " + std::to_string(below(100)));
        }
    }
    return lines;
}

}  // namespace zedmorph::test
