/*
 * Turns a whole store into one JSON object of strings and reads such a text back into key and
 * value pairs. Writing goes key by key and sets aside what JSON cannot carry; reading streams the
 * text through a handler that rejects every shape but a flat object of strings. ReadDump takes the
 * handler's own reason for a failure before the parser's, and hands out entries only when the
 * whole text was good.
 */
#include "App/tolvane-save/SaveDump.h"

#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <cstdint>
#include <set>

#include "Engine/Json/Record.h"
#include "Engine/UI/Utf8.h"

namespace Tolvane::SaveTool {

bool IsUtf8(std::string_view text) {
  char32_t point;
  for (size_t i = 0; i < text.size();) {
    // The length of the sequence that starts at i, or 0 when it is malformed. A nonzero length
    // moves i to the next character, so the loop always advances.
    const size_t length = Engine::Utf8::WellFormed(text, i, point);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

DumpText MakeDump(Engine::Store& store) {
  DumpText dump;
  dump.text = "{";
  for (const std::string& key : store.Keys("")) {
    const std::string value = store.Get(key);
    // An entry that cannot be written is listed rather than altered, so the caller can refuse the
    // incomplete dump.
    if (!IsUtf8(key) || !IsUtf8(value)) {
      dump.unwritable.push_back(key);
      continue;
    }
    // The separator depends on the entries written, not on the position in the key list. If the
    // first key is unwritable, count is still 0 and the second starts without a comma.
    dump.text += dump.count ? ",\n  " : "\n  ";
    Engine::Json::WriteString(dump.text, key);
    dump.text += ": ";
    Engine::Json::WriteString(dump.text, value);
    ++dump.count;
  }
  // An empty store gives "{}" and a line break.
  dump.text += dump.count ? "\n}\n" : "}\n";
  return dump;
}

namespace {

// Reads the dump's shape as it streams by: one object of key -> string, each
// key once. A DOM would keep only one of two equal keys without a word.
class DumpHandler {
 public:
  // The parser requires its handler to state these limits; the largest size_t value in effect
  // lifts them.
  static constexpr std::size_t max_object_size = std::size_t(-1);
  static constexpr std::size_t max_array_size = std::size_t(-1);
  static constexpr std::size_t max_key_size = std::size_t(-1);
  static constexpr std::size_t max_string_size = std::size_t(-1);

  Entries entries;
  std::string why;

  bool on_document_begin(boost::system::error_code&) { return true; }
  bool on_document_end(boost::system::error_code&) { return true; }
  bool on_object_begin(boost::system::error_code& ec) {
    // Only the outermost object is let in. An object met at depth 1 stands as a member's value and
    // fails here.
    if (depth_++ == 0) return true;
    return Fail(ec, "the value of \"" + Shown(key_) + "\" is not a JSON string");
  }
  bool on_object_end(std::size_t, boost::system::error_code&) {
    --depth_;
    return true;
  }
  bool on_array_begin(boost::system::error_code& ec) { return NotString(ec); }
  bool on_array_end(std::size_t, boost::system::error_code&) { return true; }
  bool on_key_part(boost::json::string_view part, std::size_t, boost::system::error_code&) {
    // The parser may deliver a long or escaped key in pieces, so they are collected in key_ and
    // judged only when on_key brings the last one.
    key_.append(part.data(), part.size());
    return true;
  }
  bool on_key(boost::json::string_view part, std::size_t, boost::system::error_code& ec) {
    key_.append(part.data(), part.size());
    if (key_.empty()) return Fail(ec, "it holds an empty key");
    if (!seen_.insert(key_).second) return Fail(ec, "the key \"" + Shown(key_) + "\" is given twice");
    return true;
  }
  bool on_string_part(boost::json::string_view part, std::size_t, boost::system::error_code& ec) {
    // Depth 1 is inside the one object. At depth 0 the string is the whole document, which is no
    // dump.
    if (depth_ != 1) return NotString(ec);
    value_.append(part.data(), part.size());
    return true;
  }
  bool on_string(boost::json::string_view part, std::size_t, boost::system::error_code& ec) {
    if (depth_ != 1) return NotString(ec);
    value_.append(part.data(), part.size());
    entries.emplace_back(std::move(key_), std::move(value_));
    // A moved-from string has no guaranteed content, so both are cleared before the next member's
    // pieces are appended.
    key_.clear();
    value_.clear();
    return true;
  }
  // A part of a number can pass, because the call that completes the number rejects it.
  bool on_number_part(boost::json::string_view, boost::system::error_code&) { return true; }
  bool on_int64(int64_t, boost::json::string_view, boost::system::error_code& ec) { return NotString(ec); }
  bool on_uint64(uint64_t, boost::json::string_view, boost::system::error_code& ec) { return NotString(ec); }
  bool on_double(double, boost::json::string_view, boost::system::error_code& ec) { return NotString(ec); }
  bool on_bool(bool, boost::system::error_code& ec) { return NotString(ec); }
  bool on_null(boost::system::error_code& ec) { return NotString(ec); }
  bool on_comment_part(boost::json::string_view, boost::system::error_code&) { return true; }
  bool on_comment(boost::json::string_view, boost::system::error_code&) { return true; }

 private:
  // Errors quote at most a short excerpt of what the file holds.
  static std::string Shown(const std::string& text) { return text.size() > 40 ? text.substr(0, 37) + "..." : text; }
  bool NotString(boost::system::error_code& ec) {
    if (depth_ == 0) return Fail(ec, "it is not a JSON object of key -> value text");
    return Fail(ec, "the value of \"" + Shown(key_) + "\" is not a JSON string");
  }
  bool Fail(boost::system::error_code& ec, std::string text) {
    // The first reason is kept. The error code only stops the parser; its own message would say
    // less than this text.
    if (why.empty()) why = std::move(text);
    ec = boost::json::error::syntax;
    return false;
  }
  int depth_ = 0;
  std::string key_, value_;
  std::set<std::string> seen_;
};

}  // namespace

bool ReadDump(std::string_view text, Entries& entries, std::string& why) {
  boost::json::basic_parser<DumpHandler> parser(boost::json::parse_options{});
  boost::system::error_code ec;
  // The false tells the parser that no more text follows, so a dump cut short is an error and not
  // a pause.
  const size_t used = parser.write_some(false, text.data(), text.size(), ec);
  // The parser stops after the first complete value, so anything left over, such as a second
  // object, has to be turned into an error here.
  if (!ec && used < text.size()) ec = boost::json::error::extra_data;
  if (ec) {
    why = parser.handler().why.empty() ? "it is not JSON (" + ec.message() + ")" : parser.handler().why;
    return false;
  }
  // Reached only on success, so the caller's entries stay as they were when reading fails.
  entries = std::move(parser.handler().entries);
  return true;
}

}  // namespace Tolvane::SaveTool
