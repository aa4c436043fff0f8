// The window redraws only when a frame differs from the one on screen: every
// field that changes pixels must count, and nothing else.
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Backend/Sdl/SameFrame.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

// Checks SameFrame by changing one thing at a time. Base builds a frame with one image and one
// text, each entry of the table alters a single detail of a fresh copy, and the altered frame must
// then compare as different from an untouched one. A frame that differs only in its number and an
// object name must still compare as the same. The last test pins the sizes of the compared
// structs, so that a grown struct draws attention to the comparison.
DrawList Base() {
  DrawList list;
  list.screenWidth = 540;
  list.screenHeight = 960;
  DrawImage image;
  image.rect = {1, 2, 3, 4};
  image.sprite = "Sprites/a";
  image.object = "Page/image";
  DrawText text;
  text.rect = {5, 6, 7, 8};
  text.object = "Page/text";
  DrawTextLine line;
  line.rect = {5, 6, 7, 8};
  // The run starts at x 5, is 30 wide and has size 20; the table moves these to 6, 31 and 21, so a
  // difference of one already has to count.
  line.runs.push_back({"Gold", 5, 30, Color{}, 20});
  text.lines.push_back(line);
  list.commands = {image, text};
  return list;
}

// Image and Text rely on the order in Base, image first and text second. std::get throws
// std::bad_variant_access on the wrong kind, so a change that swaps the commands cannot use them
// afterwards.
DrawImage& Image(DrawList& l) { return std::get<DrawImage>(l.commands[0]); }
DrawText& Text(DrawList& l) { return std::get<DrawText>(l.commands[1]); }

}  // namespace

TEST(SameFrame, EveryVisibleChangeCounts) {
  const std::pair<const char*, std::function<void(DrawList&)>> changes[] = {
      {"screen", [](DrawList& l) { l.screenWidth = 541; }},
      {"clear colour", [](DrawList& l) { l.clearColor.r = 0.5f; }},
      {"a command more", [](DrawList& l) { l.commands.push_back(DrawImage{}); }},
      {"order", [](DrawList& l) { std::swap(l.commands[0], l.commands[1]); }},
      {"image rect", [](DrawList& l) { Image(l).rect.x = 9; }},
      {"rotation", [](DrawList& l) { Image(l).rotation = 1; }},
      {"colour", [](DrawList& l) { Image(l).color.a = 0.5f; }},
      {"sprite", [](DrawList& l) { Image(l).sprite = "Sprites/b"; }},
      {"sprite size",
       [](DrawList& l) {
         Image(l).spriteSize = {2, 2};
       }},
      {"type", [](DrawList& l) { Image(l).type = ImageType::Sliced; }},
      {"fill method", [](DrawList& l) { Image(l).fillMethod = FillMethod::Radial90; }},
      {"fill origin", [](DrawList& l) { Image(l).fillOrigin = 2; }},
      {"fill clockwise", [](DrawList& l) { Image(l).fillClockwise = false; }},
      {"fill amount", [](DrawList& l) { Image(l).fillAmount = 0.5f; }},
      {"aspect", [](DrawList& l) { Image(l).preserveAspect = true; }},
      {"flip x", [](DrawList& l) { Image(l).flipX = true; }},
      {"flip y", [](DrawList& l) { Image(l).flipY = true; }},
      {"uv offset",
       [](DrawList& l) {
         Image(l).uvOffset = {0.1f, 0};
       }},
      {"image clip",
       [](DrawList& l) {
         Image(l).clip = Rect{0, 0, 1, 1};
       }},
      {"text rect", [](DrawList& l) { Text(l).rect.y = 1; }},
      {"text rotation", [](DrawList& l) { Text(l).rotation = 3; }},
      {"alignment", [](DrawList& l) { Text(l).alignment = TextAnchor::LowerRight; }},
      {"font", [](DrawList& l) { Text(l).font = "Bold"; }},
      {"text clip",
       [](DrawList& l) {
         Text(l).clip = Rect{0, 0, 1, 1};
       }},
      {"a line more", [](DrawList& l) { Text(l).lines.push_back({}); }},
      {"line rect", [](DrawList& l) { Text(l).lines[0].rect.width = 1; }},
      {"baseline", [](DrawList& l) { Text(l).lines[0].baseline = 1; }},
      {"run text", [](DrawList& l) { Text(l).lines[0].runs[0].text = "Gems"; }},
      {"run x", [](DrawList& l) { Text(l).lines[0].runs[0].x = 6; }},
      {"run width", [](DrawList& l) { Text(l).lines[0].runs[0].width = 31; }},
      {"run colour", [](DrawList& l) { Text(l).lines[0].runs[0].color.g = 0; }},
      {"run size", [](DrawList& l) { Text(l).lines[0].runs[0].fontSize = 21; }},
      {"bold", [](DrawList& l) { Text(l).lines[0].runs[0].bold = true; }},
      {"italic", [](DrawList& l) { Text(l).lines[0].runs[0].italic = true; }},
  };
  // Each change gets its own Base, so changes don't add up and the name printed on failure points
  // at one field. An entry must set a value other than the one Base leaves there: if fillClockwise
  // were false by default, its entry would change nothing and fail here.
  for (const auto& [name, change] : changes) {
    DrawList changed = Base();
    change(changed);
    EXPECT_FALSE(SameFrame(Base(), changed)) << name;
  }
  // The counterpart of the table: a SameFrame that always said "different" would pass every entry
  // above, but not this.
  DrawList renumbered = Base();
  renumbered.frame = 99;
  Image(renumbered).object = "Elsewhere";
  EXPECT_TRUE(SameFrame(Base(), renumbered));
}

// SameCommand compares field by field: a field added to the draw commands
// must be added there too, or frames that differ only in it are not drawn.
TEST(SameFrame, KnowsEveryFieldOfTheDrawCommands) {
  // sizeof counts padding and the library types inside a struct, so these numbers belong to one
  // ABI and can differ with another standard library or pointer size.
  EXPECT_EQ(sizeof(DrawImage), 168u) << "a field was added to DrawImage: compare it in SameCommand, then update here";
  EXPECT_EQ(sizeof(DrawText), 136u) << "a field was added to DrawText: compare it in SameCommand, then update here";
  EXPECT_EQ(sizeof(DrawTextLine), 56u) << "a field was added to DrawTextLine: compare it in SameLine, then update here";
  EXPECT_EQ(sizeof(DrawTextRun), 64u) << "a field was added to DrawTextRun: compare it in SameRun, then update here";
  EXPECT_EQ(sizeof(DrawList), 56u) << "a field was added to DrawList: compare it in SameFrame, then update here";
}
