/*
 * Implements the platform in memory: input waits in queue_ until the next poll, and outputs are
 * stored for a caller to inspect.
 */
#include "Engine/Backend/Headless/HeadlessBackend.h"

#include "Engine/UI/ApproximateFontMetrics.h"

namespace Engine {

HeadlessBackend::HeadlessBackend(int width, int height)
    : width_(width),
      height_(height),
      audio_(std::make_shared<HeadlessAudioDevice>()),
      fonts_(std::make_shared<ApproximateFontMetrics>()) {}

void HeadlessBackend::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  Queue(ScreenResized{width, height});
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& events) {
  // An empty target can trade buffers with the queue, which empties it without copying; otherwise
  // the queued events follow those already there.
  if (events.empty()) {
    events.swap(queue_);
    return;
  }
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();
}

void HeadlessBackend::Present(const DrawList& frame) {
  last_ = frame;
  ++presented_;
}

bool HeadlessBackend::OpenUrl(const std::string& url) {
  urls_.push_back(url);
  return true;
}

}  // namespace Engine
