#pragma once
// AudioClip: a sound by resource path ("Audio/Pay" is Audio/Pay.wav, .ogg or
// .mp3 under the data folder) with its length in seconds when known (read
// from a WAV file's header; 0 when unknown). A small shared handle; an empty
// clip is "no sound".
#include <memory>
#include <string>

namespace Engine {

class AudioClip {
 public:
  AudioClip() = default;
  // The clip at `resourcePath`; a missing file gives a clip of unknown length
  // and one warning in the log. The same path gives the same clip.
  static AudioClip Load(const std::string& resourcePath);
  static AudioClip Create(std::string resourcePath, float lengthSeconds = 0);

  explicit operator bool() const { return data_ != nullptr; }
  const std::string& Path() const;
  std::string Name() const;
  float Length() const;  // seconds; 0 when unknown
  // The file found for the clip ("" when none).
  const std::string& File() const;

  friend bool operator==(const AudioClip& a, const AudioClip& b);

 private:
  struct Data {
    std::string path;
    std::string file;
    float length = 0;
  };
  explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

// The length of a PCM WAV file in seconds; nothing when it is not one.
bool ReadWavLength(const std::string& filePath, float& seconds);

}  // namespace Engine
