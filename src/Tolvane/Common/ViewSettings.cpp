/*
 * Keeps the three view settings in one State that loads them from the local store when it is built
 * and answers reads from memory. Each setter follows the same path: change the memory, save the
 * record, raise the shared event. The Next methods go through the setters, so stepping also saves
 * and announces.
 */
#include "Tolvane/Common/ViewSettings.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane {
namespace {

// The stored record, or nothing (logged) when it cannot be read.
template <class T>
std::optional<T> Stored(const char* what) {
  try {
    return Vexlo::VxLocalFile::Load<T>();
  } catch (const std::exception& e) {
    Engine::Log::Warning(
        Engine::Format("ViewSettings: the stored {0} cannot be read, using the default: {1}", what, e.what()));
    return std::nullopt;
  }
}

bool IsTextSize(int32_t percent) {
  return std::find(std::begin(ViewSettings::TEXT_SIZES), std::end(ViewSettings::TEXT_SIZES), percent) !=
         std::end(ViewSettings::TEXT_SIZES);
}

// Each record is loaded and checked separately, so a bad one falls back to its own default without
// touching the other two.
struct State {
  int32_t textSize = 100;
  Palette palette = Palette::Usual;
  bool lessMotion = false;
  Engine::Event<> changed;
  State() {
    if (auto s = Stored<TextSizeSchema>("text size")) {
      if (IsTextSize(s->percent))
        textSize = s->percent;
      else
        Engine::Log::Warning(
            Engine::Format("ViewSettings: stored text size {0} is not 100, 125 or 150; using 100", s->percent));
    }
    if (auto s = Stored<PaletteSchema>("palette")) {
      // The range is tested before the cast because the enum would accept any integer: a stored 7
      // would become a Palette with no name.
      if (s->palette >= 0 && s->palette <= 2)
        palette = static_cast<Palette>(s->palette);
      else
        Engine::Log::Warning(Engine::Format("ViewSettings: stored palette {0} is not 0, 1 or 2; using 0", s->palette));
    }
    if (auto s = Stored<LessMotionSchema>("less motion")) lessMotion = s->on;
  }
};

Engine::Lazy<State> state;

}  // namespace

int32_t ViewSettings::TextSize() { return state->textSize; }

bool ViewSettings::SetTextSize(int32_t percent) {
  if (!IsTextSize(percent)) return false;
  // Memory and store are updated before the event, so a listener that calls TextSize gets the new
  // value. The event is raised even when the size is the same as before.
  state->textSize = percent;
  Vexlo::VxLocalFile::Save(TextSizeSchema{percent});
  state->changed.Raise();
  return true;
}

int32_t ViewSettings::NextTextSize() {
  const int32_t now = TextSize();
  const int32_t next = now == 100 ? 125 : now == 125 ? 150 : 100;
  SetTextSize(next);
  return next;
}

Palette ViewSettings::GetPalette() { return state->palette; }

void ViewSettings::SetPalette(Palette palette) {
  state->palette = palette;
  Vexlo::VxLocalFile::Save(PaletteSchema{static_cast<int32_t>(palette)});
  state->changed.Raise();
}

Palette ViewSettings::NextPalette() {
  // The remainder wraps the last choice to the first: BlueYellow is 2, and (2 + 1) % 3 gives 0,
  // Usual.
  const Palette next = static_cast<Palette>((static_cast<int32_t>(GetPalette()) + 1) % 3);
  SetPalette(next);
  return next;
}

bool ViewSettings::LessMotion() { return state->lessMotion; }

void ViewSettings::SetLessMotion(bool on) {
  state->lessMotion = on;
  Vexlo::VxLocalFile::Save(LessMotionSchema{on});
  state->changed.Raise();
}

Engine::Event<>& ViewSettings::changedEvent() { return state->changed; }

}  // namespace Tolvane
