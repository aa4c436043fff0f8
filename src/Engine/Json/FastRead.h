#pragma once
// Reading a record straight from its JSON text, without building a JSON tree:
// the parser's events go to the fields as they come. It is the quick way for
// the texts this program writes itself (thousands of records at a start);
// anything it does not take as is makes it give up, and the caller reads the
// text the usual way (Parse and ReadValue), which gives the same value or the
// error that names the fault. So both ways always agree.
//
// Given up on: a text that is not valid JSON (the same parser, the same
// options as Parse), a member the record reads twice in one object, a number
// with a fraction or an exponent for an integer field, null for a boolean,
// any kind the field does not take, an array of booleans.
#include <boost/json/basic_parser_impl.hpp>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Json/Record.h"

namespace Engine::Json {
namespace fast {

struct Sink;

// What a field does with each parser event; false gives up.
struct Ops {
  bool (*null)(void*);
  bool (*boolean)(void*, bool);
  bool (*int64)(void*, int64_t);
  bool (*uint64)(void*, uint64_t);
  bool (*real)(void*, double);
  bool (*string)(void*, std::string_view);
  bool (*object)(void*);  // an object begins as this value
  bool (*array)(void*);   // an array begins as this value
  // In an object: where member `key` goes, and its place among the record's
  // fields (-1 for a member the record ignores).
  void (*member)(void*, std::string_view key, Sink& out, int& index);
  // In an array: where the next element goes.
  void (*element)(void*, Sink& out);
};

struct Sink {
  void* at = nullptr;
  const Ops* ops = nullptr;
};

// A member the record does not read: everything is taken and dropped.
inline bool Take(void*) { return true; }
inline bool TakeBool(void*, bool) { return true; }
inline bool TakeInt(void*, int64_t) { return true; }
inline bool TakeUint(void*, uint64_t) { return true; }
inline bool TakeReal(void*, double) { return true; }
inline bool TakeString(void*, std::string_view) { return true; }
inline void SkipMember(void*, std::string_view, Sink& out, int& index);
inline void SkipElement(void*, Sink& out);
inline constexpr Ops kSkip{&Take,       &TakeBool, &TakeInt, &TakeUint,   &TakeReal,
                           &TakeString, &Take,     &Take,    &SkipMember, &SkipElement};
inline Sink Skip() { return {nullptr, &kSkip}; }
inline void SkipMember(void*, std::string_view, Sink& out, int& index) {
  out = Skip();
  index = -1;
}
inline void SkipElement(void*, Sink& out) { out = Skip(); }

template <class U>
Sink SinkOf(U& value);

template <class I>
bool InRange(int64_t v) {
  return v >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
         (std::is_same_v<I, uint64_t> || v <= static_cast<int64_t>(std::numeric_limits<I>::max()));
}
template <class I>
bool InRange(uint64_t v) {
  return v <= static_cast<uint64_t>(std::numeric_limits<I>::max());
}

// A vector read element by element (not one of booleans, whose elements are bits).
template <class U>
struct Growable : std::false_type {};
template <class E, class A>
struct Growable<std::vector<E, A>> : std::bool_constant<!std::is_same_v<E, bool>> {};

template <class U>
struct OpsFor {
  static U& Of(void* at) { return *static_cast<U*>(at); }

