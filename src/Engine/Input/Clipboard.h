#pragma once
// The system clipboard's text. A window backend installs the platform's
// clipboard; without one (tests, headless tools) a clipboard kept in memory
// for the run serves.
#include <functional>
#include <string>

namespace Engine::Clipboard {

std::string Get();
void Set(const std::string& text);
// Installs the platform's clipboard; empty functions go back to the one in memory.
void SetProvider(std::function<std::string()> get, std::function<void(const std::string&)> set);

}  // namespace Engine::Clipboard
