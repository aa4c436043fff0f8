/*
 * Decides whether a single picture, clip or border file can be used, and says why when it cannot.
 * The public readers choose a format by extension, and the format readers return at the first
 * fault, so a caller gets one reason per file. Text, WAV and OGG page checks work on the whole
 * file held in memory by ReadAll, with offsets tested against its size before bytes are read. PNG
 * decoding and Vorbis decoding are left to ReadPngPixels and libvorbisfile.
 */
#include "App/tolvane-data/AssetFiles.h"

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include "App/tolvane-data/PngPixels.h"
#include "Engine/Core/FileRead.h"
#include "Engine/Core/Sprite.h"

namespace Tolvane::DataCheck {
namespace fs = std::filesystem;
namespace {

// Files that ReadRegularFile refuses under the kDataFileMax limit give false and leave `bytes` as
// it was. Its reason is dropped; callers answer with their own text.
bool ReadAll(const fs::path& file, std::string& bytes) {
  std::string why;
  std::optional<std::string> text = Engine::ReadRegularFile(file.string(), Engine::kDataFileMax, why);
  if (!text) return false;
  bytes = std::move(*text);
  return true;
}

// Reads four bytes, lowest first: 44 AC 00 00 in hex is 44100. The caller must make sure that at +
// 3 is inside the string. The casts through unsigned char matter because a plain char may be
// signed, and a byte such as AC would then spread its sign over the upper bits.
uint32_t Le32(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(s[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}
uint16_t Le16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8);
}

std::string ReadPng(const fs::path& file, PictureSize& size) {
  std::vector<uint8_t> rgba;
  return ReadPngPixels(file, rgba, size.width, size.height);
}

// The number of an SVG root attribute such as width="96" (a unit suffix is allowed).
bool SvgNumber(const std::string& root, const std::string& name, float& value) {
  // The leading space keeps " width=" from matching inside a longer name such as stroke-width.
  const std::string key = " " + name + "=";
  const size_t at = root.find(key);
  if (at == std::string::npos || at + key.size() >= root.size()) return false;
  const char quote = root[at + key.size()];
  if (quote != '"' && quote != '\'') return false;
  std::istringstream in(root.substr(at + key.size() + 1));
  return static_cast<bool>(in >> value) && value > 0;
}

std::string ReadSvg(const fs::path& file, PictureSize& size) {
  std::string text;
  if (!ReadAll(file, text)) return "cannot be opened";
  const size_t open = text.find("<svg");
  const size_t close = open == std::string::npos ? open : text.find('>', open);
  if (open == std::string::npos || close == std::string::npos || text.find("</svg>") == std::string::npos)
    return "not an SVG document (no complete <svg> element)";
  // Only the root tag is searched, so a width on an inner shape is not taken for the size of the
  // document.
  const std::string root = text.substr(open, close - open);
  float w = 0, h = 0;
  if (!SvgNumber(root, "width", w) || !SvgNumber(root, "height", h))
    return "an SVG without a width and height; the game cannot tell its size";
  size.width = static_cast<int>(w);
  size.height = static_cast<int>(h);
  return "";
}

std::string ReadWav(const fs::path& file) {
  std::string b;
  if (!ReadAll(file, b)) return "cannot be opened";
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    return "not a WAV file (no RIFF/WAVE header)";
  bool haveFormat = false;
  size_t at = 12;
  // Each chunk is a four-byte id, a four-byte length and the body. The walk skips chunks it does
  // not know and returns at the first data chunk; fewer than eight bytes left end it.
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    const uint32_t length = Le32(b, at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      // The fields read below reach up to byte 15 of the body, so both the claimed length and the
      // file must cover 16 bytes.
      if (length < 16 || body + 16 > b.size()) return "a WAV file whose format chunk is cut short";
      const uint16_t tag = Le16(b, body), channels = Le16(b, body + 2), bits = Le16(b, body + 14);
      const uint32_t rate = Le32(b, body + 4);
      if (tag != 1 && tag != 3 && tag != 0xFFFE)
        return "a WAV file in format " + std::to_string(tag) + "; the mixer plays PCM or float samples";
      if (channels < 1 || channels > 8 || rate < 8000 || rate > 192000 ||
          (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return "a WAV file with " + std::to_string(channels) + " channels, " + std::to_string(rate) + " Hz, " +
               std::to_string(bits) + " bits; not a sound the mixer plays";
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return "a WAV file whose samples come before their format";
      if (length == 0) return "a WAV file without samples";
      if (body + length > b.size())
        return "a WAV file cut short: its data chunk claims " + std::to_string(length) + " bytes, " +
               std::to_string(b.size() - body) + " are there";
      return "";
    }
    // Chunks are padded to an even length: a body at 44 with 5 bytes puts the next chunk at 44 + 5
    // + 1 = 50.
    at = body + length + (length & 1);
  }
  return haveFormat ? "a WAV file without a data chunk" : "a WAV file without a format chunk";
}

// The OGG pages, walked from the first to the last: every page whole and the
// last one marked as the end of the stream. A file cut short fails here even
// when each of its whole pages decodes.
std::string CheckOggPages(const fs::path& file) {
  std::string b;
  if (!ReadAll(file, b)) return "cannot be opened";
  size_t at = 0;
  bool ended = false;
  while (at < b.size()) {
    // 27 bytes is the fixed part of a page header; the flags at 5 and the segment count at 26 can
    // be read once this holds.
    if (b.size() - at < 27 || b.compare(at, 4, "OggS") != 0)
      return "an OGG file cut short or damaged: no whole page at byte " + std::to_string(at);
    const auto flags = static_cast<unsigned char>(b[at + 5]);
    const size_t segments = static_cast<unsigned char>(b[at + 26]);
    if (b.size() - at < 27 + segments) return "an OGG file cut short in the page at byte " + std::to_string(at);
    size_t body = 0;
    // The segment table lists the body's pieces: three entries of 255, 255 and 10 make 520 bytes,
    // so the page ends at + 27 + 3 + 520.
    for (size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(b[at + 27 + i]);
    const size_t end = at + 27 + segments + body;
    if (end > b.size()) return "an OGG file cut short in the page at byte " + std::to_string(at);
    // Overwritten on each page, so after the loop it tells about the last page only.
    ended = (flags & 0x04) != 0;
    at = end;
  }
  if (!ended) return "an OGG file cut short: its last page does not end the stream";
  return "";
}

std::string ReadOgg(const fs::path& file) {
  OggVorbis_File vf;
  const int opened = ov_fopen(file.c_str(), &vf);
  if (opened != 0)
    return opened == OV_ENOTVORBIS ? "not an OGG Vorbis file"
                                   : "not a readable OGG Vorbis file (error " + std::to_string(opened) + ")";
  // From here on faults are kept in `why` instead of returned, so that ov_clear runs and closes
  // the file.
  std::string why;
  const vorbis_info* info = ov_info(&vf, -1);
  const ogg_int64_t samples = ov_pcm_total(&vf, -1);
  if (!info || info->channels < 1 || info->rate <= 0)
    why = "an OGG Vorbis file without a usable stream";
  else if (samples <= 0)
    why = "an OGG Vorbis file without samples (or cut short)";
  else {
    // Decoded to its end, as the game's mixer will.
    char buffer[16384];
    int section = 0;
    // ov_read gives the bytes decoded, 0 at the end and a negative code on an error; `n` starts at
    // 1 just to enter the loop. The samples are thrown away.
    for (long n = 1; n > 0 && why.empty();) {
      n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
      if (n < 0)
        why = "an OGG Vorbis file that cannot be decoded after " + std::to_string(ov_pcm_tell(&vf)) + " of " +
              std::to_string(samples) + " samples";
    }
  }
  ov_clear(&vf);
  // The page walk runs only when decoding found nothing, so a decoder's reason is not replaced.
  if (why.empty()) why = CheckOggPages(file);
  return why;
}

}  // namespace

std::string ReadPicture(const fs::path& file, PictureSize& size) {
  const std::string ext = file.extension().string();
  if (ext == ".png") return ReadPng(file, size);
  if (ext == ".svg") return ReadSvg(file, size);
  return "not a picture the game reads (.png or .svg)";
}

std::string ReadClip(const fs::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".wav") return ReadWav(file);
  if (ext == ".ogg") return ReadOgg(file);
  return "not a clip this checker reads (.wav or .ogg)";
}

std::string ReadBorder(const fs::path& file, BorderSizes& border) {
  std::string text;
  if (!ReadAll(file, text)) return "cannot be opened";
  std::istringstream in(text);
  BorderSizes b;
  if (!(in >> b.left >> b.bottom >> b.right >> b.top))
    return "does not hold four border sizes (left bottom right top); the game draws the picture unsliced";
  // A fifth value, as in "8 8 8 8 8", is an error rather than ignored.
  std::string rest;
  if (in >> rest) return "holds more than four border sizes (\"" + rest + "\" follows); a slip of the generator?";
  if (b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0)
    return "holds a negative border size; the game draws the picture unsliced";
  for (const float v : {b.left, b.bottom, b.right, b.top})
    if (!std::isfinite(v) || v > Engine::kBorderSizeMax)
      return "holds a border size out of range (above " + std::to_string(static_cast<int>(Engine::kBorderSizeMax)) +
             "); the game draws the picture unsliced";
  // Assigned only after each test has passed, so a failed read leaves the caller's border
  // unchanged.
  border = b;
  return "";
}

}  // namespace Tolvane::DataCheck
