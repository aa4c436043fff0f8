/*
 * Answers questions about the running program and its device from three sources: build constants,
 * compile-time platform macros and process-wide state. That state sits in two function-local
 * statics, reached through State() and Device(), so setters and getters called from anywhere see
 * the same values. The language comes from an override if one is set, else from the locale
 * variables, which are parsed and looked up in a table indexed by enum value. Web addresses pass a
 * strict check first and then go to a replaceable opener or to a detached xdg-open process.
 */
#include "Engine/Core/Application.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

// ISO 639-1 codes of the languages above, in the same order ("" for none).
constexpr std::array<const char*, 43> kLanguageCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro",
    "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "",   "",   ""};

struct AppState {
  std::optional<SystemLanguage> languageOverride;
  bool quit = false;
  bool awake = false;
};

// Built on the first call, so code running during static initialisation can use it whatever the
// order of the source files.
AppState& State() {
  static AppState state;
  return state;
}

struct DeviceState {
  int screenWidth = 1080;
  int screenHeight = 1920;
  Application::SafeInsets insets;
  bool paused = false;
  std::function<bool(const std::string&)> urlOpener;
};

DeviceState& Device() {
  static DeviceState state;
  return state;
}

// Starts `xdg-open url` detached: the child forks the opener and leaves at
// once, so the opener is adopted by init and nothing is left to reap.
bool RunXdgOpen(const std::string& url) {
  // The parent waits only for the short-lived middle process, so this returns quickly. True means
  // the second fork worked; whether xdg-open was found or opened anything is not reported.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const pid_t opener = fork();
    if (opener == 0) {
      // The opener gets no terminal input and its output is dropped, so a browser's messages do
      // not mix with the program's own.
      const int null = open("/dev/null", O_RDWR);
      if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
      }
      char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
      execvp("xdg-open", argv);
      // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers inherited
      // from the parent, which would otherwise run or be flushed a second time.
      _exit(127);
    }
    _exit(opener < 0 ? 1 : 0);
  }
  int status = 0;
  // A signal can interrupt the wait; without the retry the child would stay unreaped and its
  // status unread.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// Visits each enumerator listed in BOOST_DESCRIBE_ENUM, so a new language must be added to that
// list too or its name comes out empty.
std::string SystemLanguageName(SystemLanguage language) {
  std::string name;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<SystemLanguage>>([&](auto d) {
    if (d.value == language) name = d.name;
  });
  return name;
}

namespace Application {

std::string Version() { return BuildInfo::Version; }
std::string ProductName() { return BuildInfo::ProductName; }
std::string FolderName() {
  std::string name = BuildInfo::ProductName;
  // tolower is undefined for negative values, and a plain char may be negative, hence the cast
  // through unsigned char.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Android is tested before Linux because its compilers define __linux__ as well.
Platform RunningPlatform() {
#if defined(__ANDROID__)
  return Platform::Android;
#elif defined(__APPLE__)
#include <TargetConditionals.h>
#if TARGET_OS_IPHONE
  return Platform::IOS;
#else
  return Platform::MacOS;
#endif
#elif defined(_WIN32)
  return Platform::Windows;
#elif defined(__linux__)
  return Platform::Linux;
#else
  return Platform::Other;
#endif
}

bool IsMobile() {
  const Platform p = RunningPlatform();
  return p == Platform::Android || p == Platform::IOS;
}

bool IsDevelopmentBuild() { return BuildInfo::DevelopmentBuild; }

// Splits the locale into a lower-case language and an upper-case region and drops any encoding or
// modifier. "pt_BR.UTF-8" gives "pt" and "BR"; "pt" stands at index 28 of the table, which is
// Portuguese.
SystemLanguage LanguageFromLocale(std::string_view locale) {
  if (locale.empty()) return SystemLanguage::Unknown;
  if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return SystemLanguage::English;
  std::string lang;
  std::string region;
  size_t i = 0;
  while (i < locale.size() && locale[i] != '_' && locale[i] != '-' && locale[i] != '.' && locale[i] != '@')
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i++])));
  if (i < locale.size() && (locale[i] == '_' || locale[i] == '-')) {
    ++i;
    while (i < locale.size() && locale[i] != '.' && locale[i] != '@')
      region += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i++])));
  }
  // Decided before the table search, where "zh" would match index 6, the plain Chinese value, and
  // lose the script.
  if (lang == "zh") {
    if (region == "TW" || region == "HK" || region == "MO" || region == "HANT")
      return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  // The table holds only "nb" for Norwegian, so its other two codes are mapped here.
  if (lang == "nn" || lang == "no") return SystemLanguage::Norwegian;
  // "iw" and "in" are the former codes of Hebrew and Indonesian, which some systems still report.
  if (lang == "iw") return SystemLanguage::Hebrew;
  if (lang == "in") return SystemLanguage::Indonesian;
  // The index found is cast straight to the enum, so table and enum must keep the same order.
  for (size_t k = 0; k < kLanguageCodes.size(); ++k)
    if (lang == kLanguageCodes[k]) return static_cast<SystemLanguage>(k);
  return SystemLanguage::Unknown;
}