  // A signed or unsigned whole number from the parser, for any field that takes one in its range.
  template <class V>
  static bool Whole(void* at, V v) {
    if constexpr (std::is_enum_v<U>) {
      using I = std::underlying_type_t<U>;
      if (!InRange<I>(v)) return false;
      Of(at) = static_cast<U>(static_cast<I>(v));
      return true;
    } else if constexpr (std::is_integral_v<U> && !std::is_same_v<U, bool>) {
      if (!InRange<U>(v)) return false;
      Of(at) = static_cast<U>(v);
      return true;
    } else if constexpr (std::is_floating_point_v<U>) {
      Of(at) = static_cast<U>(static_cast<double>(v));
      return true;
    } else {
      return false;
    }
  }
  static bool Int(void* at, int64_t v) { return Whole(at, v); }
  static bool Uint(void* at, uint64_t v) { return Whole(at, v); }
  static bool Real(void* at, double v) {
    if constexpr (std::is_floating_point_v<U>) {
      Of(at) = static_cast<U>(v);
      return true;
    } else {
      return false;  // an integer from a fraction: the usual way decides
    }
  }
  static bool Bool(void* at, bool v) {
    if constexpr (std::is_same_v<U, bool>) {
      Of(at) = v;
      return true;
    } else {
      return false;
    }
  }
  static bool String(void* at, std::string_view v) {
    if constexpr (std::is_same_v<U, std::string>) {
      Of(at).assign(v.data(), v.size());
      return true;
    } else {
      return false;
    }
  }
  static bool Null(void* at) {
    if constexpr (std::is_same_v<U, std::string> || IsVector<U>::value) {
      Of(at).clear();
      return true;
    } else {
      return IsRecord<U>;  // a record read from null keeps what it holds
    }
  }
  static bool Object(void*) { return IsRecord<U>; }
  static bool Array(void* at) {
    if constexpr (Growable<U>::value) {
      Of(at).clear();
      return true;
    } else {
      return false;
    }
  }
  static void Member(void* at, std::string_view key, Sink& out, int& index) {
    out = Skip();
    index = -1;
    if constexpr (IsRecord<U>) {
      int i = 0;
      boost::mp11::mp_for_each<Members<U>>([&](auto d) {
        if (index < 0 && key == d.name) {
          out = SinkOf(Of(at).*d.pointer);
          index = i;
        }
        ++i;
      });
    }
  }
  static void Element(void* at, Sink& out) {
    if constexpr (Growable<U>::value) {
      Of(at).emplace_back();
      out = SinkOf(Of(at).back());
    } else {
      out = Skip();
    }
  }

  static constexpr Ops ops{&Null, &Bool, &Int, &Uint, &Real, &String, &Object, &Array, &Member, &Element};
};

template <class U>
Sink SinkOf(U& value) {
  return {&value, &OpsFor<U>::ops};
}

// The parser's handler: a stack of the objects and arrays open, each with
// the sink of its value.
class Handler {
 public:
  static constexpr std::size_t max_object_size = std::size_t(-1);
  static constexpr std::size_t max_array_size = std::size_t(-1);
  static constexpr std::size_t max_key_size = std::size_t(-1);
  static constexpr std::size_t max_string_size = std::size_t(-1);

  explicit Handler(Sink root) : root_(root) { open_.reserve(8); }
  // The fields of the record the text's outer object held, by place (bit i:
  // the i-th of the record's fields, bases first).
  uint64_t RootMembers() const { return rootMembers_; }

