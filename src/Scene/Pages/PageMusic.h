#pragma once
// The one music channel of the pages: a looping source on the scene's root
// object "Music" (made at the first use). Asking for the piece already
// playing lets it play on, so walking from the map page into a fight keeps
// the same music going.
#include <string>

namespace Tolvane::Pages {

// Plays the music of that name ("Audio/Music/<name>"), looping.
void PlayMusic(const std::string& name);
// The piece playing now ("" when none).
std::string MusicPlaying();

}  // namespace Tolvane::Pages
