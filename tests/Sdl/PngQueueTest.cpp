// Pictures written on worker threads: each file holds the picture as it was
// when it was added, however soon it is drawn over, and the files that cannot
// be written are told in the order they were added.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Backend/Sdl/PngQueue.h"
#include "Engine/Core/Log.h"
#include "TestSupport.h"

using Engine::Sdl::OffscreenTarget;
using Engine::Sdl::PngQueue;

namespace {

Engine::Sdl::Rgba Corner(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const auto* p = static_cast<const uint8_t*>(rgba->pixels);
  const Engine::Sdl::Rgba corner{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(rgba);
  return corner;
}

}  // namespace

TEST(PngQueue, EachFileHoldsThePictureAsItWasWhenAdded) {
  TestSupport::TempDir dir;
  OffscreenTarget picture(16, 8);
  std::vector<std::string> files;
  {
    PngQueue pngs(2);
    for (int i = 0; i < 12; ++i) {
      SDL_SetRenderDrawColor(picture.Renderer(), static_cast<Uint8>(20 * i), 7, 200, 255);
      SDL_RenderClear(picture.Renderer());
      SDL_RenderFlush(picture.Renderer());
      files.push_back(dir.File("made/shot" + std::to_string(i) + ".png"));  // the folder is made
      pngs.Add(picture, files.back());
    }
    EXPECT_TRUE(pngs.Finish().empty());
  }
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(Corner(files[static_cast<size_t>(i)]), (Engine::Sdl::Rgba{static_cast<uint8_t>(20 * i), 7, 200, 255}))
        << files[static_cast<size_t>(i)];
}

TEST(PngQueue, FilesThatCannotBeWrittenAreToldInOrder) {
  TestSupport::TempDir dir;
  std::ofstream(dir.File("plain")) << "a file, not a folder";
  OffscreenTarget picture(4, 4);
  Engine::LogCapture log;
  PngQueue pngs(3);
  const std::vector<std::string> files = {dir.File("plain/a.png"), dir.File("fine.png"), dir.File("plain/b.png")};
  for (const std::string& file : files) pngs.Add(picture, file);
  EXPECT_EQ(pngs.Finish(), (std::vector<std::string>{files[0], files[2]}));
  EXPECT_TRUE(log.Contains("cannot write " + files[0]));
  EXPECT_TRUE(std::filesystem::exists(files[1]));
  EXPECT_TRUE(pngs.Finish().empty());  // told once
}
