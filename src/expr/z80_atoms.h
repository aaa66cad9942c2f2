// The lexical atoms of Z80 source text, as every reader of the converter
// takes them: name characters, numbers in the forms the Z80 assemblers
// write, the location counter and character constants. The readers differ in
// which forms they accept (the evaluator of operands knows only decimal and
// $hex; conditions and ROM addresses know them all), but each form is read
// here and nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zedmorph {

inline bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

inline bool is_hex_digit(char c) {
    return is_decimal_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A name: a letter or "_" followed by letters, digits and "_".
inline bool is_name_start(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

inline bool is_name_char(char c) { return is_name_start(c) || is_decimal_digit(c); }

// A text that is one name and nothing else.
inline bool is_plain_name(std::string_view text) {
    if (text.empty() || !is_name_start(text.front())) return false;
    for (char c : text) {
        if (!is_name_char(c)) return false;
    }
    return true;
}

// The dialect's assemblers also take ".", "?" and "@" in names (local labels,
// the library's entries such as ti85lib2@0005); the output's spelling must
// carry such a name whole.
inline bool is_wide_name_start(char c) {
    return is_name_start(c) || c == '.' || c == '?' || c == '@';
}

inline bool is_wide_name_char(char c) { return is_wide_name_start(c) || is_decimal_digit(c); }

// How a number word is written: its base and its digits. $FF and 0xFF and
// 0FFh are hexadecimal, %101 and 101b binary (a "b" after anything but 0s and
// 1s is no suffix), anything else decimal. The digits are not checked.
struct number_form {
    unsigned base = 10;
    std::string_view digits;
};

number_form number_form_of(std::string_view word);

// The value of a number word in any of its forms; none when it does not
// begin with a digit, "$" or "%", when a digit does not belong to the base,
// or when there are none. Wraps modulo 2^32.
std::optional<std::uint32_t> number_value(std::string_view word);

// The end of the word that starts at `from`: a "$" or "%" and then name
// characters (a number word and its suffix, or a name).
std::size_t atom_end(std::string_view text, std::size_t from);

// The "$" at `at` stands alone, with no hexadecimal digit after it: the
// location counter, not a number.
inline bool is_location_counter(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] == '$' &&
           !(at + 1 < text.size() && is_hex_digit(text[at + 1]));
}

// A character constant at `at`: one character between two quotes of the same
// kind ('a'); its code, or none.
inline std::optional<unsigned char> character_constant(std::string_view text, std::size_t at) {
    if (at + 2 >= text.size() || (text[at] != '\'' && text[at] != '"') || text[at + 2] != text[at]) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(text[at + 1]);
}

// The operand evaluator's own reading, which keeps to two forms.
// The leading decimal digits; the rest is ignored, so 10h is 10 and 0FFh is 0.
// Wider numbers wrap modulo 2^32.
std::uint32_t decimal_prefix(std::string_view text);

// `text` begins with "$": the hexadecimal digits after it, passing over an
// 0x or 0X right after the "$"; 0 when there are none ("$" alone is 0, not
// the location counter). Wider numbers wrap modulo 2^32.
std::uint32_t dollar_hex(std::string_view text);

}  // namespace zedmorph
