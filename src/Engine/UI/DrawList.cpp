/*
 * Finds recorded commands by object path with a linear scan and flattens a text command into one
 * string.
 */
#include "Engine/UI/DrawList.h"

namespace Engine {

const DrawImage* DrawList::FindImage(const std::string& objectPath) const {
  // The first match in drawing order wins, so of several images with one path the bottommost is
  // returned.
  for (const auto& c : commands)
    if (auto* i = std::get_if<DrawImage>(&c); i && i->object == objectPath) return i;
  return nullptr;
}

const DrawText* DrawList::FindText(const std::string& objectPath) const {
  for (const auto& c : commands)
    if (auto* t = std::get_if<DrawText>(&c); t && t->object == objectPath) return t;
  return nullptr;
}

std::string DrawList::PlainText(const DrawText& text) {
  std::string out;
  for (size_t i = 0; i < text.lines.size(); ++i) {
    if (i) out += '\n';
    for (const auto& run : text.lines[i].runs) out += run.text;
  }
  return out;
}

}  // namespace Engine
