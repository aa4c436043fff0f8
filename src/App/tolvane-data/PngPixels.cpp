/*
 * Decodes a PNG file to RGBA with libpng's simplified interface, in two steps: the header first,
 * so the size can be refused before the pixel buffer is allocated, then the pixels.
 */
#include "App/tolvane-data/PngPixels.h"

#include <png.h>

#include <cstring>

namespace Tolvane::DataCheck {

std::string ReadPngPixels(const std::filesystem::path& file, std::vector<uint8_t>& rgba, int& width, int& height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str()))
    return std::string("not a PNG picture (") + image.message + ")";
  // Set before PNG_IMAGE_SIZE, which computes the buffer size from it.
  image.format = PNG_FORMAT_RGBA;
  if (image.width == 0 || image.height == 0 || image.width > 8192 || image.height > 8192) {
    // This exit skips png_image_finish_read, so what the begin call allocated must be released
    // here.
    png_image_free(&image);
    return "a PNG of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
           " pixels; pictures are 1 to 8192 pixels a side";
  }
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
    return std::string("a damaged PNG picture (") + image.message + ")";
  rgba = std::move(pixels);
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return "";
}

}  // namespace Tolvane::DataCheck