SystemLanguage GetSystemLanguage() {
  if (State().languageOverride) return *State().languageOverride;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset. The first one with text decides, even when its language
    // is Unknown; later ones are not consulted.
    if (v && *v) return LanguageFromLocale(v);
  }
  return SystemLanguage::Unknown;
}

// Passing nullopt removes the override and brings the environment variables back into use.
void OverrideSystemLanguage(std::optional<SystemLanguage> language) { State().languageOverride = language; }

void Quit() { State().quit = true; }
bool QuitRequested() { return State().quit; }
void ClearQuitRequest() { State().quit = false; }

void KeepScreenAwake(bool on) { State().awake = on; }
bool KeepsScreenAwake() { return State().awake; }

int ScreenWidth() { return Device().screenWidth; }
int ScreenHeight() { return Device().screenHeight; }
void SetScreenSize(int width, int height) {
  Device().screenWidth = width;
  Device().screenHeight = height;
}

SafeInsets SafeAreaInsets() { return Device().insets; }
// Negative insets become 0 here; the upper limit is applied in SafeArea(), so it follows later
// changes of the screen size.
void SetSafeAreaInsets(SafeInsets insets) { Device().insets = {std::max(0, insets.top), std::max(0, insets.bottom)}; }

Rect SafeArea() {
  const DeviceState& d = Device();
  // At least half the screen stays usable, whatever a setting asks.
  const int most = std::max(0, d.screenHeight / 4);
  // With a height of 1920 the limit is 480: insets of 600 and 100 become 480 and 100, leaving a
  // rectangle at y 100 that is 1340 high.
  const int top = std::min(d.insets.top, most), bottom = std::min(d.insets.bottom, most);
  return {0, static_cast<float>(bottom), static_cast<float>(d.screenWidth),
          static_cast<float>(d.screenHeight - top - bottom)};
}

bool IsAcceptableUrl(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  if (url.size() > 2048 || !(startsWith("http://") || startsWith("https://"))) return false;
  // Refuses spaces, control characters and DEL; bytes above 0x7f pass, so UTF-8 text is accepted.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

bool OpenURL(std::string_view url) {
  if (!IsAcceptableUrl(url)) {
    // The refused text is cut to 200 bytes and its control characters replaced, so it cannot break
    // the log line or flood the log.
    std::string shown(url.substr(0, 200));
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    Log::Warning("Application::OpenURL() refused a web address that is not http or https: " + shown);
    return false;
  }
  // A string_view need not end in a null character, which execvp's arguments require.
  const std::string address(url);
  if (Device().urlOpener) return Device().urlOpener(address);
  return RunXdgOpen(address);
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) { Device().urlOpener = std::move(opener); }

bool IsPaused() { return Device().paused; }
void SetPaused(bool paused) { Device().paused = paused; }

}  // namespace Application
}  // namespace Engine
