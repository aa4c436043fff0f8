// The fast PNG writer: what it writes reads back pixel for pixel, and a file
// it cannot write is an error that leaves nothing behind.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Engine/Backend/Sdl/PngWriter.h"
#include "TestSupport.h"

using Engine::Sdl::WritePng;

TEST(PngWriter, WritesPixelsThatReadBackTheSame) {
  TestSupport::TempDir dir;
  // 5 x 3 with a padded row pitch and transparent, half and opaque pixels.
  constexpr int w = 5, h = 3, pitch = w * 4 + 4;
  // Each row uses 20 of its 24 bytes and the rest stay 0xEE. A writer that ignored the pitch would
  // start the second row with these bytes.
  std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * h, 0xEE);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &pixels[static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4];
      // The channels vary along different axes, so swapped channels or axes show. The largest
      // values, 160, 180 and 136, fit a byte. Column 0 has alpha 0 but still carries colour, which
      // must survive as well.
      p[0] = static_cast<uint8_t>(40 * x);
      p[1] = static_cast<uint8_t>(90 * y);
      p[2] = static_cast<uint8_t>(x * y * 17);
      p[3] = static_cast<uint8_t>(x == 0 ? 0 : x == 1 ? 128 : 255);
    }
  const std::string file = dir.File("shot.png");
  std::string error;
  ASSERT_TRUE(WritePng(file, pixels.data(), w, h, pitch, error)) << error;

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loader may pick another pixel layout, so the picture is converted before its bytes are
  // compared.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  ASSERT_EQ(rgba->w, w);
  ASSERT_EQ(rgba->h, h);
  // The two sides have their own row lengths: rgba->pitch for the loaded surface, pitch for the
  // source.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c)
        EXPECT_EQ(static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + c],
                  pixels[static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4 + c])
            << x << "," << y << " channel " << c;
  SDL_FreeSurface(rgba);
}

TEST(PngWriter, AFileThatCannotBeWrittenIsAnError) {
  TestSupport::TempDir dir;
  const uint8_t pixel[4] = {1, 2, 3, 4};
  std::string error;
  // The pixel itself is valid, so the missing folder is the reason for the failure: the writer
  // does not create it.
  EXPECT_FALSE(WritePng(dir.File("no/such/folder/shot.png"), pixel, 1, 1, 4, error));
  EXPECT_FALSE(error.empty());
  error.clear();
  // A width of 0 is refused, and no empty file may remain.
  EXPECT_FALSE(WritePng(dir.File("empty.png"), pixel, 0, 1, 4, error));
  EXPECT_FALSE(std::filesystem::exists(dir.File("empty.png")));
}
