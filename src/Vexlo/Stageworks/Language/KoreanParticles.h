#pragma once
// Korean particles after a placeholder: a text written "{0}을(를)" or
// "[{0}](으)로" names both forms of the particle, and the one the inserted
// word takes replaces the pair when {0} is filled, by the word's last
// syllable: 이/가, 을/를, 은/는, 과/와 by whether it ends in a final consonant,
// (으)로 also by whether that consonant is ㄹ. A word that ends in a digit or a
// Latin letter is read as a Korean reader says it ("4" 사, "L" 엘, "Ayla"
// 아일라). Closing brackets and quotes between the placeholder and the pair
// are looked through. When the last sound cannot be told (a symbol, an
// emoji), both forms stay as written.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Format.h"

namespace Vexlo {

enum class FinalSound { Vowel, Rieul, Consonant, Unknown };

// How the text's last pronounced syllable ends.
FinalSound LastSyllableSound(std::string_view text);

// `format` with every particle pair after a placeholder resolved for the
// placeholder's text under `args`; the rest of the format is left as it is.
std::string ResolveKoreanParticles(std::string_view format, const std::vector<Engine::FormatArg>& args);

}  // namespace Vexlo
