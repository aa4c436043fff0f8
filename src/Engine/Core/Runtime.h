#pragma once
// Class-wide state that builds itself on first use (services, managers, the
// table holder) lives in a Lazy<T>. Every Lazy registers with Runtime when it
// first builds, and Runtime::Restart() drops them all, newest first: the next
// use rebuilds each from the store exactly as a new start of the program would.
// Tests of "after a restart" use it; nothing else does.
#include <functional>
#include <memory>

namespace Engine {

namespace Runtime {
// `drop` is called by the next Restart(); registrations do not survive it.
void OnRestart(std::function<void()> drop);
void Restart();
}  // namespace Runtime

template <class T>
class Lazy {
 public:
  // Builds T on first use. A constructor that throws leaves nothing built, so
  // the next use tries again.
  T& Get() {
    if (!value_) {
      auto built = std::make_unique<T>();
      value_ = std::move(built);
      Runtime::OnRestart([this] { value_.reset(); });
    }
    return *value_;
  }
  T* operator->() { return &Get(); }
  bool Built() const { return value_ != nullptr; }

 private:
  std::unique_ptr<T> value_;
};

}  // namespace Engine
