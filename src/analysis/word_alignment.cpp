#include "analysis/word_alignment.h"

#include <cstddef>

namespace zedmorph {

// Every translated instruction is a whole number of 68000 words, so only the
// data bytes since the last padding decide the parity of the next address.
void align_instructions() {
    std::size_t data_bytes = 0;  // only its parity is ever tested
    for (source_item* item = item_list.head; item; item = item->next) {
        switch (item->kind) {
        case ITEM_DB_VALUE:
            data_bytes += 1;
            break;
        case ITEM_DB_STRING:
            data_bytes += item->text.size();
            break;
        case ITEM_INSTRUCTION:
            if (data_bytes % 2 != 0) {
                insert_padding_byte(item);
                data_bytes = 0;
            }
            break;
        default:  // dw values are two bytes and keep the parity
            break;
        }
    }
}

// The padding goes right behind the earlier instruction, ahead of the labels
// and data before `item`, so that a label still names its first data byte.
void insert_padding_byte(source_item* item) {
    source_item* position = item;
    while (position->prev && position->prev->kind != ITEM_INSTRUCTION) position = position->prev;
    item_insert(ITEM_DB_VALUE, "32", "", "", position->prev, position);
}

}  // namespace zedmorph
