#include <map>

#include "Engine/Store/Store.h"

namespace Engine {
namespace {

class MemoryStore final : public Store {
 public:
  std::string Get(std::string_view key) override {
    WriteDeferred();
    auto it = data_.find(key);
    return it == data_.end() ? std::string{} : it->second;
  }
  bool Has(std::string_view key) override {
    WriteDeferred();
    return data_.find(key) != data_.end();
  }
  void Set(std::string_view key, std::string_view value) override {
    WriteDeferredBefore(key);
    // A key written again keeps its node and its text's room.
    if (auto it = data_.find(key); it != data_.end())
      it->second.assign(value);
    else
      data_.emplace(std::string(key), std::string(value));
  }
  void Remove(std::string_view key) override {
    WriteDeferredBefore(key);
    auto it = data_.find(key);
    if (it != data_.end()) data_.erase(it);
  }
  void RemoveAll() override {
    WriteDeferred();
    data_.clear();
  }
  std::vector<std::string> Keys(std::string_view prefix) override {
    WriteDeferred();
    std::vector<std::string> keys;
    for (auto it = data_.lower_bound(prefix); it != data_.end() && std::string_view(it->first).starts_with(prefix);
         ++it)
      keys.push_back(it->first);
    return keys;
  }
  void SetFrameMode(bool on) override {
    if (!on) WriteDeferred();
    frameMode_ = on;
  }
  bool FrameMode() const override { return frameMode_; }
  bool CommitFrame() override {
    WriteDeferred();
    return true;
  }
  bool HasPending() const override { return HasDeferred(); }
  std::string Describe() const override { return "memory"; }

 private:
  std::map<std::string, std::string, std::less<>> data_;
  bool frameMode_ = false;
};

struct CurrentStore {
  std::shared_ptr<Store> store;
};

CurrentStore& Holder() {
  static CurrentStore holder;
  return holder;
}

}  // namespace

std::shared_ptr<Store> MakeMemoryStore() { return std::make_shared<MemoryStore>(); }

std::vector<std::pair<std::string, std::string>> Store::Entries(std::string_view prefix) {
  std::vector<std::pair<std::string, std::string>> out;
  for (std::string& key : Keys(prefix)) {
    std::string value = Get(key);
    out.emplace_back(std::move(key), std::move(value));
  }
  return out;
}

void Store::BackupTo(const std::string& path) {
  throw StoreError("The store " + Describe() + " has no file to back up to " + path + ".");
}

Store& Store::Current() { return *CurrentShared(); }

std::shared_ptr<Store> Store::CurrentShared() {
  auto& h = Holder();
  if (!h.store) h.store = MakeMemoryStore();
  return h.store;
}

void Store::SetCurrent(std::shared_ptr<Store> store) { Holder().store = std::move(store); }

}  // namespace Engine
