/*
 * Writes numbers, prices and label marks for a language, in two ways. Plain integers and prices
 * are formatted by ICU from the value itself, while other numbers are first written in the
 * invariant form and then have their separators exchanged. When ICU reports an error, each route
 * falls back to a readable plain form instead of failing.
 */
#include "Engine/UI/NumberFormats.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <map>
#include <variant>

namespace Engine {

namespace {

// A language without a case of its own gets the English conventions.
const char* NumberLocale(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::ChineseSimplified:
      return "zh_CN";
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Chinese:
      return "zh_TW";
    case SystemLanguage::Japanese:
      return "ja_JP";
    case SystemLanguage::Korean:
      return "ko_KR";
    case SystemLanguage::Portuguese:
      return "pt_BR";
    case SystemLanguage::Indonesian:
      return "id_ID";
    default:
      return "en_US";
  }
}

std::string Utf8Of(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// The defaults are the invariant separators, which also serve when ICU cannot load the symbols.
struct Separators {
  std::string decimal = ".", group = ",";
};

// Looks the symbols up once per language and thread. The returned reference stays good when other
// languages are added later, because std::map does not move its elements.
const Separators& SeparatorsOf(SystemLanguage language) {
  thread_local std::map<SystemLanguage, Separators> known;
  auto it = known.find(language);
  if (it != known.end()) return it->second;
  Separators s;
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(icu::Locale::createFromName(NumberLocale(language)), status);
  if (U_SUCCESS(status)) {
    s.decimal = Utf8Of(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    s.group = Utf8Of(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
  }
  return known.emplace(language, std::move(s)).first->second;
}

}  // namespace

std::string LocalNumberText(std::string_view invariant, SystemLanguage language) {
  const Separators& s = SeparatorsOf(language);
  if (s.decimal == "." && s.group == ",") return std::string(invariant);
  std::string out;
  // Both marks are exchanged in a single pass: "1,234.5" becomes "1.234,5". Replacing one kind
  // after the other would turn the freshly written marks over again.
  for (const char c : invariant) {
    if (c == '.')
      out += s.decimal;
    else if (c == ',')
      out += s.group;
    else
      out += c;
  }
  return out;
}

std::string LocalInteger(int64_t value, SystemLanguage language) {
  UErrorCode status = U_ZERO_ERROR;
  // MIN2 asks for at least two digits before the first group mark, so 1234 stays "1234" and 12345
  // is grouped.
  const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(NumberLocale(language))
                                      .grouping(UNUM_GROUPING_MIN2)
                                      .formatInt(value, status)
                                      .toString(status);
  if (U_FAILURE(status)) return std::to_string(value);
  return Utf8Of(text);
}

std::string LocalPrice(double amount, std::string_view currency, SystemLanguage language) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::CurrencyUnit unit(icu::StringPiece(currency.data(), static_cast<int32_t>(currency.size())), status);
  // An ill-formed currency code is written as it came, before the amount: "USD" and 0.99 would
  // give "USD 0,99" in Portuguese.
  if (U_FAILURE(status)) return std::string(currency) + " " + LocalNumberText(Format("{0:0.00}", amount), language);
  // No precision is set, so ICU uses the currency's own number of decimals: two for USD, none for
  // JPY.
  const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(NumberLocale(language))
                                      .unit(unit)
                                      .formatDouble(amount, status)
                                      .toString(status);
  if (U_FAILURE(status)) return std::string(currency) + " " + LocalNumberText(Format("{0:0.00}", amount), language);
  // ICU puts a no-break space between "US$" and the amount where the
  // language does: kept, so that a price never wraps apart.
  return Utf8Of(text);
}

std::string LabelColon(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Chinese:
    case SystemLanguage::Japanese:
      // The full-width colon brings its own spacing, so no space follows it.
      return "\uFF1A";
    default:
      return ": ";
  }
}

std::string LocalArgText(const FormatArg& arg, std::string_view item, SystemLanguage language) {
  const FormatArg::Value& v = arg.Get();
  // Text is returned before any exchange of separators, so a string argument such as "1.5" keeps
  // its point in every language.
  if (std::holds_alternative<std::string>(v) || std::holds_alternative<bool>(v)) return arg.Text(item);
  // Only integers without a format item get the grouping of LocalInteger. An unsigned value above
  // INT64_MAX does not fit its signed parameter and falls through to the invariant text below.
  if (item.empty()) {
    if (const auto* i = std::get_if<int64_t>(&v)) return LocalInteger(*i, language);
    if (const auto* u = std::get_if<uint64_t>(&v); u && *u <= static_cast<uint64_t>(INT64_MAX))
      return LocalInteger(static_cast<int64_t>(*u), language);
  }
  return LocalNumberText(arg.Text(item), language);
}

}  // namespace Engine
