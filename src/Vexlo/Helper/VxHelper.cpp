/*
 * Forwards application calls to the engine and supplies the helpers that need no template, so they
 * can be compiled once here rather than in the header.
 */
#include "Vexlo/Helper/VxHelper.h"

#include <algorithm>
#include <cmath>

namespace Vexlo {

std::string VxHelper::GetVersion(std::string_view titleName) {
  return std::string(titleName) + Engine::Application::Version();
}
bool VxHelper::IsRuntimeCellPhone() { return Engine::Application::IsMobile(); }
Engine::SystemLanguage VxHelper::GetSystemLanguage() { return Engine::Application::GetSystemLanguage(); }
// Passing true keeps the screen on.
void VxHelper::CloseSleepMode() { Engine::Application::KeepScreenAwake(true); }
void VxHelper::ExitGame() { Engine::Application::Quit(); }

std::string VxHelper::ToString(Engine::Color color) {
  // Clamping before scaling keeps each channel within two hex digits; 0.5 becomes 127.5, rounds to
  // 128 and prints as "80".
  auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return Engine::Format("{0:X2}{1:X2}{2:X2}{3:X2}", channel(color.r), channel(color.g), channel(color.b),
                        channel(color.a));
}

float VxHelper::GetDistance(Engine::Vector3 posA, Engine::Vector3 posB) { return (posA - posB).Length(); }

}  // namespace Vexlo
