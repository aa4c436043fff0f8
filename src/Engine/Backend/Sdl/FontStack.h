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
// Layout measures with one unhinted instance of each face at a large size
// (advances per unit of font size, independent of the screen), and drawing
// asks for hinted instances at the pixel size it needs.
#include <SDL_ttf.h>

#include <array>
#include <list>
#include <memory>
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

  bool Loaded(Face face) const { return faces_[static_cast<int>(face)].measure != nullptr; }
  bool Provides(int face, char32_t codePoint) const;
  // The family name of the face as the font file tells it ("Noto Sans CJK TC").
  std::string FamilyName(Face face) const;
  // The unhinted instance layout measures with (nothing when not loaded).
  TTF_Font* MeasureFont(int face) const { return face >= 0 && face < kFaceCount ? faces_[face].measure : nullptr; }
  // The collection index the face was found at (0 for the Latin file).
  int FileIndex(Face face) const { return faces_[static_cast<int>(face)].index; }

  // A hinted instance of `face` at `pixelSize` with a TTF_STYLE_* style
  // (bold and italic are drawn by the font engine from the regular face),
  // kept among the most recently used few; nothing when the face is not loaded.
  TTF_Font* RenderFont(int face, int pixelSize, int style = TTF_STYLE_NORMAL);
  size_t RenderFontCount() const { return renderFonts_.size(); }

 private:
  struct FaceSlot {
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

  void OpenFace(Face face, const std::string& file, int index);
  int FindCollectionIndex(const std::string& file, const std::string& family);

  std::array<FaceSlot, kFaceCount> faces_;
  std::unordered_map<RenderKey, RenderEntry, RenderKeyHash> renderFonts_;
  std::list<RenderKey> renderAge_;  // most recent first
};

}  // namespace Engine::Sdl
