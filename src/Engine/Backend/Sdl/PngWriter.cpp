/*
 * Encodes one RGBA buffer through libpng into a file opened here. WritePng checks the input, owns
 * the file handle and cleans up, while Write owns libpng's structures. Errors inside libpng travel
 * by long jump from OnError back into Write, which then returns false like any other failure.
 */
#include "Engine/Backend/Sdl/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace Engine::Sdl {
namespace {

struct Failure {
  std::string* error;
};

// libpng requires that an error handler does not return, so the message is stored first and the
// jump then lands at Write's setjmp.
void OnError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
  if (failure && failure->error) *failure->error = message ? message : "libpng failed";
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The writing itself, apart so that nothing with a destructor lives across
// libpng's long jump.
bool Write(std::FILE* file, const uint8_t* pixels, int width, int height, int pitch, std::string& error) {
  Failure failure{&error};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
  if (!png) {
    error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  // Reached a second time, with a non-zero value, when a call below fails; OnError has filled
  // `error` by then.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, Z_BEST_SPEED);
  // With a single filter named, libpng does not have to try several on each row.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch)));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const uint8_t* pixels, int width, int height, int pitch, std::string& error) {
  if (width <= 0 || height <= 0 || !pixels) {
    error = "no picture to write";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = Write(file, pixels, width, height, pitch, error);
  // Closing flushes buffered bytes, so a full disk may show only here; an earlier failure keeps
  // its own reason.
  if (std::fclose(file) != 0 && ok) {
    error = std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  return ok;
}

}  // namespace Engine::Sdl
