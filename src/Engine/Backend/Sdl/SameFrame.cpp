/*
 * Compares two draw lists from the outside in and stops at the first difference. SameFrame checks
 * the screen and the number of commands, then pairs commands by position, so the same commands in
 * another order make a different frame. Text is followed down through its lines to their runs.
 */
#include "Engine/Backend/Sdl/SameFrame.h"

namespace Engine::Sdl {

// The window skips drawing on a match, so a field that changes the pixels must be compared here,
// or the old picture stays on screen.
bool SameCommand(const DrawImage& a, const DrawImage& b) {
  return a.rect == b.rect && a.rotation == b.rotation && a.color == b.color && a.sprite == b.sprite &&
         a.spriteSize == b.spriteSize && a.type == b.type && a.fillMethod == b.fillMethod &&
         a.fillOrigin == b.fillOrigin && a.fillClockwise == b.fillClockwise && a.fillAmount == b.fillAmount &&
         a.preserveAspect == b.preserveAspect && a.flipX == b.flipX && a.flipY == b.flipY && a.uvOffset == b.uvOffset &&
         a.clip == b.clip;
}

namespace {
bool SameRun(const DrawTextRun& a, const DrawTextRun& b) {
  return a.text == b.text && a.x == b.x && a.width == b.width && a.color == b.color && a.fontSize == b.fontSize &&
         a.bold == b.bold && a.italic == b.italic;
}
bool SameLine(const DrawTextLine& a, const DrawTextLine& b) {
  // The run counts must match before the loop, which indexes both lists with one counter.
  if (!(a.rect == b.rect) || a.baseline != b.baseline || a.splitsWord != b.splitsWord || a.runs.size() != b.runs.size())
    return false;
  for (size_t i = 0; i < a.runs.size(); ++i)
    if (!SameRun(a.runs[i], b.runs[i])) return false;
  return true;
}
}  // namespace

bool SameCommand(const DrawText& a, const DrawText& b) {
  if (!(a.rect == b.rect) || a.rotation != b.rotation || a.alignment != b.alignment || a.font != b.font ||
      a.clip != b.clip || a.lines.size() != b.lines.size())
    return false;
  for (size_t i = 0; i < a.lines.size(); ++i)
    if (!SameLine(a.lines[i], b.lines[i])) return false;
  return true;
}

bool SameFrame(const DrawList& a, const DrawList& b) {
  if (a.screenWidth != b.screenWidth || a.screenHeight != b.screenHeight || !(a.clearColor == b.clearColor) ||
      a.commands.size() != b.commands.size())
    return false;
  for (size_t i = 0; i < a.commands.size(); ++i) {
    const DrawCommand& x = a.commands[i];
    const DrawCommand& y = b.commands[i];
    // Equal kinds let std::get read `y` below without throwing.
    if (x.index() != y.index()) return false;
    // Whatever is not an image is read as text; a further kind of command would need its own
    // branch.
    if (const auto* image = std::get_if<DrawImage>(&x)) {
      if (!SameCommand(*image, std::get<DrawImage>(y))) return false;
    } else if (!SameCommand(std::get<DrawText>(x), std::get<DrawText>(y))) {
      return false;
    }
  }
  return true;
}

}  // namespace Engine::Sdl
