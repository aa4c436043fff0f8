#pragma once
// The game's music and sound effects, stored and compared as their integer
// values; the member names are the clip names (data/Audio/Music/<name>.ogg,
// data/Audio/Sound/<name>.wav) and the names panel buttons play sounds by.
#include <boost/describe.hpp>
#include <cstdint>

namespace Tolvane {

enum class MusicType : int32_t {
  Lobby = 0,
  Shop = 1,
  MapFighting = 2,
};
BOOST_DESCRIBE_ENUM(MusicType, Lobby, Shop, MapFighting)

enum class SoundType : int32_t {
  Button = 0,
  Alloy = 1,
  Undo = 2,
  Pay = 3,
  Fire = 4,
  continuousFire = 5,
  Attack = 6,
  ShellCase = 7,
  Reload = 8,
};
BOOST_DESCRIBE_ENUM(SoundType, Button, Alloy, Undo, Pay, Fire, continuousFire, Attack, ShellCase, Reload)

}  // namespace Tolvane
