// Deferred writes of the store: texts made at the latest possible moment.
#include "Engine/Store/Store.h"

namespace Engine {

void Store::Defer(const std::string& key, std::function<std::string()> text) {
  if (!FrameMode()) {
    WriteDeferredBefore(key);
    Set(key, text());
    return;
  }
  for (auto& [waiting, make] : deferred_)
    if (waiting == key) {
      make = std::move(text);
      return;
    }
  deferred_.emplace_back(key, std::move(text));
}

void Store::WriteDeferredNow() {
  // Taken first: a text that writes or reads the store finds nothing waiting.
  auto waiting = std::move(deferred_);
  deferred_.clear();
  for (auto& [key, make] : waiting) Set(key, make());
  // The list's room is kept for the next frame's writes (unless the texts
  // deferred new ones meanwhile).
  waiting.clear();
  if (deferred_.empty()) deferred_.swap(waiting);
}

void Store::WriteDeferredOf(std::string_view key) {
  for (size_t i = 0; i < deferred_.size(); ++i)
    if (deferred_[i].first == key) {
      auto [waiting, make] = std::move(deferred_[i]);
      deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(i));
      Set(waiting, make());
      return;
    }
}

}  // namespace Engine
