#pragma once
// Going to a page by name from a game screen: the page when the scene has
// it, else the message panel saying that the place opens soon (so a button
// never fails while a screen is still being built).
#include <string>

namespace Tolvane {

void GoToPage(const std::string& pageName);
// Opens the message panel with a text (the title: the panel's default).
void ShowMessage(const std::string& content);

}  // namespace Tolvane
