/*
 * Reads a font file whole into memory and names the font after the file without its extension.
 * Callers get null for a file that cannot be opened and for data under 12 bytes, such as an empty
 * file.
 */
#include "platform/render/Font.h"

#include <fstream>
#include <iterator>

namespace platform {

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(file.stem().string(), std::move(bytes));
}

std::shared_ptr<Font> Font::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    if (bytes.size() < 12) return nullptr;
    return std::shared_ptr<Font>(new Font(std::move(name), std::move(bytes)));
}

}  // namespace platform
