#include "Tolvane/Player/ShownName.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Utf8.h"
#include "Tolvane/Player/CharacterName.h"

namespace Tolvane {

std::string ShownName(const std::string& stored) {
  constexpr size_t kMax = static_cast<size_t>(kNameLengthMax);
  // Only the head is walked: a name of megabytes costs no more than a short one.
  std::string head = Engine::Utf8::Prefix(stored, kMax + 1);
  if (head.size() == stored.size() && Engine::Utf8::Length(head) <= kMax) return stored;
  static std::string logged;  // the last name told of, so that each is told once
  if (logged.size() != stored.size() || logged != stored) {
    logged = stored;
    Engine::Log::Warning("The stored character name (" + std::to_string(stored.size()) + " bytes) is longer than the " +
                         std::to_string(kMax) + " characters a name may have; it is shown shortened.");
  }
  return Engine::Utf8::Prefix(stored, kMax) + "\u2026";
}

}  // namespace Tolvane
