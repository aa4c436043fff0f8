#pragma once
// The one multicast event of the code base: handlers are called in the order
// they were added; raising with no handler does nothing. There is no removal:
// a handler stays for the life of the event. `Set` replaces every handler (the
// few places that assign a single handler rather than adding one).
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  void Set(Handler handler) {
    handlers_.clear();
    handlers_.push_back(std::move(handler));
  }

  // A handler added while raising is not called in the same raise.
  void Raise(Args... args) const {
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count && i < handlers_.size(); ++i) {
      Handler h = handlers_[i];  // a handler may replace the list
      h(args...);
    }
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

  size_t Count() const { return handlers_.size(); }
  bool Empty() const { return handlers_.empty(); }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace Engine
