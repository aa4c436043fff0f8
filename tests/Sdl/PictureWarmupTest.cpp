// Pictures decoded before the window needs them: the sprite cache takes them
// over, and they draw the very pixels of pictures it reads itself.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "Engine/Backend/Sdl/DrawListRenderer.h"
#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Backend/Sdl/PictureWarmup.h"
#include "TestSupport.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

constexpr int kSize = 64;

// A 16 x 16 picture in `format`, its colours changing across it; a palette
// picture gets 256 entries, see-through ones where `seeThrough`.
void WritePicture(const std::string& file, Uint32 format, bool seeThrough) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, SDL_BITSPERPIXEL(format), format);
  ASSERT_NE(s, nullptr) << SDL_GetError();
  if (s->format->palette) {
    SDL_Color colors[256];
    for (int i = 0; i < 256; ++i)
      colors[i] = {static_cast<Uint8>(i), static_cast<Uint8>(255 - i), static_cast<Uint8>(i * 7),
                   static_cast<Uint8>(seeThrough ? i : 255)};
    SDL_SetPaletteColors(s->format->palette, colors, 0, 256);
  }
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
      const Uint8 v = static_cast<Uint8>(x * 16 + y);
      if (s->format->palette)
        row[x] = v;
      else
        SDL_memcpy(
            row + x * s->format->BytesPerPixel,
            std::array<Uint32, 1>{SDL_MapRGBA(s->format, v, static_cast<Uint8>(x * 9), static_cast<Uint8>(y * 13),
                                              static_cast<Uint8>(seeThrough ? v : 255))}
                .data(),
            s->format->BytesPerPixel);
    }
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

struct Case {
  const char* name;
  Uint32 format;
  bool seeThrough;
};
constexpr Case kCases[] = {
    {"palette", SDL_PIXELFORMAT_INDEX8, false},
    {"palette-see-through", SDL_PIXELFORMAT_INDEX8, true},  // read back with an alpha channel
    {"rgb", SDL_PIXELFORMAT_RGB24, false},
    {"rgba", SDL_PIXELFORMAT_RGBA32, true},
};

// Every case's picture stretched over a quarter of a picture of kSize, over a
// colour, so that blending and filtering show in the pixels.
std::vector<Rgba> Draw(bool ahead) {
  OffscreenTarget target(kSize, kSize);
  std::vector<std::string> paths;
  for (const Case& c : kCases) paths.push_back(std::string("Sprites/W/") + c.name);
  if (ahead) {
    PictureWarmup::Start(paths);
    SDL_RendererInfo info;
    EXPECT_EQ(SDL_GetRendererInfo(target.Renderer(), &info), 0);
    PictureWarmup::UseRenderer(info);
  }
  std::vector<Rgba> pixels;
  {
    DrawListRenderer renderer(target.Renderer(), SharedFontStack());
    DrawList list;
    list.screenWidth = list.screenHeight = kSize;
    list.clearColor = Color{0.2f, 0.4f, 0.6f, 1};
    for (size_t i = 0; i < paths.size(); ++i) {
      DrawImage image;
      image.rect = {static_cast<float>(i % 2) * kSize / 2, static_cast<float>(i / 2) * kSize / 2, kSize / 2.0f,
                    kSize / 2.0f};
      image.color = Color{1, 1, 1, 1};
      image.sprite = paths[i];
      list.commands.push_back(image);
    }
    renderer.Render(list);
    EXPECT_EQ(renderer.Sprites().FirstPrefetched(), paths);
  }
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) pixels.push_back(target.Pixel(x, y));
  return pixels;
}

}  // namespace

TEST(PictureWarmup, PicturesDecodedAheadDrawTheSamePixelsInEveryFormat) {
  TestSupport::DataFolder data;
  for (const Case& c : kCases) WritePicture(data.Path() + "/Sprites/W/" + c.name + ".png", c.format, c.seeThrough);
  // An opaque palette is read as a palette (a palette's see-through entries
  // come back as an alpha channel).
  SDL_Surface* palette = IMG_Load((data.Path() + "/Sprites/W/palette.png").c_str());
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->format->format, SDL_PIXELFORMAT_INDEX8);
  SDL_FreeSurface(palette);

  // Taken once, converted to the format the texture takes.
  OffscreenTarget target(8, 8);
  SDL_RendererInfo info;
  ASSERT_EQ(SDL_GetRendererInfo(target.Renderer(), &info), 0);
  for (const Case& c : kCases) {
    const std::string path = std::string("Sprites/W/") + c.name;
    PictureWarmup::Start({path, "Sprites/W/missing", "../outside"});
    PictureWarmup::UseRenderer(info);
    SDL_Surface* taken = PictureWarmup::Take(path);
    ASSERT_NE(taken, nullptr) << c.name;
    SDL_Surface* read = IMG_Load((data.Path() + "/" + path + ".png").c_str());
    // The format SDL itself gives the texture of the picture as read.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.Renderer(), read);
    Uint32 format = 0;
    ASSERT_EQ(SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(taken->format->format, format) << c.name;
    SDL_DestroyTexture(texture);
    EXPECT_EQ(PictureWarmup::Take(path), nullptr) << c.name;
    EXPECT_EQ(PictureWarmup::Take("Sprites/W/missing"), nullptr);
    SDL_FreeSurface(read);
    SDL_FreeSurface(taken);
  }
  PictureWarmup::Clear();

  EXPECT_EQ(Draw(true), Draw(false));
}
