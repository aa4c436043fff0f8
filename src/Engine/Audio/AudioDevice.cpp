/*
 * Keeps the process-wide current device in a function-local static; an empty slot is filled on
 * request, so Current has a device to return even after SetCurrent(nullptr).
 */
#include "Engine/Audio/AudioDevice.h"

#include "Engine/Backend/Headless/HeadlessAudioDevice.h"

namespace Engine {
namespace {
std::shared_ptr<AudioDevice>& Slot() {
  static std::shared_ptr<AudioDevice> device;
  return device;
}
}  // namespace

AudioDevice& AudioDevice::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_shared<HeadlessAudioDevice>();
  return *slot;
}

void AudioDevice::SetCurrent(std::shared_ptr<AudioDevice> device) { Slot() = std::move(device); }

}  // namespace Engine
