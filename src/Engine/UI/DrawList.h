#pragma once
// What one frame would draw, as plain data: the headless backend keeps it for
// tests, the SDL backend turns it into pixels. Commands are in drawing order
// (later ones on top). Coordinates are screen pixels with the origin at the
// lower-left corner and y up; a rectangle's x, y is its lower-left corner.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial: 0 bottom, 1 right, 2 top, 3 left (Radial90: the corner, same order
// starting bottom-left).
using FillOrigin = int;

struct DrawImage {
  Rect rect;           // before rotation
  float rotation = 0;  // degrees, counter-clockwise about the rectangle's centre
  Color color;         // the final colour, alpha included
  std::string sprite;  // resource path of the picture; empty: a plain rectangle
  Vector2 spriteSize;  // pixels of the picture (0 when unknown)
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;
  bool preserveAspect = false;
  bool flipX = false, flipY = false;
  Vector2 uvOffset;          // texture offset in texture widths
  std::optional<Rect> clip;  // draw only inside this rectangle
  std::string object;        // path of the object that drew it
};

struct DrawTextRun {
  std::string text;  // UTF-8, no line breaks
  float x = 0;       // left edge, screen pixels
  float width = 0;
  Color color;
  float fontSize = 0;  // pixels
  bool bold = false, italic = false;
};

struct DrawTextLine {
  Rect rect;           // the line's box
  float baseline = 0;  // y of the baseline
  std::vector<DrawTextRun> runs;
  bool splitsWord = false;  // ends inside a word the next line goes on with
};

struct DrawText {
  Rect rect;  // the text's box, before rotation
  float rotation = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  std::string font;  // font name chosen on the text; empty: the default font
  std::vector<DrawTextLine> lines;
  std::optional<Rect> clip;
  std::string object;
};

using DrawCommand = std::variant<DrawImage, DrawText>;

struct DrawList {
  int frame = 0;
  int screenWidth = 0, screenHeight = 0;
  Color clearColor{0, 0, 0, 1};
  std::vector<DrawCommand> commands;

  // The commands drawn by the object at `objectPath`, for tests.
  const DrawImage* FindImage(const std::string& objectPath) const;
  const DrawText* FindText(const std::string& objectPath) const;
  // The concatenated texts of a text command, lines joined by '\n'.
  static std::string PlainText(const DrawText& text);
};

}  // namespace Engine
