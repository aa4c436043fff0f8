#include "Scene/Game/Credits.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "Engine/Resources/Resources.h"

namespace Tolvane::Game {

namespace {
// Without code marks and bold marks ("**"); single stars (globs) stay.
std::string WithoutMarks(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '`') continue;
    if (text.compare(i, 2, "**") == 0 && !(i > 0 && text[i - 1] == '/')) {
      ++i;
      continue;
    }
    plain += text[i];
  }
  return plain;
}
}  // namespace

// Headings lose their marks, list items start with a bullet, and the lines a
// paragraph or an item was wrapped into are joined again, so the panel wraps
// them to its own width.
std::string PlainFromMarkdown(const std::string& markdown) {
  std::istringstream in(markdown);
  std::vector<std::string> blocks;
  bool open = false;  // the last block takes continuation lines
  for (std::string line; std::getline(in, line);) {
    size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
      if (!blocks.empty() && !blocks.back().empty()) blocks.emplace_back();
      open = false;
      continue;
    }
    std::string text = line.substr(first);
    if (text[0] == '#') {
      size_t start = text.find_first_not_of('#');
      blocks.push_back(
          WithoutMarks(text.substr(start == std::string::npos ? text.size() : start + (text[start] == ' '))));
      open = false;
    } else if (text.rfind("- ", 0) == 0) {
      blocks.push_back("• " + WithoutMarks(text.substr(2)));
      open = true;
    } else if (open && !blocks.empty()) {
      blocks.back() += " " + WithoutMarks(text);
    } else {
      blocks.push_back(WithoutMarks(text));
      open = true;
    }
  }
  std::string out;
  for (const std::string& b : blocks) out += b + "\n";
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
