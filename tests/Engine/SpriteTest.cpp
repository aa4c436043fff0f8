// Sprites by resource path: the size from the PNG header, one handle per
// path, and a warning for a missing picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Sprite.h"
#include "Engine/Resources/Resources.h"

namespace {

using Engine::Sprite;

// Writes just the first 24 bytes of a PNG: the signature, the length and type of the IHDR chunk,
// then width and height. There is no pixel data, so the file serves only for reading the size.
void WritePngHeader(const std::filesystem::path& file, int w, int h) {
  std::ofstream out(file, std::ios::binary);
  const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  out.write(reinterpret_cast<const char*>(head), sizeof head);
  for (int v : {w, h}) {
    // PNG stores numbers with the high byte first, so 128 becomes 0, 0, 0, 128 on any machine.
    const unsigned char be[] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    out.write(reinterpret_cast<const char*>(be), 4);
  }
}

TEST(Sprite, SizeFromTheFileAndOneHandlePerPath) {
  const auto dir = std::filesystem::temp_directory_path() / "tolvane-sprite-test";
  std::filesystem::create_directories(dir / "Sprites");
  WritePngHeader(dir / "Sprites" / "Sword.png", 128, 64);
  // The data root is shared by the whole process and is reset at the end. The checks are all of
  // the EXPECT kind, so a failed one still lets the clean-up run.
  Engine::Resources::SetDataRoot(dir.string());
  const Sprite sword = Sprite::Load("Sprites/Sword");
  EXPECT_EQ(sword.Size(), (Engine::Vector2{128, 64}));
  EXPECT_EQ(sword.Name(), "Sword");
  EXPECT_TRUE(Sprite::Load("Sprites/Sword") == sword);
  EXPECT_FALSE(Sprite() == sword);
  Engine::LogCapture log;
  const Sprite missing = Sprite::Load("Sprites/Shield");
  // A missing picture still gives a handle that tests as true; only its zero size and the warning
  // tell that there is no file.
  EXPECT_TRUE(missing);
  EXPECT_EQ(missing.Size(), (Engine::Vector2{0, 0}));
  EXPECT_TRUE(log.Contains("Sprite not found: Sprites/Shield"));
  EXPECT_FALSE(Sprite::Load("../etc/passwd").Size().x > 0);
  Engine::Resources::SetDataRoot("");
  std::filesystem::remove_all(dir);
}

}  // namespace
