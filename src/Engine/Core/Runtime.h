#pragma once
// Class-wide state that builds itself on first use (services, managers) lives
// in a Lazy<T>. Every Lazy registers with Runtime when it first builds, and
// Runtime::Restart() drops them all, newest first: the next use rebuilds each
// from the store exactly as a new start of the program would. Tests of "after
// a restart" use it; nothing else does.
//
// Read-only data loaded from the data folder (the tables, the language texts)
// lives in a DataCache<T> instead: it survives Restart() and is loaded again on
// its next use after ReloadData(), which runs by itself when the data folder
// changes (Resources::SetDataRoot) and which a test that rewrites a data file
// calls (TestSupport::DataFolder::Write does).
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

namespace Runtime {
// `drop` is called by the next Restart(); registrations do not survive it.
void OnRestart(std::function<void()> drop);
void Restart();

// Every DataCache loads again on its next use.
void ReloadData();
// Counts ReloadData() calls; a DataCache built under another count is stale.
inline uint64_t dataGeneration = 0;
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

template <class T>
class DataCache {
 public:
  // Builds T on first use and again on the first use after ReloadData(). A
  // constructor that throws leaves nothing built, so the next use tries again.
  T& Get() {
    if (!value_ || generation_ != Runtime::dataGeneration) {
      value_.reset();  // the old data goes before the new is read
      const uint64_t generation = Runtime::dataGeneration;
      value_ = std::make_unique<T>();
      generation_ = generation;
    }
    return *value_;
  }
  T* operator->() { return &Get(); }

 private:
  std::unique_ptr<T> value_;
  uint64_t generation_ = 0;
};

}  // namespace Engine
