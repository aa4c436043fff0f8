#pragma once
// Numbers as the player's language writes them, by ICU's number formats and
// symbols: the decimal and grouping separators ("0,005" and "12.345" in
// Portuguese and Indonesian, "0.005" and "12,345" in English, Chinese,
// Japanese and Korean) and prices in a currency ("US$ 0,99", "$0.99").
// Display only: stored texts and JSON keep the invariant form.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Application.h"
#include "Engine/Core/Format.h"

namespace Engine {

// A number's invariant text (digits, '.', ',' as a group mark, sign,
// exponent, '%') with the language's decimal and grouping separators.
std::string LocalNumberText(std::string_view invariant, SystemLanguage language);

// A whole number with the language's grouping from five digits on
// ("1234", "12,345", "12.345").
std::string LocalInteger(int64_t value, SystemLanguage language);

// An amount of a currency (ISO 4217 code, "USD") as the language writes a price.
std::string LocalPrice(double amount, std::string_view currency, SystemLanguage language);

// The mark between a label and its value: a full-width colon in Chinese and
// Japanese ("技能點：3"), ": " in the other languages.
std::string LabelColon(SystemLanguage language);

// The text of a format argument under a format item in the language: what
// FormatString writes for it, with numbers written the language's way.
std::string LocalArgText(const FormatArg& arg, std::string_view item, SystemLanguage language);

}  // namespace Engine
