/*
 * Validates a time server address and reads one from the JSON settings file. The reader passes the
 * stored text through the same check, so an address it returns has met every rule there.
 */
#include "App/tolvane/TimeServerSetting.h"

#include <boost/json.hpp>
#include <fstream>
#include <sstream>

#include "Engine/Core/FileRead.h"

namespace Tolvane::GameProgram {

std::string TimeServerProblem(const std::string& url) {
  std::string rest;
  if (url.starts_with("https://"))
    rest = url.substr(8);
  else if (url.starts_with("http://"))
    rest = url.substr(7);
  else
    return "a time server's address starts with http:// or https://";
  if (url.size() > 2048) return "the address is longer than 2048 characters";
  // The cast keeps bytes above 0x7F, as in UTF-8 text, from turning negative where char is signed
  // and being refused as control characters.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return "the address holds a space or a control character";
  // The host ends at the first slash, question mark or hash, so "host:80/x" gives "host:80" with
  // the port kept.
  const std::string host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.empty() || host.find('@') != std::string::npos) return "the address names no host";
  return {};
}

std::optional<std::string> TimeServerFromSettings(const std::string& settingsFile, std::string& problem) {
  std::string why;
  const std::optional<std::string> text = Engine::ReadRegularFile(settingsFile, Engine::kSettingsFileMax, why);
  if (!text) {
    problem = why;  // empty: no settings, the default
    return std::nullopt;
  }
  boost::system::error_code ec;
  const boost::json::value root = boost::json::parse(*text, ec);
  if (ec || !root.is_object()) {
    problem = settingsFile + " is not a settings file";
    return std::nullopt;
  }
  const auto* value = root.as_object().if_contains("timeServer");
  // A missing key is no fault: `problem` stays as the caller left it.
  if (!value) return std::nullopt;
  if (!value->is_string()) {
    problem = settingsFile + ": \"timeServer\" should be an address text";
    return std::nullopt;
  }
  std::string url(value->get_string());
  if (std::string why = TimeServerProblem(url); !why.empty()) {
    problem = settingsFile + ": \"timeServer\" is not used: " + why;
    return std::nullopt;
  }
  return url;
}

}  // namespace Tolvane::GameProgram
