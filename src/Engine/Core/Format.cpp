/*
 * Turns values into text and fills the numbered placeholders of a format. FormatString scans the
 * format once from left to right, copies plain characters and asks either the caller's callback or
 * FormatArg::Text for the text of a placeholder. A non-empty item reaches StandardOrCustom, which
 * reads it as a letter with an optional precision or else hands it to CustomPattern. Two writers
 * are shared below that: GeneralText counts significant digits, FixedText counts decimals. No
 * state is kept between calls, and a FormatError leaves no partial result.
 */
#include "Engine/Core/Format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Engine/Core/Error.h"

// Sections: general number text, standard format items, custom patterns,
// the composite parser.

namespace Engine {
namespace {

// ---- general number text ---------------------------------------------------

// "G" text with `precision` significant digits: fixed notation unless the
// exponent is -5 or below, or at least the precision, trailing zeros dropped.
std::string GeneralText(double value, int precision) {
  // NaN and the infinities must leave first, because printf's text for them has no exponent to
  // parse below.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return (std::signbit(value) ? "-0" : "0");
  char buf[64];
  // printf does the rounding, so the exponent read below already includes a carry: 999999.96 at
  // precision 7 becomes 1.000000e+06 and ends as 1000000.
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
  // buf: [-]d.ddddde[+-]xx
  std::string s(buf);
  const auto epos = s.find('e');
  const int exponent = std::atoi(s.c_str() + epos + 1);
  std::string mantissa = s.substr(0, epos);
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  // 1234567890 at precision 7 has exponent 9, so it is written 1.234568E+09. The exponent has at
  // least two digits.
  if (exponent <= -5 || exponent >= precision) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + e;
  }
  // The value is digits[0].digits[1..] times ten to the exponent. For 0.05 the exponent is -2,
  // which puts one zero between the point and the 5.
  if (exponent < 0) {
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<int>(digits.size()) <= exponent + 1) {
    // Zeros dropped from the digits come back when they stand before the point: 1200 has digits 12
    // and exponent 3, so two zeros are added.
    out += digits + std::string(static_cast<size_t>(exponent + 1 - static_cast<int>(digits.size())), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
  }
  return out;
}

bool IsInteger(const FormatArg::Value& v) {
  return std::holds_alternative<int64_t>(v) || std::holds_alternative<uint64_t>(v);
}

// A bool or a string gives 0. Integers beyond 2^53 can lose their low digits here, which is why D
// and X work on the integer itself.
double AsDouble(const FormatArg::Value& v) {
  if (auto p = std::get_if<int64_t>(&v)) return static_cast<double>(*p);
  if (auto p = std::get_if<uint64_t>(&v)) return static_cast<double>(*p);
  if (auto p = std::get_if<float>(&v)) return *p;
  if (auto p = std::get_if<double>(&v)) return *p;
  return 0;
}

// Takes bare digits without a sign. A comma follows a digit when the number of digits left is a
// multiple of three: in 1234567 that is after the 1 (6 left) and after the 4 (3 left).
std::string GroupThousands(const std::string& integerDigits) {
  std::string out;
  const size_t n = integerDigits.size();
  for (size_t i = 0; i < n; ++i) {
    out += integerDigits[i];
    const size_t left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

// Fixed notation with `decimals` digits after the point, rounding half away from zero.
std::string FixedText(double value, int decimals, bool group) {
  const bool negative = value < 0;
  const double scale = std::pow(10.0, decimals);
  // Rounding happens on the magnitude before printing, since printf alone would turn 2.5 with no
  // decimals into 2 instead of 3.
  double rounded = std::round(std::fabs(value) * scale) / scale;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
  std::string s(buf);
  std::string intPart = s.substr(0, s.find('.'));
  std::string fracPart = decimals > 0 ? s.substr(s.find('.') + 1) : "";
  if (group) intPart = GroupThousands(intPart);
  std::string out = intPart;
  if (decimals > 0) out += "." + fracPart;
  // The sign depends on the printed digits, not on the value: -0.004 with two decimals prints
  // 0.00, without a minus.
  bool allZero = true;
  for (char c : out)
    if (c >= '1' && c <= '9') allZero = false;
  return (negative && !allZero ? "-" : "") + out;
}

// ---- standard format items ---------------------------------------------------

bool ParsePrecision(std::string_view digits, int& out) {
  // An omitted precision is reported as -1, so callers can tell it from an explicit 0. On failure
  // `out` is left untouched. The limit of 99 also keeps v from overflowing.
  if (digits.empty()) {
    out = -1;
    return true;
  }
  int v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > 99) return false;
  }
  out = v;
  return true;
}

std::string CustomPattern(const FormatArg::Value& v, std::string_view pattern);

// `item` must not be empty, as its first character is read at once. A letter followed by nothing
// or by a number up to 99 is a standard item, and an unknown letter then throws; anything else,
// such as "00" or "D100", is a custom pattern.
std::string StandardOrCustom(const FormatArg::Value& v, std::string_view item) {
  const char kind = item[0];
  int precision = -1;
  const bool standard = std::isalpha(static_cast<unsigned char>(kind)) && ParsePrecision(item.substr(1), precision);
  if (!standard) return CustomPattern(v, item);
  switch (kind) {
    case 'D':
    case 'd': {
      if (!IsInteger(v)) throw FormatError("Format specifier was invalid.");
      std::string digits;
      bool negative = false;
      if (auto p = std::get_if<int64_t>(&v)) {
        negative = *p < 0;
        // Negating after the cast to unsigned gives the right magnitude even for the lowest
        // int64_t, whose positive value does not fit in int64_t.
        digits = std::to_string(*p < 0 ? -static_cast<uint64_t>(*p) : static_cast<uint64_t>(*p));
      } else {
        digits = std::to_string(std::get<uint64_t>(v));
      }
      // The precision counts digits without the sign: -5 under D3 gives -005.
      if (precision > 0 && static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      return (negative ? "-" : "") + digits;
    }
    case 'X':
    case 'x': {
      if (!IsInteger(v)) throw FormatError("Format specifier was invalid.");
      // For example, -1 prints as FFFFFFFF, while -3000000000 is outside the 32-bit range and
      // prints all 16 digits.
      uint64_t bits = 0;
      if (auto p = std::get_if<int64_t>(&v)) {
        // A 32-bit value prints as its 32-bit pattern, as the game's integers are.
        bits = (*p >= INT32_MIN && *p <= INT32_MAX) ? static_cast<uint32_t>(*p) : static_cast<uint64_t>(*p);
      } else {
        bits = std::get<uint64_t>(v);
      }
      char buf[32];
      std::snprintf(buf, sizeof buf, kind == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
      std::string s(buf);
      if (precision > 0 && static_cast<int>(s.size()) < precision)
        s.insert(0, static_cast<size_t>(precision) - s.size(), '0');
      return s;
    }
    case 'F':
    case 'f':
      return FixedText(AsDouble(v), precision < 0 ? 2 : precision, false);
    case 'N':
    case 'n':
      return FixedText(AsDouble(v), precision < 0 ? 2 : precision, true);
    case 'P':
    case 'p':
      // The value is scaled before rounding, so 0.256 under P1 gives "25.6 %".
      return FixedText(AsDouble(v) * 100, precision < 0 ? 2 : precision, true) + " %";
    case 'G':
    case 'g':
      if (IsInteger(v) && precision <= 0) return FormatArg(v).Text();
      if (precision <= 0) return FormatArg(v).Text();
      // With a precision, integers go through the same rounding: 12345 under G3 gives 1.23E+04.
      return GeneralText(AsDouble(v), precision);
    default:
      throw FormatError("Format specifier was invalid.");
  }
}

// ---- custom patterns -----------------------------------------------------------

std::string CustomPattern(const FormatArg::Value& v, std::string_view pattern) {
  // Texts and booleans ignore the pattern.
  if (std::holds_alternative<std::string>(v) || std::holds_alternative<bool>(v)) return FormatArg(v).Text();
  double value = AsDouble(v);
  // Split integer and fraction parts of the pattern; ',' between digits groups.
  const auto dot = pattern.find('.');
  std::string_view intPat = pattern.substr(0, dot);
  std::string_view fracPat = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
  // A '%' anywhere scales the value; the sign itself is kept as a literal further down. "0.0%"
  // turns 0.256 into 25.6%.
  if (pattern.find('%') != std::string_view::npos) value *= 100;
  int minInt = 0, minFrac = 0, maxFrac = 0;
  bool group = false;
  for (char c : intPat) {
    if (c == '0') ++minInt;
    if (c == ',') group = true;
  }
  for (char c : fracPat) {
    if (c == '0') ++minFrac, ++maxFrac;
    if (c == '#') ++maxFrac;
  }
  // Rounds to the most decimals the pattern allows, then drops zeros down to the count of '0'
  // marks: "0.0#" gives 1.5 for 1.5 and 2.0 for 2.
  std::string fixed = FixedText(std::fabs(value), maxFrac, false);
  std::string intDigits = fixed.substr(0, fixed.find('.'));
  std::string fracDigits = maxFrac > 0 ? fixed.substr(fixed.find('.') + 1) : "";
  while (static_cast<int>(fracDigits.size()) > minFrac && !fracDigits.empty() && fracDigits.back() == '0')
    fracDigits.pop_back();
  // Without a '0' before the point the lone zero goes, so "#.##" writes 0.5 as .5.
  if (intDigits == "0" && minInt == 0) intDigits.clear();
  while (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, "0");
  // Grouping comes after the padding so that added zeros are grouped too: "0,000" writes 5 as
  // 0,005.
  if (group) intDigits = GroupThousands(intDigits);
  // Literal characters of the pattern (other than digit marks) are kept around the number.
  std::string prefix, suffix;
  // Literals before the first digit mark go in front of the number, all later ones behind it, even
  // one standing between two marks.
  bool seenDigit = false;
  for (char c : intPat) {
    if (c == '0' || c == '#' || c == ',') {
      seenDigit = true;
      continue;
    }
    (seenDigit ? suffix : prefix) += c;
  }
  for (char c : fracPat)
    if (c != '0' && c != '#') suffix += c;
  std::string number = intDigits;
  if (!fracDigits.empty()) number += "." + fracDigits;
  // A zero under a pattern such as "#" has lost all its digits by now and still has to show
  // something.
  if (number.empty()) number = "0";
  bool allZero = true;
  for (char c : number)
    if (c >= '1' && c <= '9') allZero = false;
  // The minus goes before the literal prefix: "$0" writes -5 as -$5.
  return (value < 0 && !allZero ? "-" : "") + prefix + number + suffix;
}

}  // namespace

// ---- the argument's own text ---------------------------------------------------

std::string FloatText(float value) { return GeneralText(value, 7); }
std::string DoubleText(double value) { return GeneralText(value, 15); }

std::string FloatRoundTrip(float value) {
  if (std::isnan(value) || std::isinf(value)) return "0";  // JSON has no text for these
  if (value == 0) value = 0;  // -0 is written 0: a reader reads "-0" as the integer 0 anyway
  char buf[32];
  // to_chars without a precision writes the shortest text that reads back equal. It adds no
  // terminating null, so the string is bounded by res.ptr.
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string FormatArg::Text() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        // The bool branch is needed because to_string would accept a bool and print 1 or 0.
        if constexpr (std::is_same_v<V, std::string>)
          return v;
        else if constexpr (std::is_same_v<V, bool>)
          return v ? "True" : "False";
        else if constexpr (std::is_same_v<V, float>)
          return FloatText(v);
        else if constexpr (std::is_same_v<V, double>)
          return DoubleText(v);
        else
          return std::to_string(v);
      },
      value_);
}

std::string FormatArg::Text(std::string_view item) const {
  // StandardOrCustom needs at least one character, so "{0:}" is treated like "{0}".
  if (item.empty()) return Text();
  return StandardOrCustom(value_, item);
}

// ---- the composite parser --------------------------------------------------------

std::string FormatString(std::string_view format, const std::vector<FormatArg>& args) {
  // An empty ArgText tests false in the parser, which then uses the argument's own text.
  return FormatString(format, args, ArgText{});
}

std::string FormatString(std::string_view format, const std::vector<FormatArg>& args, const ArgText& argText) {
  std::string out;
  out.reserve(format.size() + 16);
  size_t i = 0;
  const size_t n = format.size();
  while (i < n) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      throw FormatError("Input string was not in a correct format: unexpected '}' at " + std::to_string(i) + ".");
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    // Doubled braces are checked before a placeholder is opened, so "{{0}}" comes out as {0}.
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // The first '}' ends the placeholder, so a format item cannot contain one.
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos)
      throw FormatError("Input string was not in a correct format: '{' at " + std::to_string(i) + " is not closed.");
    std::string_view body = format.substr(i + 1, close - i - 1);
    std::string_view item;
    // The item is split off before the comma is looked for; otherwise the comma in "{0:#,0}" would
    // be taken for an alignment.
    if (auto colon = body.find(':'); colon != std::string_view::npos) {
      item = body.substr(colon + 1);
      body = body.substr(0, colon);
    }
    int alignment = 0;
    if (auto comma = body.find(','); comma != std::string_view::npos) {
      std::string_view a = body.substr(comma + 1);
      while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
      while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
      // from_chars accepts neither spaces nor a leading '+', hence the trimming above. Stopping
      // before the end means stray characters, which are refused.
      auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), alignment);
      if (ec != std::errc() || p != a.data() + a.size() || a.empty())
        throw FormatError("Input string was not in a correct format: bad alignment in '{" + std::string(body) + "}'.");
      body = body.substr(0, comma);
    }
    while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
    // The unsigned type makes from_chars refuse a minus sign. Only trailing spaces were removed,
    // so "{ 0}" is refused as well.
    size_t index = 0;
    auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), index);
    if (body.empty() || ec != std::errc() || p != body.data() + body.size())
      throw FormatError("Input string was not in a correct format: bad placeholder '{" + std::string(body) + "}'.");
    if (index >= args.size())
      throw FormatError(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument list: {" +
          std::to_string(index) + "} with " + std::to_string(args.size()) + " argument(s).");
    std::string text = argText ? argText(args[index], item) : args[index].Text(item);
    // The width is a minimum and longer text is not cut. For 42, "{0,5}" puts three spaces in
    // front and "{0,-5}" puts them behind.
    const size_t width = static_cast<size_t>(std::abs(alignment));
    if (text.size() < width) {
      if (alignment > 0)
        text.insert(0, width - text.size(), ' ');
      else
        text.append(width - text.size(), ' ');
    }
    out += text;
    // Scanning resumes behind the placeholder, so braces inside an argument's text are not parsed.
    i = close + 1;
  }
  return out;
}

}  // namespace Engine
