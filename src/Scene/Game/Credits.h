#pragma once
// The credits of the game's data (data/CREDITS.md) as plain text for the
// settings panel: headings and list marks become plain lines, code marks go.
#include <string>

namespace Tolvane::Game {

// The text of the data folder's CREDITS.md; a line saying it is missing when
// the file cannot be read.
std::string CreditsText();
// The plain text of a small Markdown text.
std::string PlainFromMarkdown(const std::string& markdown);

}  // namespace Tolvane::Game
