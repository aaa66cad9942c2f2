/*
 * Registers source file names by position, so an origin's file index is its place in
 * source_file_names, and formats origins as console prefixes.
 */
#include "core/source_origin.h"

namespace zedmorph {

void reset_source_origins() {
    source_file_names.clear();
    current_origin = source_origin{};
}

source_origin open_source_origin(std::string_view file_name) {
    source_file_names.emplace_back(file_name);
    return {static_cast<std::uint32_t>(source_file_names.size() - 1), 0};
}

std::string origin_prefix(source_origin origin) {
    if (origin.line == 0 || origin.file >= source_file_names.size()) return {};
    return source_file_names[origin.file] + ":" + std::to_string(origin.line) + ": ";
}

}  // namespace zedmorph
