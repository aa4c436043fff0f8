/*
 * Keeps keys and texts in process memory, and holds the process-wide current store, which is such
 * a memory store until another is set. An ordered map owns the entries, while a hash index leads
 * from a key to its map node. Single-key calls go through the index and prefix scans through the
 * map, so each insertion or removal must change both. Deferred writes are dealt with before the
 * entries are read or changed.
 */
#include <map>
#include <unordered_map>

#include "Engine/Store/Store.h"

namespace Engine {
namespace {

class MemoryStore final : public Store {
 public:
  MemoryStore() = default;
  MemoryStore(const MemoryStore&) = delete;  // the index points into its own map
  MemoryStore& operator=(const MemoryStore&) = delete;
  std::string Get(std::string_view key) override {
    WriteDeferred();
    auto it = Find(key);
    return it == data_.end() ? std::string{} : it->second;
  }
  bool Has(std::string_view key) override {
    WriteDeferred();
    return Find(key) != data_.end();
  }
  void Set(std::string_view key, std::string_view value) override {
    WriteDeferredBefore(key);
    // A key written again keeps its node and its text's room.
    if (auto it = Find(key); it != data_.end()) {
      it->second.assign(value);
    } else {
      // Map nodes never move, so the view of the node's own key stays valid until erased; a view
      // of the caller's `key` could dangle.
      it = data_.emplace(std::string(key), std::string(value)).first;
      index_.emplace(std::string_view(it->first), it);
    }
  }
  void Remove(std::string_view key) override {
    WriteDeferredBefore(key);
    auto it = Find(key);
    if (it != data_.end()) {
      // The index entry goes first: its key is a view into the node that the next line frees.
      index_.erase(std::string_view(it->first));
      data_.erase(it);
    }
  }
  void RemoveAll() override {
    WriteDeferred();
    index_.clear();
    data_.clear();
  }
  std::vector<std::string> Keys(std::string_view prefix) override {
    WriteDeferred();
    std::vector<std::string> keys;
    // Keys sharing a prefix lie side by side in the map, so the scan ends at the first mismatch;
    // an empty prefix yields every key.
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
  using Map = std::map<std::string, std::string, std::less<>>;
  Map::iterator Find(std::string_view key) {
    auto it = index_.find(key);
    // A miss in the index becomes the map's end, the one value callers test against.
    return it == index_.end() ? data_.end() : it->second;
  }

  Map data_;  // in key order, for the prefix scans
  // The entries by key, for the reads and writes of one key (a frame writes
  // the same few keys again and again); the views are the map's own keys.
  std::unordered_map<std::string_view, Map::iterator> index_;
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
  // Made on first use, and again after SetCurrent was given null, which therefore yields a fresh,
  // empty store.
  if (!h.store) h.store = MakeMemoryStore();
  return h.store;
}

void Store::SetCurrent(std::shared_ptr<Store> store) { Holder().store = std::move(store); }

}  // namespace Engine
