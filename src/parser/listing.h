// Debug mode's output: one line per item, showing what the parser understood.
#pragma once

namespace zedmorph {

void write_parser_listing();

}  // namespace zedmorph
