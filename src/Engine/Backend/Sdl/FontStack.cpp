/*
 * Opens the Latin font and, when first needed, the CJK faces, and answers which face holds a
 * character and how wide it is. Each face has one large measuring font whose results are divided
 * by its size, so metrics are fractions of the font size. Fonts for drawing are opened per face,
 * pixel size and style and kept in a bounded cache. All of them are read from file mappings that
 * the stack holds, so the fonts must be closed before the mappings go.
 */
#include "Engine/Backend/Sdl/FontStack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"

namespace Engine::Sdl {
namespace {

constexpr int kMeasureSize = 256;
// Drawing fonts held open at once; the least recently used one makes room.
constexpr size_t kRenderFontLimit = 24;

// Where Noto Sans CJK's collection holds each region's face.
int UsualIndex(Face face) {
  switch (face) {
    case Face::Japanese:
      return 0;
    case Face::Korean:
      return 1;
    case Face::SimplifiedChinese:
      return 2;
    case Face::TraditionalChinese:
      return 3;
    case Face::Latin:
      break;
  }
  return 0;
}

const char* FamilyWanted(Face face) {
  switch (face) {
    case Face::Japanese:
      return "Noto Sans CJK JP";
    case Face::Korean:
      return "Noto Sans CJK KR";
    case Face::SimplifiedChinese:
      return "Noto Sans CJK SC";
    case Face::TraditionalChinese:
      return "Noto Sans CJK TC";
    case Face::Latin:
      break;
  }
  return "";
}

bool IsCjkLanguage(SystemLanguage language) {
  return language == SystemLanguage::Japanese || language == SystemLanguage::Korean ||
         language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional ||
         language == SystemLanguage::Chinese;
}

}  // namespace

// A font file mapped read-only into memory; empty when it cannot be.
struct FontStack::Mapping {
  void* data = nullptr;
  size_t size = 0;
  explicit Mapping(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    // An empty file is left unmapped, since mmap rejects a length of zero.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
      // The mapping outlives its descriptor, which can therefore be closed straight away.
      void* mapped = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (mapped != MAP_FAILED) {
        data = mapped;
        size = static_cast<size_t>(st.st_size);
      }
    }
    ::close(fd);
  }
  ~Mapping() {
    if (data) ::munmap(data, size);
  }
  // A copy would unmap the same memory twice.
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;
};

// One mapping serves every size and face of a file. A failed mapping is remembered as well, and
// such a file is opened by name each time.
TTF_Font* FontStack::Open(const std::string& file, int size, long index) const {
  auto it = mappings_.find(file);
  if (it == mappings_.end()) it = mappings_.emplace(file, std::make_shared<Mapping>(file)).first;
  const Mapping& mapping = *it->second;
  if (!mapping.data) return TTF_OpenFontIndex(file.c_str(), size, index);  // reports why it cannot open
  SDL_RWops* stream = SDL_RWFromConstMem(mapping.data, static_cast<int>(mapping.size));
  // The 1 hands the stream to SDL_ttf, which frees it with the font; the mapped bytes stay with
  // the stack.
  return stream ? TTF_OpenFontIndexRW(stream, 1, size, index) : nullptr;
}

FontStack::FontStack(FontFiles files) : cjkFile_(std::move(files.cjk)) {
  if (TTF_Init() != 0) Log::Error(std::string("Font: SDL_ttf could not start: ") + TTF_GetError());
  // Marked as tried so that Slot never looks for the Latin face in the CJK file.
  faces_[static_cast<int>(Face::Latin)].tried = true;
  OpenFace(Face::Latin, files.latin, 0);
}

FontStack::~FontStack() {
  // Fonts close before SDL_ttf quits, and before the members, mappings included, are destroyed
  // after this body.
  for (auto& [key, entry] : renderFonts_) TTF_CloseFont(entry.font);
  for (auto& slot : faces_)
    if (slot.measure) TTF_CloseFont(slot.measure);
  TTF_Quit();
}

