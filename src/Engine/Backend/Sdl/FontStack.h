#pragma once
// The one font stack every text is drawn with: DejaVu Sans for Latin scripts
// and Noto Sans CJK for Chinese, Japanese and Korean, whose collection file
// holds one face per region; the face follows the language so that a shared
// ideograph takes the shape its readers expect (TC, SC, JP, KR forms).
//
// In a CJK language the CJK face comes first (its Latin letters are drawn to
// match its ideographs) and DejaVu fills in; in every other language DejaVu
// comes first and the CJK face of ChineseTraditional fills in. A code point
// neither provides has no face and is left out rather than drawn as a box.
//
// The Latin face opens at once; the CJK faces open when first needed (a text
// of a CJK language, or a character DejaVu lacks): each at the place the
// collection usually holds it, else found by one pass over the collection.
// Every font file is mapped into memory once and each instance is made from
// that mapping, so the font engine reads no file after the first open.
//
// Layout measures with one unhinted instance of each face at a large size
// (advances per unit of font size, independent of the screen), and drawing
// asks for hinted instances at the pixel size it needs.
#include <SDL_ttf.h>

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "Engine/Backend/Sdl/GlyphSource.h"

namespace Engine::Sdl {

struct FontFiles {
  std::string latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
};

enum class Face : int { Latin = 0, Japanese, Korean, SimplifiedChinese, TraditionalChinese };
constexpr int kFaceCount = 5;

class FontStack final : public GlyphSource {
 public:
  // A font file that cannot be opened is logged with its path; the faces it
  // held then provide nothing.
  explicit FontStack(FontFiles files = {});
  ~FontStack() override;
  FontStack(const FontStack&) = delete;
  FontStack& operator=(const FontStack&) = delete;

  // The CJK face of a language (ChineseTraditional's for the other languages).
  static Face CjkFaceOf(SystemLanguage language);

  int PrimaryFace(SystemLanguage language) const override;
  int FaceFor(char32_t codePoint, SystemLanguage language) const override;
  float Advance(int face, char32_t codePoint) const override;
  float Kerning(int face, char32_t left, char32_t right) const override;
  FaceMetrics Metrics(int face) const override;

  // Whether the face is open (opening it now if it was not yet needed).
  bool Loaded(Face face) const { return Slot(static_cast<int>(face)) != nullptr; }
  // Whether the face has been opened so far, without opening it.
  bool Opened(Face face) const { return faces_[static_cast<int>(face)].measure != nullptr; }
  bool Provides(int face, char32_t codePoint) const;
  // The family name of the face as the font file tells it ("Noto Sans CJK TC").
  std::string FamilyName(Face face) const;
  // The unhinted instance layout measures with (nothing when not loaded).
  TTF_Font* MeasureFont(int face) const {
    const FaceSlot* slot = Slot(face);
    return slot ? slot->measure : nullptr;
  }
  // The collection index the face was found at (0 for the Latin file).
  int FileIndex(Face face) const {
    (void)Slot(static_cast<int>(face));
    return faces_[static_cast<int>(face)].index;
  }

  // A hinted instance of `face` at `pixelSize` with a TTF_STYLE_* style
  // (bold and italic are drawn by the font engine from the regular face),
  // kept among the most recently used few; nothing when the face is not loaded.
  TTF_Font* RenderFont(int face, int pixelSize, int style = TTF_STYLE_NORMAL);
  size_t RenderFontCount() const { return renderFonts_.size(); }

 private:
  struct FaceSlot {
    bool tried = false;  // opening was attempted
    std::string file;
    int index = 0;
    TTF_Font* measure = nullptr;  // unhinted, kMeasureSize pixels
    FaceMetrics metrics;
    mutable std::unordered_map<char32_t, float> advances;
  };
  struct RenderKey {
    int face;
    int size;
    int style;
    friend bool operator==(RenderKey, RenderKey) = default;
  };
  struct RenderKeyHash {
    size_t operator()(RenderKey k) const {
      return std::hash<long long>()((long long)k.face << 40 ^ (long long)k.style << 32 ^ k.size);
    }
  };
  struct RenderEntry {
    TTF_Font* font;
    std::list<RenderKey>::iterator age;
  };

  // The open face, opening it on first need; nothing when it cannot open.
  const FaceSlot* Slot(int face) const;
  void OpenFace(Face face, const std::string& file, int index) const;
  // The index of `family` in the CJK collection, `usual` tried first; -1 when
  // the file cannot open.
  int CjkIndex(const std::string& family, int usual) const;
  // An instance of face `index` of `file` at `size` pixels, made from the
  // file's mapping; nothing when it cannot be opened (TTF_GetError says why).
  TTF_Font* Open(const std::string& file, int size, long index) const;

  struct Mapping;
  mutable std::unordered_map<std::string, std::shared_ptr<Mapping>> mappings_;
  std::string cjkFile_;
  mutable std::optional<std::unordered_map<std::string, int>> cjkFamilies_;  // family -> index, first found
  mutable std::array<FaceSlot, kFaceCount> faces_;
  std::unordered_map<RenderKey, RenderEntry, RenderKeyHash> renderFonts_;
  std::list<RenderKey> renderAge_;  // most recent first
};

}  // namespace Engine::Sdl
