/*
 * Sends reads and writes to the installed functions, each tested separately, and falls back to a
 * string shared by the whole process.
 */
#include "Engine/Input/Clipboard.h"

namespace Engine::Clipboard {
namespace {

struct State {
  std::string memory;
  std::function<std::string()> get;
  std::function<void(const std::string&)> set;
};

// Built on first use, so calls during static initialisation work too.
State& S() {
  static State state;
  return state;
}

}  // namespace

std::string Get() { return S().get ? S().get() : S().memory; }

void Set(const std::string& text) {
  if (S().set)
    S().set(text);
  else
    S().memory = text;
}

void SetProvider(std::function<std::string()> get, std::function<void(const std::string&)> set) {
  S().get = std::move(get);
  S().set = std::move(set);
}

}  // namespace Engine::Clipboard
