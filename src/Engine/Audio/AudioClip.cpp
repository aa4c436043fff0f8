/*
 * Turns resource paths into shared clip handles and works out their playing length. Load asks the
 * cache first; on a miss it searches the data folder for a file, checks it, reads a WAV length and
 * stores the handle, found or not. Create builds a handle without touching the cache or the disk.
 * The accessors read through the shared data and give empty or zero values for an empty clip.
 */
#include "Engine/Audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "Engine/Core/FileRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"

namespace Engine {
namespace {
struct ClipCache {
  std::map<std::string, AudioClip> byPath;
};
ClipCache& Cache() {
  static Lazy<ClipCache> cache;
  return cache.Get();
}
const std::string kEmpty;

// Reads little-endian bytes, as RIFF stores its sizes. The top byte is widened to unsigned first,
// because shifting it as an int could reach the sign bit.
uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
}  // namespace

// Walks the chunks until "data", giving up after 64. `seconds` is written only on success, so a
// caller's default survives a failure.
bool ReadWavLength(const std::string& filePath, float& seconds) {
  std::ifstream in(filePath, std::ios::binary);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12)) return false;
  if (std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE")
    return false;
  uint32_t byteRate = 0;
  for (int chunks = 0; chunks < 64; ++chunks) {
    unsigned char header[8];
    if (!in.read(reinterpret_cast<char*>(header), 8)) return false;
    const std::string id(reinterpret_cast<char*>(header), 4);
    const uint32_t size = Le32(header + 4);
    if (id == "fmt ") {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return false;
      byteRate = Le32(fmt + 8);
      // Skips the rest of the format chunk plus the pad byte that follows an odd size: a size of
      // 18 skips 2 bytes.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (id == "data") {
      if (byteRate == 0) return false;
      // For example, 352800 data bytes at 176400 bytes per second last 2 seconds.
      seconds = static_cast<float>(size) / static_cast<float>(byteRate);
      return true;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return false;
}

AudioClip AudioClip::Load(const std::string& resourcePath) {
  auto& cache = Cache().byPath;
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  auto data = std::make_shared<Data>();
  data->path = resourcePath;
  // A path refused here is never looked up and ends in the not-found warning. An absolute path
  // would otherwise replace the data root when joined to it.
  const bool safe =
      !resourcePath.empty() && resourcePath.find("..") == std::string::npos && resourcePath.front() != '/';
  std::error_code ec;
  if (safe)
    for (const char* ext : {".wav", ".ogg", ".mp3"}) {
      const std::string file = (std::filesystem::path(Resources::DataRoot()) / (resourcePath + ext)).string();
      if (std::filesystem::is_regular_file(file, ec)) {
        data->file = file;
        break;
      }
    }
  if (std::string why; !data->file.empty() && !CheckRegularFile(data->file, kClipFileMax, why)) {
    Log::Warning("Audio clip cannot be used: " + why + "; it plays silently.");
    data->file.clear();
  } else if (data->file.empty()) {
    Log::Warning("Audio clip not found: " + resourcePath);
  }
  if (!data->file.empty()) ReadWavLength(data->file, data->length);
  AudioClip clip(std::move(data));
  // Failures are cached too, so a file added later is not noticed under the same path.
  cache.emplace(resourcePath, clip);
  return clip;
}

AudioClip AudioClip::Create(std::string resourcePath, float lengthSeconds) {
  auto data = std::make_shared<Data>();
  data->path = std::move(resourcePath);
  data->length = lengthSeconds > 0 ? lengthSeconds : 0;
  return AudioClip(std::move(data));
}

const std::string& AudioClip::Path() const { return data_ ? data_->path : kEmpty; }
const std::string& AudioClip::File() const { return data_ ? data_->file : kEmpty; }
float AudioClip::Length() const { return data_ ? data_->length : 0; }

std::string AudioClip::Name() const {
  const std::string& p = Path();
  const size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

// Two empty clips are equal, an empty and a filled one are not. File and length are not compared.
bool operator==(const AudioClip& a, const AudioClip& b) {
  if (a.data_ == b.data_) return true;
  return a.data_ && b.data_ && a.data_->path == b.data_->path;
}

}  // namespace Engine
