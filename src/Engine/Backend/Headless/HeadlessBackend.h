#pragma once
// The headless platform: no window, no sound device. Input comes from a
// queue that tests fill, the drawn frames are kept as draw lists, audio is
// recorded, web addresses are recorded instead of opened, and its clock is
// simulated (Wait advances it at once).
#include <memory>
#include <string>
#include <vector>

#include "Engine/Backend/Headless/HeadlessAudioDevice.h"
#include "Engine/Host/Backend.h"

namespace Engine {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(int width = 1080, int height = 1920);

  // Events handed to the next frame.
  template <class E>
  void Queue(E event) {
    queue_.emplace_back(std::in_place_type<E>, std::move(event));
  }
  // Resizes the screen (the next frame hears of it).
  void Resize(int width, int height);
  // Simulates a phone's notch and gesture bar (the next frame fits to it).
  void SetSafeAreaInsets(Application::SafeInsets insets) { insets_ = insets; }
  Application::SafeInsets SafeAreaInsets() const override { return insets_; }

  const DrawList& LastFrame() const { return last_; }
  int FramesPresented() const { return presented_; }
  HeadlessAudioDevice& AudioRecorder() { return *audio_; }
  const std::vector<std::string>& OpenedUrls() const { return urls_; }
  bool ScreenAwake() const { return awake_; }

  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  void PollEvents(std::vector<InputEvent>& events) override;
  void Present(const DrawList& frame) override;
  std::shared_ptr<AudioDevice> Audio() override { return audio_; }
  std::shared_ptr<const FontMetrics> Fonts() override { return fonts_; }
  void SetScreenAwake(bool awake) override { awake_ = awake; }
  bool OpenUrl(const std::string& url) override;
  double Seconds() override { return clock_; }
  void Wait(double seconds) override {
    if (seconds > 0) clock_ += seconds;
  }

 private:
  int width_, height_;
  Application::SafeInsets insets_;
  std::vector<InputEvent> queue_;
  DrawList last_;
  int presented_ = 0;
  std::shared_ptr<HeadlessAudioDevice> audio_;
  std::shared_ptr<const FontMetrics> fonts_;
  std::vector<std::string> urls_;
  bool awake_ = false;
  double clock_ = 0;
};

}  // namespace Engine
