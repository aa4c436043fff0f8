#pragma once
// Sprite: a picture by resource path ("Sprites/Item/101" is the file
// Sprites/Item/101.png under the data folder) with its size in pixels. A
// sprite is a small shared handle; an empty Sprite is "no picture".
#include <memory>
#include <string>

#include "Engine/Core/Math.h"

namespace Engine {

class Sprite {
 public:
  Sprite() = default;

  // The picture at `resourcePath`; its size is read from the PNG file's
  // header. A missing or unreadable file gives a sprite of size 0 (drawn as a
  // placeholder) and one warning in the log. The same path gives the same
  // sprite every time.
  static Sprite Load(const std::string& resourcePath);
  // A sprite of a known size, without looking at any file (generated
  // pictures, tests).
  static Sprite Create(std::string resourcePath, Vector2 size, float pixelsPerUnit = 100);

  explicit operator bool() const { return data_ != nullptr; }
  const std::string& Path() const;
  // The last step of the path ("101").
  std::string Name() const;
  Vector2 Size() const;  // pixels
  float PixelsPerUnit() const;

  // The same picture: the same handle, or the same path and size.
  friend bool operator==(const Sprite& a, const Sprite& b);

 private:
  struct Data {
    std::string path;
    Vector2 size;
    float pixelsPerUnit = 100;
  };
  explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

// The width and height of a PNG file from its header; nothing when the file
// is missing or not a PNG.
bool ReadPngSize(const std::string& filePath, int& width, int& height);

// The largest border size a slicing border file may give (in pixels of the
// picture); a larger or non-finite number is refused with the file.
inline constexpr float kBorderSizeMax = 16384;

}  // namespace Engine
