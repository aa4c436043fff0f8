/*
 * Walks the words with one index that both Next() and Value() advance, so a value taken by Value()
 * is not seen again as a word.
 */
#include "Engine/Core/ArgReader.h"

namespace Engine {

ArgReader::ArgReader(std::vector<std::string> args, Forms forms) : args_(std::move(args)), forms_(forms) {}

bool ArgReader::Next() {
  // The first call lands on word 0; later ones step forward.
  at_ = started_ ? at_ + 1 : 0;
  started_ = true;
  if (at_ < args_.size() && forms_.endOfOptions && !ended_ && args_[at_] == "--") {
    ended_ = true;
    ++at_;
  }
  if (at_ >= args_.size()) return false;
  const std::string& word = args_[at_];
  option_ = !ended_ && word.size() > 1 && word[0] == '-';
  attached_.reset();
  name_ = word;
  if (option_ && forms_.attachedValues && word.starts_with("--")) {
    // Splits at the first '=', so "--set=a=b" yields "--set" and "a=b".
    if (const auto eq = word.find('='); eq != std::string::npos) {
      name_ = word.substr(0, eq);
      attached_ = word.substr(eq + 1);
    }
  }
  return true;
}

std::optional<std::string> ArgReader::Value() {
  if (attached_) return attached_;
  if (at_ + 1 >= args_.size()) return std::nullopt;
  return args_[++at_];
}

}  // namespace Engine
