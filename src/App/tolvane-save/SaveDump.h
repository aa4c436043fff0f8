#pragma once
// The dump: the whole store as one JSON object, key -> value text, one member
// per line in key order. Values travel as JSON strings, so the dump carries
// them byte for byte and reads back to the same store.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Store/Store.h"

namespace Tolvane::SaveTool {

using Entries = std::vector<std::pair<std::string, std::string>>;

struct DumpText {
  std::string text;
  int count = 0;
  // Keys whose key or value is not UTF-8: a JSON text cannot carry them.
  std::vector<std::string> unwritable;
};

DumpText MakeDump(Engine::Store& store);

// Reads a dump back. Anything but a JSON object whose members are all
// strings (or a member with an empty key) gives false and `why`.
bool ReadDump(std::string_view text, Entries& entries, std::string& why);

bool IsUtf8(std::string_view text);

}  // namespace Tolvane::SaveTool