  bool on_document_begin(boost::system::error_code&) { return true; }
  bool on_document_end(boost::system::error_code&) { return true; }
  bool on_object_begin(boost::system::error_code& ec) { return Open(false, ec); }
  bool on_object_end(std::size_t, boost::system::error_code&) { return Close(); }
  bool on_array_begin(boost::system::error_code& ec) { return Open(true, ec); }
  bool on_array_end(std::size_t, boost::system::error_code&) { return Close(); }
  bool on_key_part(boost::json::string_view s, std::size_t, boost::system::error_code&) {
    part_.append(s.data(), s.size());
    return true;
  }
  bool on_key(boost::json::string_view s, std::size_t, boost::system::error_code& ec) {
    Frame& frame = open_.back();
    int index = -1;
    const std::string_view key = Whole(s);
    frame.sink.ops->member(frame.sink.at, key, frame.member, index);
    part_.clear();
    if (index < 0) return true;
    if (index >= 64 || (frame.seen >> index) & 1u) return GiveUp(ec);  // read twice: the usual way decides
    frame.seen |= uint64_t{1} << index;
    return true;
  }
  bool on_string_part(boost::json::string_view s, std::size_t, boost::system::error_code&) {
    part_.append(s.data(), s.size());
    return true;
  }
  bool on_string(boost::json::string_view s, std::size_t, boost::system::error_code& ec) {
    const Sink sink = Target();
    const bool ok = sink.ops->string(sink.at, Whole(s));
    part_.clear();
    return ok || GiveUp(ec);
  }
  bool on_number_part(boost::json::string_view, boost::system::error_code&) { return true; }
  bool on_int64(int64_t v, boost::json::string_view, boost::system::error_code& ec) {
    const Sink sink = Target();
    return sink.ops->int64(sink.at, v) || GiveUp(ec);
  }
  bool on_uint64(uint64_t v, boost::json::string_view, boost::system::error_code& ec) {
    const Sink sink = Target();
    return sink.ops->uint64(sink.at, v) || GiveUp(ec);
  }
  bool on_double(double v, boost::json::string_view, boost::system::error_code& ec) {
    const Sink sink = Target();
    return sink.ops->real(sink.at, v) || GiveUp(ec);
  }
  bool on_bool(bool v, boost::system::error_code& ec) {
    const Sink sink = Target();
    return sink.ops->boolean(sink.at, v) || GiveUp(ec);
  }
  bool on_null(boost::system::error_code& ec) {
    const Sink sink = Target();
    return sink.ops->null(sink.at) || GiveUp(ec);
  }
  bool on_comment_part(boost::json::string_view, boost::system::error_code&) { return true; }
  bool on_comment(boost::json::string_view, boost::system::error_code&) { return true; }

 private:
  struct Frame {
    Sink sink;
    bool isArray = false;
    uint64_t seen = 0;  // the record's fields met so far, by place
    Sink member;        // where the value of the last key goes
  };

  // Where the value now beginning goes.
  Sink Target() {
    if (open_.empty()) return root_;
    Frame& frame = open_.back();
    if (!frame.isArray) return frame.member;
    Sink out;
    frame.sink.ops->element(frame.sink.at, out);
    return out;
  }
  bool Open(bool isArray, boost::system::error_code& ec) {
    const Sink sink = Target();
    if (!(isArray ? sink.ops->array(sink.at) : sink.ops->object(sink.at))) return GiveUp(ec);
    open_.push_back(Frame{sink, isArray, 0, Skip()});
    return true;
  }
  bool Close() {
    if (open_.size() == 1 && !open_.back().isArray) rootMembers_ = open_.back().seen;
    open_.pop_back();
    return true;
  }
  std::string_view Whole(boost::json::string_view last) {
    if (part_.empty()) return {last.data(), last.size()};
    part_.append(last.data(), last.size());
    return part_;
  }
  static bool GiveUp(boost::system::error_code& ec) {
    ec = boost::json::error::exception;
    return false;
  }

  Sink root_;
  uint64_t rootMembers_ = 0;
  std::vector<Frame> open_;
  std::string part_;  // a key or string given in parts
};

}  // namespace fast

// Reads `text` into `into` (which should hold the defaults of a new value).
// False when it gave up (see above): `into` may then hold anything, and the
// text is to be read the usual way.
// With `members`: the fields the text's outer object held, by place (bit i:
// the i-th field of T, bases first; 0 when the text is no object).
template <class T>
bool ReadFast(std::string_view text, T& into, uint64_t* members = nullptr) {
  boost::json::basic_parser<fast::Handler> parser(boost::json::parse_options{}, fast::SinkOf(into));
  boost::system::error_code ec;
  const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
  if (ec || !parser.done() || used != text.size()) return false;
  if (members) *members = parser.handler().RootMembers();
  return true;
}

// The place of T's field `name` among its fields (bases first), or -1.
template <class T>
int FieldPlace(std::string_view name) {
  int place = -1, i = 0;
  boost::mp11::mp_for_each<Members<T>>([&](auto d) {
    if (place < 0 && name == d.name) place = i;
    ++i;
  });
  return place;
}

}  // namespace Engine::Json
