/*
 * Reads and writes the window's settings as one JSON object in settings.json. Loading starts from
 * the defaults and replaces only values of the right type, brought into range, so a damaged file
 * still yields usable settings. Saving lays its own keys over what the file already holds and
 * replaces the file through a temporary one. Both directions share the size limits and the check
 * on picture paths.
 */
#include "Engine/Backend/Sdl/WindowSettings.h"

#include <algorithm>
#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Core/FileRead.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"

namespace Engine::Sdl {
namespace fs = std::filesystem;
namespace {
constexpr int kSmallest = 200, kLargest = 8192;
constexpr const char* kSoftwareRenderer = "softwareRenderer";
constexpr const char* kOpenglRenderer = "openglRenderer";
constexpr const char* kFirstPictures = "firstFramePictures";
constexpr size_t kFirstPicturesMost = 32;
// A resource path inside the data folder, as the sprite cache takes it.
bool ResourcePath(std::string_view path) {
  // Two dots are refused anywhere, even inside a name such as "a..b".
  return !path.empty() && path.size() <= 256 && path.front() != '/' && path.find("..") == std::string_view::npos;
}
int Clamp(int v) { return std::clamp(v, kSmallest, kLargest); }
}  // namespace

std::string SettingsFileBeside(const std::string& savePath) {
  // "saves/slot.dat" gives "saves/settings.json"; a bare file name gives "settings.json".
  return (fs::path(savePath).parent_path() / "settings.json").string();
}

WindowSettings LoadWindowSettings(const std::string& file) {
  WindowSettings settings;
  std::string why;
  const std::optional<std::string> text = ReadRegularFile(file, kSettingsFileMax, why);
  if (!text) {
    // An empty reason means there is nothing to report, and the defaults are taken silently.
    if (!why.empty()) Log::Warning("Settings: " + why + "; the window takes its default size");
    return settings;
  }
  boost::system::error_code ec;
  const boost::json::value root = boost::json::parse(*text, ec);
  if (ec || !root.is_object()) {
    Log::Warning(Format("Settings: {0} is not a settings file ({1}); the window takes its default size", file,
                        ec ? ec.message() : std::string("not an object")));
    return settings;
  }
  const auto& o = root.as_object();
  // Clamps in 64 bits before narrowing, so 5000000000 becomes 8192 instead of wrapping. A fraction
  // or a string gives the fallback.
  auto number = [&](const char* name, int fallback) {
    const auto* v = o.if_contains(name);
    return v && v->is_int64() ? static_cast<int>(std::clamp<int64_t>(v->as_int64(), 0, kLargest)) : fallback;
  };
  // A stored -5 comes out of number as 0 and is raised here to 200.
  settings.width = Clamp(number("windowWidth", settings.width));
  settings.height = Clamp(number("windowHeight", settings.height));
  if (const auto* m = o.if_contains("maximized"); m && m->is_bool()) settings.maximized = m->as_bool();
  // Needs the final height from above: at 800, each safe area is at most 200.
  settings.safeAreaTop = std::clamp(number("safeAreaTop", 0), 0, settings.height / 4);
  settings.safeAreaBottom = std::clamp(number("safeAreaBottom", 0), 0, settings.height / 4);
  if (const auto* r = o.if_contains(kSoftwareRenderer); r && r->is_string() && !r->as_string().empty())
    settings.softwareRenderer = std::string(r->as_string());
  if (const auto* r = o.if_contains(kOpenglRenderer); r && r->is_string() && !r->as_string().empty())
    settings.openglRenderer = std::string(r->as_string());
  // Unusable entries are skipped without counting towards the limit; the others keep their order.
  if (const auto* list = o.if_contains(kFirstPictures); list && list->is_array())
    for (const auto& v : list->as_array())
      if (v.is_string() && ResourcePath(v.as_string()) && settings.firstPictures.size() < kFirstPicturesMost)
        settings.firstPictures.emplace_back(v.as_string());
  return settings;
}

bool SaveWindowSettings(const std::string& file, const WindowSettings& settings) {
  boost::json::object o;
  // Keeps what other parts of the program may have written to the same file.
  {
    std::string why;
    // A file that cannot be read or parsed is no obstacle: saving then starts from an empty
    // object.
    if (const std::optional<std::string> text = ReadRegularFile(file, kSettingsFileMax, why)) {
      boost::system::error_code ec;
      boost::json::value old = boost::json::parse(*text, ec);
      if (!ec && old.is_object()) o = old.as_object();
    }
  }
  o["windowWidth"] = Clamp(settings.width);
  o["windowHeight"] = Clamp(settings.height);
  o["maximized"] = settings.maximized;
  // Zero is the default, so the key is removed; otherwise the old value merged in above would
  // survive.
  for (auto [name, value] :
       {std::pair{"safeAreaTop", settings.safeAreaTop}, {"safeAreaBottom", settings.safeAreaBottom}})
    if (value > 0)
      o[name] = value;
    else
      o.erase(name);
  if (settings.softwareRenderer.empty())
    o.erase(kSoftwareRenderer);
  else
    o[kSoftwareRenderer] = settings.softwareRenderer;
  if (settings.openglRenderer.empty())
    o.erase(kOpenglRenderer);
  else
    o[kOpenglRenderer] = settings.openglRenderer;
  boost::json::array pictures;
  for (const std::string& path : settings.firstPictures)
    if (ResourcePath(path) && pictures.size() < kFirstPicturesMost) pictures.emplace_back(path);
  if (pictures.empty())
    o.erase(kFirstPictures);
  else
    o[kFirstPictures] = std::move(pictures);
  std::error_code ec;
  const fs::path path(file);
  // A failure here is not checked, because opening the temporary file then fails and is reported.
  if (!path.parent_path().empty()) fs::create_directories(path.parent_path(), ec);
  // In the same folder as the target, so the rename stays within one file system.
  const fs::path temporary = path.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << boost::json::serialize(o) << '\n';
    // Also catches a failed open or an earlier failed write. The previous settings file is
    // untouched at this point, and the block's end closes the stream before the rename.
    if (!out.flush()) {
      Log::Warning(Format("Settings: cannot write {0}", file));
      return false;
    }
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    Log::Warning(Format("Settings: cannot write {0}: {1}", file, ec.message()));
    // Comes after the log line because it overwrites ec.
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace Engine::Sdl
