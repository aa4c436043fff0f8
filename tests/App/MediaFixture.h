#pragma once
// Small pictures and clips for data-folder fixtures: a PNG and a WAV made in
// memory, and a writer that puts one under every name the checker asks for.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "App/tolvane-data/AssetChecks.h"
#include "App/tolvane-data/DataSet.h"

namespace MediaFixture {

// RGBA pixels (row by row, 4 bytes a pixel) of a `w` x `h` picture as a PNG file's bytes.
inline std::string EncodePng(const std::vector<png_byte>& pixels, int w, int h) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
    throw std::runtime_error("cannot size a fixture PNG");
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
    throw std::runtime_error("cannot write a fixture PNG");
  bytes.resize(size);
  return bytes;
}

// A `w` x `h` opaque PNG.
inline std::string Png(int w = 96, int h = 96) {
  return EncodePng(std::vector<png_byte>(static_cast<size_t>(w) * h * 4, 0x80), w, h);
}

// A 16-bit mono WAV of `samples` samples at 22050 Hz.
inline std::string Wav(uint32_t samples = 64) {
  std::string b;
  const auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i) & 0xFF);
  };
  const auto u16 = [&](uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
  };
  b += "RIFF";
  u32(36 + samples * 2);
  b += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  b += "data";
  u32(samples * 2);
  b.append(samples * 2, '\0');
  return b;
}

inline void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// One picture or clip under every name the checker asks for of the folder's tables
// (clips as WAV, which the loaders take for music too); sliced widgets get borders.
inline void WriteRequired(const std::filesystem::path& folder) {
  static const std::string png = Png(), wav = Wav();
  Tolvane::DataCheck::Report ignored;
  const Tolvane::DataCheck::DataSet data = Tolvane::DataCheck::LoadDataSet(folder, ignored);
  for (const auto& need : Tolvane::DataCheck::RequiredAssets(data)) {
    Write(folder / (need.resource + (need.clip ? ".wav" : ".png")), need.clip ? wav : png);
    if (need.sliced) Write(folder / (need.resource + ".border"), "8 8 8 8\n");
  }
}

}  // namespace MediaFixture
