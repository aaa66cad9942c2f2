/*
 * Turns a TI-85 shell source into a loaded Z80 memory image. The source is rewritten for pasmo and
 * written into a scratch folder, where pasmo assembles it into an Intel HEX file and a symbol
 * listing, and both are read back. The HEX bytes go into the image moved by the load offset, which
 * the listing gives as load_symbol. The start label's value is moved by the same offset. A failure
 * is reported as a message in the image's error field.
 */
#include "z80_assembler.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "scratch_folder.h"
#include "ti85_dialect.h"

namespace cosim {
namespace {

// pasmo takes a moment; this only ends one that hangs.
constexpr unsigned pasmo_seconds = 30;

// Intel HEX records: ":" count address type data checksum; each byte goes
// `offset` further on.
bool load_hex(const std::string& path, std::uint16_t offset, z80_image& image)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Lines too short to hold the count, address, type and checksum, or not starting with a
        // colon, are skipped.
        if (line.size() < 11 || line[0] != ':') continue;
        auto byte_at = [&](std::size_t i) { return static_cast<unsigned>(std::stoul(line.substr(1 + 2 * i, 2), nullptr, 16)); };
        unsigned count = byte_at(0);
        unsigned address = byte_at(1) << 8 | byte_at(2);
        // Type 1 is the end-of-file record, and reaching it is the only way to return true, so a
        // file cut off before it counts as unreadable.
        if (byte_at(3) == 1) return true;
        // Eleven characters of framing plus two hex digits per data byte; for example, a count of
        // 16 needs at least 43 characters.
        if (line.size() < 11 + 2 * count) return false;
        // Addresses wrap at 64K: with an offset of $F000, a byte at $2000 lands at $1000.
        for (unsigned i = 0; i < count; ++i) image.memory[(address + offset + i) & 0xFFFF] = static_cast<std::uint8_t>(byte_at(4 + i));
    }
    return false;
}

// pasmo lists every symbol as "name EQU 0nnnnH".
bool find_symbol(const std::string& path, const std::string& name, std::uint16_t& value)
{
    std::ifstream in(path);
    std::string symbol, equ, number;
    // Reads blank-separated triples. stoul in base 16 stops at pasmo's trailing H, and the leading
    // 0 does not change the value.
    while (in >> symbol >> equ >> number) {
        if (symbol != name) continue;
        value = static_cast<std::uint16_t>(std::stoul(number, nullptr, 16));
        return true;
    }
    return false;
}

}  // namespace

std::string z80_side_missing()
{
    return is_on_path("pasmo") ? std::string{} : "pasmo is missing (apt-get install pasmo)";
}

z80_image assemble_for_z80(const std::string& source_path)
{
    z80_image image;
    pasmo_source source = rewrite_for_pasmo(source_path);
    if (!source.error.empty()) {
        image.error = source.error;
        return image;
    }
    scratch_folder folder;
    const auto asm_path = folder.path / "program.asm";
    const auto hex_path = folder.path / "program.hex";
    const auto symbol_path = folder.path / "program.sym";
    std::ofstream(asm_path) << source.text;
    process_options options;
    options.seconds = pasmo_seconds;
    process_result assembled =
        run_command({"pasmo", "--hex", asm_path.string(), hex_path.string(), symbol_path.string()}, options);
    if (assembled.status != 0) {
        image.error = "pasmo: " + assembled.out;
        return image;
    }
    // A shell program, assembled at its own origin, is loaded where the
    // shell loads it.
    std::uint16_t load = 0;
    // Without load_symbol, program_addr stays 0 and the bytes load where pasmo put them.
    if (find_symbol(symbol_path.string(), load_symbol, load)) image.program_addr = load;
    if (!load_hex(hex_path.string(), image.program_addr, image)) image.error = "pasmo wrote no readable program";
    // The start is read relative to the origin and then moved by the load offset; for example, a
    // start of $0005 with a load of $9000 becomes $9005.
    if (!find_symbol(symbol_path.string(), start_label, image.start)) image.error = "no start in the program";
    image.start = static_cast<std::uint16_t>(image.start + image.program_addr);
    return image;
}

}  // namespace cosim
