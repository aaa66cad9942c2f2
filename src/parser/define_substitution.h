// The dialect's preprocessor replaces a constant made with "#define NAME
// text" wherever NAME stands as a whole word, operands and data values
// included. Built-in macros and macros with parameters are left alone.
#pragma once

#include <string>
#include <string_view>

namespace zedmorph {

// `text` with every such name replaced by its text, which is searched again
// in turn. A name met again inside its own replacement stays as written,
// with a warning; so does everything beyond the nesting and size limits of
// macro expansion.
std::string replace_defines(std::string_view text);

}  // namespace zedmorph
