#pragma once
// The one reader of a program's command line, shared by every program: a
// cursor over the words that tells options from operands and hands out an
// option's value. What the options mean, which forms a program takes and
// what it says about them stay with each program.
//
// An option is a word of two characters or more starting with '-'. With
// `endOfOptions`, the word "--" is skipped and every word after it is an
// operand. With `attachedValues`, "--name=value" is the option "--name" with
// the value "value".
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class ArgReader {
 public:
  struct Forms {
    bool endOfOptions = true;
    bool attachedValues = true;
  };

  ArgReader(std::vector<std::string> args, Forms forms);

  // Moves to the next word; false when there is none.
  bool Next();
  // The word as given ("--save=x").
  const std::string& Word() const { return args_[at_]; }
  bool IsOption() const { return option_; }
  // The option's name ("--save" of "--save=x"); the word itself for an operand.
  const std::string& Name() const { return name_; }
  bool HasAttached() const { return attached_.has_value(); }
  // The option `name` without an attached value (a flag).
  bool IsFlag(const char* name) const { return option_ && !attached_ && name_ == name; }
  // The option `name`, with or without an attached value.
  bool Is(const char* name) const { return option_ && name_ == name; }
  // The option's value: the attached text, else the next word (taken, even
  // when it looks like an option). Nothing when the words end first.
  std::optional<std::string> Value();

 private:
  std::vector<std::string> args_;
  Forms forms_;
  size_t at_ = 0;
  bool started_ = false, ended_ = false, option_ = false;
  std::string name_;
  std::optional<std::string> attached_;
};

}  // namespace Engine
