#pragma once
// Reading a PNG picture whole, for the checks that look at its size or its
// pixels: the file's pixels as RGBA, row by row, 4 bytes a pixel. Pictures are
// 1 to 8192 pixels a side.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tolvane::DataCheck {

// An empty text when the picture could be read (rgba, width and height then
// hold it); else what is wrong with the file, and they are left as they were.
std::string ReadPngPixels(const std::filesystem::path& file, std::vector<uint8_t>& rgba, int& width, int& height);

}  // namespace Tolvane::DataCheck
