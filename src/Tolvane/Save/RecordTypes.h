#pragma once
// The record type the game reads each entry of the save as, so that the
// check can decode every record the way the game would: a member of the
// wrong kind or a number out of its field's range is a problem, as it would
// stop the game's load (or reset what it could not read).
#include <boost/json/value.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tolvane::SaveRecords {

// Decodes a parsed stored text as its record type; throws Engine::ParseError
// naming the member that the game could not read.
using RecordDecoder = std::function<void(const boost::json::value& json)>;

// The decoder of the records of record set `set` ("SkillSchema"), or nothing
// for a set whose record type the game does not keep.
std::optional<RecordDecoder> RecordSetDecoder(std::string_view set);

// The key field of the records of `set` ("itemUid"), or nothing.
std::optional<std::string> RecordSetKeyField(std::string_view set);

// The decoder of the single entry `key` ("PlayerSchema", "Int64"), or nothing.
std::optional<RecordDecoder> EntryDecoder(std::string_view key);

// What a key holds, in the player's words ("the player: name, money,
// diamonds and lives"), or nothing for an entry without a name.
std::optional<std::string> WhatItHolds(std::string_view keyOrSet);

}  // namespace Tolvane::SaveRecords
