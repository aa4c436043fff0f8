#pragma once
// The exceptions of the code base. Messages are exact texts that callers and
// tests rely on; build them with Engine::FormatString.
#include <stdexcept>
#include <string>

namespace Engine {

// An error that play should never reach (a table id without a row, an
// impossible setting); the operation stops where it is.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An argument outside the range an operation accepts.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

// A malformed composite format or a missing format argument.
class FormatError : public Error {
 public:
  using Error::Error;
};

// Outside input (a stored text, a data file) that is not what it should be.
class ParseError : public Error {
 public:
  using Error::Error;
};

}  // namespace Engine
