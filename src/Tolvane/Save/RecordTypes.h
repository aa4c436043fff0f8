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

// Whether a record text of a set is sound, found without building its tree:
// it reads as the set's record type straight from the text (a JSON object,
// every member of the kind its field takes) and holds the key field
// `keyField` as the number `id`. False says nothing: the text is then to be
// checked the usual way, which names the fault if there is one.
using QuickRecordCheck = bool (*)(std::string_view text, std::string_view keyField, std::string_view id);

// The quick check of the records of `set`, or nothing.
std::optional<QuickRecordCheck> RecordSetQuickCheck(std::string_view set);

// The key field of the records of `set` ("itemUid"), or nothing.
std::optional<std::string> RecordSetKeyField(std::string_view set);

// The decoder of the single entry `key` ("PlayerSchema", "Int64"), or nothing.
std::optional<RecordDecoder> EntryDecoder(std::string_view key);

// What a key holds, in the player's words ("the player: name, money,
// diamonds and lives"), or nothing for an entry without a name.
std::optional<std::string> WhatItHolds(std::string_view keyOrSet);

}  // namespace Tolvane::SaveRecords
