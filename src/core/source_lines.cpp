#include "core/source_lines.h"

namespace zedmorph {

void source_line_table::append(std::string_view text, source_origin origin) {
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) {
        blocks_.emplace_back().reserve(lines_per_block);
    }
    blocks_.back().push_back(source_line{item_texts.store(text), origin});
    ++size_;
}

void source_line_table::clear() {
    blocks_.clear();
    size_ = 0;
}

}  // namespace zedmorph
