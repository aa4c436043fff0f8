#pragma once
// The record type the game reads each entry of the save as, so that `check`
// can decode every record the way the game would: a member of the wrong kind
// or a number out of its field's range is a problem, as it would stop the
// game's load.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tolvane::SaveTool {

// Decodes a stored text as its record type; throws Engine::ParseError naming
// the member that the game could not read.
using RecordDecoder = std::function<void(std::string_view text)>;

// The decoder of the records of record set `set` ("SkillSchema"), or nothing
// for a set whose record type this tool does not know.
std::optional<RecordDecoder> RecordSetDecoder(std::string_view set);

// The decoder of the single entry `key` ("PlayerSchema", "Int64"), or nothing.
std::optional<RecordDecoder> EntryDecoder(std::string_view key);

}  // namespace Tolvane::SaveTool
