#pragma once
// Facts about the running program and the device, and the quit request.
#include <boost/describe/enum.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Engine {

// The device language, numbered as the stored language values are
// (English 10, Indonesian 20, Japanese 22, Korean 23, Portuguese 28,
// ChineseSimplified 40, ChineseTraditional 41).
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English = 10,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian = 20,
  Italian,
  Japanese = 22,
  Korean = 23,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese = 28,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};
BOOST_DESCRIBE_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
                    Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
                    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
                    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
                    ChineseSimplified, ChineseTraditional, Unknown)

// The member name of a language value; the empty text for a value without a member.
std::string SystemLanguageName(SystemLanguage language);

enum class Platform { Linux, Windows, MacOS, Android, IOS, Other };

namespace Application {
std::string Version();      // the build's version text, "0.1.0"
std::string ProductName();  // the program's name as the build gives it
std::string FolderName();   // the same in lower case, for folders
Platform RunningPlatform();
bool IsMobile();  // iOS or Android
bool IsDevelopmentBuild();

// From LC_ALL, else LC_MESSAGES, else LANG ("ja_JP.UTF-8" -> Japanese,
// "zh_TW" and "zh_HK" -> ChineseTraditional, other "zh" -> ChineseSimplified,
// "C"/"POSIX" -> English, unset -> Unknown).
SystemLanguage GetSystemLanguage();
SystemLanguage LanguageFromLocale(std::string_view locale);
void OverrideSystemLanguage(std::optional<SystemLanguage> language);  // tests

// Quitting is a request the frame loop honours at the end of the frame.
void Quit();
bool QuitRequested();
void ClearQuitRequest();

// The screen never dims while the game runs; the desktop backend honours it.
void KeepScreenAwake(bool on);
bool KeepsScreenAwake();

// The screen (the window's drawable area) in pixels, as the platform last
// reported it; 1080 x 1920 until one does.
int ScreenWidth();
int ScreenHeight();
void SetScreenSize(int width, int height);  // platforms and tests

// The strips at the screen's top and bottom that a phone's notch and gesture
// bar cover, in pixels. Root canvases fit into the screen less these strips,
// so nothing is drawn or pressed there.
struct SafeInsets {
  int top = 0;
  int bottom = 0;
  friend bool operator==(SafeInsets, SafeInsets) = default;
};
SafeInsets SafeAreaInsets();
void SetSafeAreaInsets(SafeInsets insets);  // platforms and tests
// The screen less the insets, each inset at most a quarter of the screen's
// height, in screen pixels (origin lower-left).
Rect SafeArea();

// Opens a web address in the desktop's browser: only http:// and https://
// addresses without spaces or control characters are accepted; anything else
// is refused with a warning in the log and false. The address is handed to
// `xdg-open` as one argument of a process started without a shell, and
// nothing waits for the browser.
bool OpenURL(std::string_view url);
bool IsAcceptableUrl(std::string_view url);
// Replaces how an accepted address is opened (the headless platform records
// it instead); an empty function restores xdg-open.
void SetUrlOpener(std::function<bool(const std::string&)> opener);

// Whether the application is paused (its window minimised). The frame loop
// sets it from the platform's events and passes each change to the
// components' OnApplicationPause.
bool IsPaused();
void SetPaused(bool paused);
}  // namespace Application

}  // namespace Engine
