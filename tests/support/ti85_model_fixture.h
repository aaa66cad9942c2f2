// A TI-85 model on the flat host memory, its output caught in a string.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ti85_flat_host.h"
#include "ti85_host_common.h"

namespace zedmorph {

class Ti85Model : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(ti85_flat_memory, 0, sizeof ti85_flat_memory);
        ti85_flat_host_set_output(&Ti85Model::catch_output, &output);
        ti85_set_keys("", 0);
        ti85_reset();
    }
    void TearDown() override { ti85_flat_host_set_output(nullptr, nullptr); }

    static void catch_output(const char* text, unsigned long length, void* context) {
        static_cast<std::string*>(context)->append(text, length);
    }

    // '#' dark, '.' light, for width pixels from (x, y)
    static std::string lcd_row(unsigned x, unsigned y, unsigned width) {
        std::string row;
        for (unsigned i = 0; i < width; ++i) {
            unsigned byte = ti85_flat_memory[0xFC00 + y * 16 + (x + i) / 8];
            row += (byte & (0x80u >> ((x + i) % 8))) ? '#' : '.';
        }
        return row;
    }

    // An empty cell (0, as text memory starts) shows as a blank, as in the
    // screen dumps.
    static std::string text_row(unsigned row) {
        std::string cells = raw_text_row(row);
        for (char& c : cells) c = c == 0 ? ' ' : c;
        return cells;
    }

    static std::string raw_text_row(unsigned row) {
        return std::string(reinterpret_cast<const char*>(ti85_flat_memory + 0x80DF + row * 21), 21);
    }

    static void put_string(unsigned short address, const std::string& text) {
        std::memcpy(ti85_flat_memory + address, text.c_str(), text.size() + 1);
    }

    static void set_cursor(unsigned row, unsigned column) {
        ti85_flat_memory[0x800C] = static_cast<unsigned char>(row);
        ti85_flat_memory[0x800D] = static_cast<unsigned char>(column);
    }

    static enum ti85_status call(enum ti85_call which, ti85_regs& regs) { return ti85_call(which, &regs); }

    static int keys(const std::string& script) {
        static std::string kept;  // the script is read in place
        kept = script;
        return ti85_set_keys(kept.data(), kept.size());
    }

    std::string output;
};

}  // namespace zedmorph