// Opens a CJK face on first request. `tried` is set before the attempt, so a face that fails is
// not opened or logged again. Null means out of range or not available.
const FontStack::FaceSlot* FontStack::Slot(int face) const {
  if (face < 0 || face >= kFaceCount) return nullptr;
  FaceSlot& slot = faces_[face];
  if (!slot.tried) {
    slot.tried = true;
    const Face which = static_cast<Face>(face);
    const int index = CjkIndex(FamilyWanted(which), UsualIndex(which));
    if (index >= 0) OpenFace(which, cjkFile_, index);
  }
  return slot.measure ? &slot : nullptr;
}

// Finds a family's index in the CJK file: -1 when the file cannot be opened, 0 with a warning when
// the family is missing. If Korean is found at its usual index 1, that is returned without a scan;
// the first mismatch scans the whole file, and later calls use the resulting map.
int FontStack::CjkIndex(const std::string& family, int usual) const {
  if (!cjkFamilies_) {
    // The usual place first: a font that holds the face there needs no pass.
    if (TTF_Font* font = Open(cjkFile_, 12, usual)) {
      const char* name = TTF_FontFaceFamilyName(font);
      const bool match = name && family == name;
      TTF_CloseFont(font);
      if (match) return usual;
    }
    // The map exists before the file is opened, so after a failure it stays empty and later calls
    // return -1 at once.
    cjkFamilies_.emplace();
    TTF_Font* first = Open(cjkFile_, 12, 0);
    if (!first) {
      Log::Error(Format("Font: cannot open {0}: {1}", cjkFile_, TTF_GetError()));
      return -1;
    }
    const long count = TTF_FontFaces(first);
    for (long i = 0; i < count; ++i) {
      // Face 0 reuses the font already open, and the loop closes it like the others.
      TTF_Font* font = i == 0 ? first : Open(cjkFile_, 12, i);
      if (!font) continue;
      // emplace keeps the first index when several faces share a family name.
      if (const char* name = TTF_FontFaceFamilyName(font)) cjkFamilies_->emplace(name, static_cast<int>(i));
      TTF_CloseFont(font);
    }
    if (cjkFamilies_->empty()) cjkFamilies_->emplace("", 0);  // opened, but names no family
  }
  if (cjkFamilies_->empty()) return -1;
  if (auto it = cjkFamilies_->find(family); it != cjkFamilies_->end()) return it->second;
  Log::Warning(Format("Font: {0} holds no face \"{1}\"; using its first face", cjkFile_, family));
  return 0;
}

void FontStack::OpenFace(Face face, const std::string& file, int index) const {
  FaceSlot& slot = faces_[static_cast<int>(face)];
  slot.file = file;
  slot.index = index;
  slot.measure = Open(file, kMeasureSize, index);
  if (!slot.measure) {
    Log::Error(Format("Font: cannot open {0} (face {1}): {2}", file, index, TTF_GetError()));
    return;
  }
  // Hinting would snap widths to whole pixels at this size, and they would no longer scale to
  // others.
  TTF_SetFontHinting(slot.measure, TTF_HINTING_NONE);
  const float size = kMeasureSize;
  slot.metrics.ascent = TTF_FontAscent(slot.measure) / size;
  // SDL_ttf gives the descent as a negative number; it is stored positive, so -64 at size 256
  // becomes 0.25.
  slot.metrics.descent = -TTF_FontDescent(slot.measure) / size;
  slot.metrics.lineSkip = TTF_FontLineSkip(slot.measure) / size;
}

Face FontStack::CjkFaceOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Japanese:
      return Face::Japanese;
    case SystemLanguage::Korean:
      return Face::Korean;
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::Chinese:
      return Face::SimplifiedChinese;
    // Languages outside CJK land here too, which makes this their fallback face.
    default:
      return Face::TraditionalChinese;
  }
}

