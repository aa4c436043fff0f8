#pragma once
// The window's size, remembered between runs in a small settings file beside
// the save (settings.json in the save's folder), not in the save itself: the
// save holds the game's state only, and a window size is the machine's.
#include <string>
#include <vector>

namespace Engine::Sdl {

struct WindowSettings {
  int width = 540;  // window points, portrait by default
  int height = 960;
  bool maximized = false;
  // Why the accelerated renderer is skipped (the OpenGL driver's name, e.g.
  // "llvmpipe"); empty: try it. Written as "softwareRenderer".
  std::string softwareRenderer;
  // A phone's notch and gesture bar simulated on the desktop, in window
  // points: nothing is drawn in these strips. Written as "safeAreaTop" and
  // "safeAreaBottom"; 0..a quarter of the height.
  int safeAreaTop = 0;
  int safeAreaBottom = 0;
  // The OpenGL driver that draws on a graphics card, once asked: later starts
  // open its renderer at once. Written as "openglRenderer".
  std::string openglRenderer;
  // The pictures the last first frame drew (resource paths), decoded ahead at
  // the next start (PictureWarmup). Written as "firstFramePictures".
  std::vector<std::string> firstPictures;
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// settings.json in the folder of the save file.
std::string SettingsFileBeside(const std::string& savePath);
// The defaults when the file is absent; a file that cannot be read as
// settings is logged and the defaults are used. Sizes are kept within
// 200..8192.
WindowSettings LoadWindowSettings(const std::string& file);
// False (and a log line naming the file) when it cannot be written.
bool SaveWindowSettings(const std::string& file, const WindowSettings& settings);

}  // namespace Engine::Sdl
