#pragma once
// Composite formatting with numbered placeholders, in the style the game's texts
// are written in: "{0}", "{1:00}", "{0:X2}", "{0,5}", "{{" and "}}" for braces.
// Format items: D[n] and X[n] for integers, F[n], N[n], P[n], G[n] for any
// number, and custom patterns of 0, #, '.', ',' and '%' ("00", "0.0#").
// A malformed format or a placeholder beyond the arguments raises FormatError.
//
// Default texts: integers in decimal; a float with 7 significant digits and a
// double with 15, trailing zeros dropped (0.05f * 99 shows 4.95); booleans as
// True/False.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class FormatArg {
 public:
  using Value = std::variant<int64_t, uint64_t, float, double, bool, std::string>;

  FormatArg(int v) : value_(int64_t{v}) {}
  FormatArg(long v) : value_(int64_t{v}) {}
  FormatArg(long long v) : value_(int64_t{v}) {}
  FormatArg(unsigned v) : value_(uint64_t{v}) {}
  FormatArg(unsigned long v) : value_(uint64_t{v}) {}
  FormatArg(unsigned long long v) : value_(uint64_t{v}) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(bool v) : value_(v) {}
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
  FormatArg(std::string v) : value_(std::move(v)) {}
  FormatArg(std::string_view v) : value_(std::string(v)) {}
  explicit FormatArg(Value v) : value_(std::move(v)) {}

  const Value& Get() const { return value_; }
  // The text of the value without a format item.
  std::string Text() const;
  // The text of the value under a format item such as "00" or "X2".
  std::string Text(std::string_view item) const;

 private:
  Value value_;
};

std::string FormatString(std::string_view format, const std::vector<FormatArg>& args);
// The same with each argument's text written by `argText(arg, item)` (the
// display texts' numbers in the player's language, for one).
using ArgText = std::function<std::string(const FormatArg& arg, std::string_view item)>;
std::string FormatString(std::string_view format, const std::vector<FormatArg>& args, const ArgText& argText);

template <class... Args>
std::string Format(std::string_view format, Args&&... args) {
  return FormatString(format, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

// The default texts of numbers.
std::string FloatText(float value);
std::string DoubleText(double value);

// Shortest text that reads back as the same 32-bit float ("0.05"), for stored JSON.
std::string FloatRoundTrip(float value);

}  // namespace Engine
