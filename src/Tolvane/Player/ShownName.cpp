#include "Tolvane/Player/ShownName.h"

#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/UI/TextBoundaries.h"
#include "Engine/UI/Utf8.h"
#include "Tolvane/Player/CharacterName.h"

namespace Tolvane {

std::string ShownName(const std::string& stored) {
  constexpr size_t kMax = static_cast<size_t>(kNameLengthMax);
  // Only the head is walked: a name of megabytes costs no more than a short
  // one. Characters are counted as the rule counts them (grapheme clusters).
  const std::string head = Engine::Utf8::Prefix(stored, (kMax + 1) * kClusterPointsMax);
  const std::vector<size_t> ends = Engine::GraphemeEnds(head);
  bool fits = head.size() == stored.size() && ends.size() <= kMax;
  for (size_t i = 0, start = 0; fits && i < ends.size(); start = ends[i++])
    fits = Engine::Utf8::Length(std::string_view(head).substr(start, ends[i] - start)) <= kClusterPointsMax;
  if (fits) return stored;
  static std::string logged;  // the last name told of, so that each is told once
  if (logged.size() != stored.size() || logged != stored) {
    logged = stored;
    Engine::Log::Warning("The stored character name (" + std::to_string(stored.size()) + " bytes) is longer than the " +
                         std::to_string(kMax) + " characters a name may have; it is shown shortened.");
  }
  return Engine::GraphemePrefix(head, kMax) + "\u2026";
}

}  // namespace Tolvane
