#pragma once
// The address of the time server, a setting a person can change: the
// --time-server URL option, else "timeServer" in the settings file beside the
// save, else the built-in default. Only http:// and https:// addresses with a
// host are taken.
#include <optional>
#include <string>

namespace Tolvane::GameProgram {

// Empty when `url` can be a time server's address, else why not.
std::string TimeServerProblem(const std::string& url);

// The address in the settings file, when it names one; a problem with it
// (the file unreadable, the address not taken) goes into `problem`.
std::optional<std::string> TimeServerFromSettings(const std::string& settingsFile, std::string& problem);

}  // namespace Tolvane::GameProgram
