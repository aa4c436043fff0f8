/*
 * Works out how an item's attributes differ from those of the worn item and writes the differences
 * as coloured rich-text lines. The worn values are first summed by attribute, then each line of
 * the item is set against that sum, and attributes found only on the worn item follow as losses.
 * The column puts a heading first, then the item's own lines, and fills whatever room the card
 * leaves with the losses.
 */
#include "Tolvane/Equip/ItemCompare.h"

#include <cmath>
#include <map>

#include "Engine/Core/Format.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxHelper.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {
namespace {

constexpr Engine::Color kUp{0.337f, 0.769f, 0.424f, 1};
constexpr Engine::Color kDown{0.886f, 0.314f, 0.290f, 1};
constexpr Engine::Color kSame{0.6f, 0.6f, 0.6f, 1};

// Rounding comes before the sign is tested, so a float remainder such as 0.00004 counts as 0 and
// shows as unchanged, in grey.
float Rounded(float v) { return std::round(v * 1000.0f) / 1000.0f; }

std::string Coloured(const Engine::Color& c, const std::string& text) {
  return "<color=#" + Vexlo::VxHelper::ToString(c) + ">" + text + "</color>";
}

std::string Line(const AttributeChange& c) {
  const float v = Rounded(c.change);
  const Engine::Color& colour = v > 0 ? kUp : v < 0 ? kDown : kSame;
  if (!c.wornOnly) return Coloured(colour, ItemCompare::ChangeText(v));
  // "▼ Defense -5": the arrow first, as on the other lines.
  const std::string text = ItemCompare::ChangeText(v);
  // Cuts at the first space to put the name between arrow and number. Each form ChangeText returns
  // must therefore contain a space.
  return Coloured(colour, text.substr(0, text.find(' ')) + " " + TableManager::GetItemAttributeName(c.itemAttributeId) +
                              text.substr(text.find(' ')));
}

}  // namespace

std::vector<AttributeChange> ItemCompare::Changes(const ItemSchema& item, const ItemSchema* worn) {
  std::map<int64_t, float> wornValues;
  std::vector<int64_t> wornOrder;
  if (worn)
    for (const ItemAttribute& line : worn->attributeList) {
      // The map sorts by id, so the order in which the worn item lists its attributes is kept
      // apart. Repeated attributes are listed once and their values summed.
      if (!wornValues.count(line.itemAttributeId)) wornOrder.push_back(line.itemAttributeId);
      wornValues[line.itemAttributeId] += line.value;
    }
  std::vector<AttributeChange> out;
  std::map<int64_t, bool> shown;
  for (const ItemAttribute& line : item.attributeList) {
    const auto w = wornValues.find(line.itemAttributeId);
    // An item value of 8 against a worn 5 gives +3; with nothing worn for that attribute the whole
    // 8 is the change.
    out.push_back({line.itemAttributeId, line.value - (w == wornValues.end() ? 0 : w->second), false});
    shown[line.itemAttributeId] = true;
  }
  for (int64_t id : wornOrder)
    if (!shown.count(id)) out.push_back({id, -wornValues[id], true});
  return out;
}

std::string ItemCompare::ChangeText(float change) {
  const float v = Rounded(change);
  if (v > 0) return Engine::Format("\u25B2 +{0}", v);
  // The minus sign is part of the format, so the number itself goes in without one.
  if (v < 0) return Engine::Format("\u25BC -{0}", std::fabs(v));
  return "= 0";
}

std::string ItemCompare::Column(const ItemSchema& item, const ItemSchema* worn) {
  std::vector<std::string> lines;
  lines.push_back(
      Coloured(kSame, Vexlo::VxLanguageManager::GetLanguageText(worn ? "ui_gear_vs_worn" : "ui_gear_vs_none")));
  const auto changes = ItemCompare::Changes(item, worn);
  for (const AttributeChange& c : changes)
    if (!c.wornOnly) lines.push_back(Line(c));
  // The worn-only attributes take the card's grey "+" lines, as many as there are.
  const size_t cardLines = 1 + std::max<size_t>(item.attributeList.size(), ItemSchema::ATTRIBUTE_MAX);
  // With cardLines at 5, a heading and two item lines leave room for two losses; further ones are
  // left out so the column never outgrows the card.
  for (const AttributeChange& c : changes)
    if (c.wornOnly && lines.size() < cardLines) lines.push_back(Line(c));
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

}  // namespace Tolvane
