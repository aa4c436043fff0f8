// Korean particles chosen by the inserted word's last syllable.
#include <gtest/gtest.h>

#include "Vexlo/Stageworks/Language/KoreanParticles.h"

using namespace Vexlo;

TEST(KoreanParticles, TheInsertedWordChoosesItsParticle) {
  struct Case {
    const char* format;
    Engine::FormatArg arg;
    const char* filled;
  };
  const std::vector<Case> cases = {
      // 을/를 after a final consonant or a vowel, through a closing bracket.
      {"[{0}]을(를) 장착하시겠습니까?", "고철 투구", "[고철 투구]를 장착하시겠습니까?"},
      {"[{0}]을(를) 장착하시겠습니까?", "가죽 갑옷", "[가죽 갑옷]을 장착하시겠습니까?"},
      {"[{0}]을(를) 장착하시겠습니까?", "고철 투구 Lv4", "[고철 투구 Lv4]를 장착하시겠습니까?"},  // 사
      // 이/가 for a Latin name as it is read: Ayla 아일라, Bin 빈, Lil 릴.
      {"{0}이(가) 8의 피해를 입었다", "Ayla", "Ayla가 8의 피해를 입었다"},
      {"{0}이(가) 길을 막아섰다!", "Bin", "Bin이 길을 막아섰다!"},
      {"{0}이(가) 길을 막아섰다!", "늑대", "늑대가 길을 막아섰다!"},
      {"{0}이(가) 길을 막아섰다!", "골렘", "골렘이 길을 막아섰다!"},
      // 은/는 and 과/와.
      {"{0}은(는) 아직 잠겨 있습니다.", "총잡이", "총잡이는 아직 잠겨 있습니다."},
      {"{0}은(는) 아직 잠겨 있습니다.", "검객", "검객은 아직 잠겨 있습니다."},
      {"{0}과(와) 함께", "사냥꾼", "사냥꾼과 함께"},
      {"{0}과(와) 함께", "마법사", "마법사와 함께"},
      // (으)로: ㄹ and vowels take 로, other consonants 으로.
      {"[{0}](으)로 여정을", "총잡이", "[총잡이]로 여정을"},
      {"[{0}](으)로 여정을", "마법사 길", "[마법사 길]로 여정을"},
      {"[{0}](으)로 여정을", "검객", "[검객]으로 여정을"},
      // Numbers end as they are read: 일(ㄹ), 삼(ㅁ), 이, 영(ㅇ), 십(ㅂ).
      {"${0}을(를) 받았습니다.", 1, "$1을 받았습니다."},
      {"${0}을(를) 받았습니다.", 3, "$3을 받았습니다."},
      {"${0}을(를) 받았습니다.", 2, "$2를 받았습니다."},
      {"${0}을(를) 받았습니다.", 10, "$10을 받았습니다."},
      {"{0}(으)로", 7, "7로"},
      {"{0}(으)로", 6, "6으로"},
      // A format item is applied before the sound is told: 5.0 → 영.
      {"{0:0.0}을(를)", 5.0, "5.0을"},
      // Nothing to read at the end: both forms stay.
      {"{0}을(를) 얻었다", "\xE2\x98\x85", "\xE2\x98\x85을(를) 얻었다"},
      // No pair after the placeholder: untouched.
      {"{0}의 피해", "Ayla", "Ayla의 피해"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const std::vector<Engine::FormatArg> args{c.arg};
    EXPECT_EQ(Engine::FormatString(ResolveKoreanParticles(c.format, args), args), c.filled);
  }
}

TEST(KoreanParticles, BracesAndBrokenPlaceholdersAreLeftToTheFormatter) {
  const std::vector<Engine::FormatArg> args{"검객"};
  EXPECT_EQ(ResolveKoreanParticles("{{0}}을(를) {0}을(를)", args), "{{0}}을(를) {0}을");
  EXPECT_EQ(ResolveKoreanParticles("{1}을(를)", args), "{1}을(를)");  // beyond the arguments
  EXPECT_EQ(ResolveKoreanParticles("{0", args), "{0");
}
