#pragma once
// Reading one picture, clip or slicing-border file the way the game needs it:
// each reader answers with an empty text when the file is usable, else with why
// it is not (the checker puts the file's path in front).
#include <filesystem>
#include <string>

namespace Tolvane::DataCheck {

struct PictureSize {
  int width = 0, height = 0;
};

// A .png is decoded in full (a damaged or cut-off file fails); an .svg must be an
// SVG document with a size. `size` receives the picture's pixel size.
std::string ReadPicture(const std::filesystem::path& file, PictureSize& size);

// A .wav must be RIFF/WAVE with a PCM or float format the mixer plays and a data
// chunk that the file holds; an .ogg must carry Vorbis headers and some length.
std::string ReadClip(const std::filesystem::path& file);

// The four slicing sizes beside a picture, in picture pixels: left bottom right top.
struct BorderSizes {
  float left = 0, bottom = 0, right = 0, top = 0;
};
std::string ReadBorder(const std::filesystem::path& file, BorderSizes& border);

}  // namespace Tolvane::DataCheck