int FontStack::PrimaryFace(SystemLanguage language) const {
  const int cjk = static_cast<int>(CjkFaceOf(language));
  if (IsCjkLanguage(language) && Slot(cjk)) return cjk;
  return static_cast<int>(Face::Latin);
}

bool FontStack::Provides(int face, char32_t codePoint) const {
  const FaceSlot* slot = Slot(face);
  return slot && TTF_GlyphIsProvided32(slot->measure, codePoint) != 0;
}

// Japanese text tries the Japanese face, then Latin; English tries Latin, then Traditional
// Chinese. The second face is not opened until the first lacks a character.
int FontStack::FaceFor(char32_t codePoint, SystemLanguage language) const {
  const int latin = static_cast<int>(Face::Latin);
  const int cjk = static_cast<int>(CjkFaceOf(language));
  const bool cjkFirst = IsCjkLanguage(language);
  const int first = cjkFirst ? cjk : latin;
  const int second = cjkFirst ? latin : cjk;
  if (Provides(first, codePoint)) return first;
  if (Provides(second, codePoint)) return second;
  return kNoFace;
}

float FontStack::Advance(int face, char32_t codePoint) const {
  const FaceSlot* held = Slot(face);
  if (!held) return 0;
  const FaceSlot& slot = *held;
  auto it = slot.advances.find(codePoint);
  if (it != slot.advances.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  float value = 0;
  if (TTF_GlyphMetrics32(slot.measure, codePoint, &minx, &maxx, &miny, &maxy, &advance) == 0)
    value = advance / static_cast<float>(kMeasureSize);
  // A failed lookup is cached as 0, so the glyph is not asked for again. An advance of 128 at size
  // 256 is stored as 0.5.
  slot.advances.emplace(codePoint, value);
  return value;
}

float FontStack::Kerning(int face, char32_t left, char32_t right) const {
  const FaceSlot* slot = Slot(face);
  if (!slot) return 0;
  return TTF_GetFontKerningSizeGlyphs32(slot->measure, left, right) / static_cast<float>(kMeasureSize);
}

FaceMetrics FontStack::Metrics(int face) const {
  const FaceSlot* slot = Slot(face);
  return slot ? slot->metrics : FaceMetrics{};
}

std::string FontStack::FamilyName(Face face) const {
  const FaceSlot* slot = Slot(static_cast<int>(face));
  if (!slot) return {};
  const char* name = TTF_FontFaceFamilyName(slot->measure);
  return name ? name : "";
}

// The returned font belongs to the stack and may be closed by a later call that opens another, so
// callers must not close it or keep it.
TTF_Font* FontStack::RenderFont(int face, int pixelSize, int style) {
  if (!Slot(face) || pixelSize <= 0) return nullptr;
  const RenderKey key{face, pixelSize, style};
  auto it = renderFonts_.find(key);
  if (it != renderFonts_.end()) {
    // splice moves the list node to the front without invalidating the iterator stored in the
    // entry.
    renderAge_.splice(renderAge_.begin(), renderAge_, it->second.age);
    return it->second.font;
  }
  const FaceSlot& slot = faces_[face];
  TTF_Font* font = Open(slot.file, pixelSize, slot.index);
  if (!font) {
    Log::Error(Format("Font: cannot open {0} at {1} px: {2}", slot.file, pixelSize, TTF_GetError()));
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontStyle(font, style);
  if (renderFonts_.size() >= kRenderFontLimit) {
    // Copied, because pop_back destroys the list's own key while it is still needed to find the
    // font.
    const RenderKey oldest = renderAge_.back();
    renderAge_.pop_back();
    TTF_CloseFont(renderFonts_.at(oldest).font);
    renderFonts_.erase(oldest);
  }
  renderAge_.push_front(key);
  // The key was just pushed to the front, so begin() is this entry's place in the age list.
  renderFonts_.emplace(key, RenderEntry{font, renderAge_.begin()});
  return font;
}

}  // namespace Engine::Sdl
