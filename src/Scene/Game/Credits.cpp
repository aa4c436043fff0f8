#include "Scene/Game/Credits.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Resources/Resources.h"

namespace Tolvane::Game {

std::string PlainFromMarkdown(const std::string& markdown) {
  std::istringstream in(markdown);
  std::string out, line;
  while (std::getline(in, line)) {
    size_t start = 0;
    while (start < line.size() && line[start] == '#') ++start;
    if (start > 0 && start < line.size() && line[start] == ' ') ++start;
    std::string text = line.substr(start);
    if (text.rfind("- ", 0) == 0) text = "• " + text.substr(2);
    std::string plain;
    for (char c : text)
      if (c != '`' && c != '*') plain += c;
    out += plain + "\n";
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::string CreditsText() {
  const std::filesystem::path file = std::filesystem::path(Engine::Resources::DataRoot()) / "CREDITS.md";
  std::ifstream in(file);
  if (!in) return "CREDITS.md not found in " + Engine::Resources::DataRoot();
  std::stringstream text;
  text << in.rdbuf();
  return PlainFromMarkdown(text.str());
}

}  // namespace Tolvane::Game
