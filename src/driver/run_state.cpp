/*
 * One call sets back every global a conversion writes, so that a second run in the same process
 * starts like the first. That covers options, the item list, the symbol and macro tables, the
 * counters and nesting, and the state the code generator, expression and analysis modules keep.
 */
#include "driver/run_state.h"

#include "analysis/patched_operands.h"
#include "codegen/families.h"
#include "codegen/gas_dialect.h"
#include "codegen/line_map.h"
#include "codegen/program_size.h"
#include "core/item_list.h"
#include "core/options.h"
#include "core/output.h"
#include "core/program_placement.h"
#include "core/source_origin.h"
#include "expr/linear_expr.h"
#include "expr/memory_operand.h"
#include "expr/rom_address.h"
#include "parser/file_reading.h"
#include "parser/nesting.h"
#include "parser/parser.h"
#include "symbols/definitions.h"
#include "symbols/macros.h"
#include "symbols/symbol_table.h"

namespace zedmorph {

void reset_run_state() {
    // A default-constructed option_set drops every word a previous run applied.
    options = option_set{};
    item_list.clear();
    symbols.clear();
    macros.clear();
    line_count = 0;
    nesting = parse_nesting{};
    pcrl_label_counter = 0;
    nc_label_counter = 0;
    current_file = nullptr;
    reset_source_origins();
    reset_warning_counts();
    emit_before_next("");
    reset_dialect_state();
    forget_known_equates();
    forget_patched_operands();
    forget_rom_addresses();
    forget_instruction_headings();
    reset_line_map();
    reset_program_size();
    program_origin_text.clear();
    program_placement = shell_placement{};
}

}  // namespace zedmorph
