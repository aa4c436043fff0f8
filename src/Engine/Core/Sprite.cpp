/*
 * Turns resource paths into shared sprite handles, reading only a PNG's first bytes for its size.
 * Load answers from a cache keyed by path, or else measures the file with ReadPngSize and builds
 * the sprite through Create. The accessors give defaults for an empty handle.
 */
#include "Engine/Core/Sprite.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "Engine/Core/FileRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"

namespace Engine {
namespace {
struct SpriteCache {
  std::map<std::string, Sprite> byPath;
};
// Runtime::Restart() drops the cache, so paths are measured again; sprites already handed out keep
// their shared data.
SpriteCache& Cache() {
  static Lazy<SpriteCache> cache;
  return cache.Get();
}
const std::string kEmpty;
}  // namespace

bool ReadPngSize(const std::string& filePath, int& width, int& height) {
  std::string why;
  if (!CheckRegularFile(filePath, kPictureFileMax, why)) {
    if (!why.empty()) Log::Warning("Sprite: " + why + ".");
    return false;
  }
  std::ifstream in(filePath, std::ios::binary);
  // 8 bytes of signature, then the first chunk's length (4) and type (4, IHDR), then width and
  // height (4 each). A shorter file fails the read.
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (header[i] != signature[i]) return false;
  if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return false;
  // PNG numbers are big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300.
  auto be32 = [&](int at) {
    return (static_cast<int>(header[at]) << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  width = be32(16);
  height = be32(20);
  return width > 0 && height > 0;
}

Sprite Sprite::Load(const std::string& resourcePath) {
  auto& cache = Cache().byPath;
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  int w = 0, h = 0;
  // A leading slash would make the path join discard the data root, and ".." could climb out of
  // it; such paths are never opened.
  const bool safe =
      !resourcePath.empty() && resourcePath.find("..") == std::string::npos && resourcePath.front() != '/';
  const std::string file = (std::filesystem::path(Resources::DataRoot()) / (resourcePath + ".png")).string();
  if (!safe || !ReadPngSize(file, w, h)) {
    Log::Warning("Sprite not found: " + resourcePath);
    // ReadPngSize may have set one or both before failing.
    w = h = 0;
  }
  Sprite sprite = Create(resourcePath, {static_cast<float>(w), static_cast<float>(h)});
  // Failures are cached too, so a missing picture is looked for and warned about once.
  cache.emplace(resourcePath, sprite);
  return sprite;
}

Sprite Sprite::Create(std::string resourcePath, Vector2 size, float pixelsPerUnit) {
  auto data = std::make_shared<Data>();
  data->path = std::move(resourcePath);
  data->size = size;
  // Zero, negative and NaN values all fail the test and become 100.
  data->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return Sprite(std::move(data));
}

const std::string& Sprite::Path() const { return data_ ? data_->path : kEmpty; }

std::string Sprite::Name() const {
  const std::string& p = Path();
  const size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

Vector2 Sprite::Size() const { return data_ ? data_->size : Vector2{}; }
float Sprite::PixelsPerUnit() const { return data_ ? data_->pixelsPerUnit : 100; }

bool operator==(const Sprite& a, const Sprite& b) {
  if (a.data_ == b.data_) return true;
  if (!a.data_ || !b.data_) return false;
  // PixelsPerUnit is not compared.
  return a.data_->path == b.data_->path && a.data_->size == b.data_->size;
}

}  // namespace Engine
