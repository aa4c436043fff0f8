#pragma once
// Insertion-ordered map and set with the free-slot rule the save format relies
// on: entries keep the order they were added in, except that an entry added
// after removals takes the place of the most recently removed slot that is
// still free (last removed, first reused). Clear() starts over. Replacing the
// value of a present key keeps its place.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  size_t Size() const { return index_.size(); }
  bool Empty() const { return index_.empty(); }
  bool Contains(const K& key) const { return index_.count(key) != 0; }

  // Adds or replaces; true when the key is new.
  bool Insert(const K& key, V value) {
    if (auto it = index_.find(key); it != index_.end()) {
      slots_[it->second]->second = std::move(value);
      return false;
    }
    size_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
      slots_[slot].emplace(key, std::move(value));
    } else {
      slot = slots_.size();
      slots_.emplace_back(std::in_place, key, std::move(value));
    }
    index_.emplace(key, slot);
    return true;
  }

  bool Erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    slots_[it->second].reset();
    free_.push_back(it->second);
    index_.erase(it);
    return true;
  }

  void Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
  }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }

  // Visits the entries in order: f(key, value).
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& slot : slots_)
      if (slot) f(slot->first, slot->second);
  }
  template <class F>
  void ForEach(F&& f) {
    for (auto& slot : slots_)
      if (slot) f(slot->first, slot->second);
  }

  // Slots: the places of the entries in order, free ones included (for
  // callers that keep something per entry by its place).
  size_t SlotCount() const { return slots_.size(); }
  size_t SlotOf(const K& key) const { return index_.at(key); }
  // Visits the entries from slot `first` on, in order: f(key).
  template <class F>
  void ForEachKeyFrom(size_t first, F&& f) const {
    for (size_t i = first; i < slots_.size(); ++i)
      if (slots_[i]) f(slots_[i]->first);
  }
  // Visits the entries in order: f(slot, key, value).
  template <class F>
  void ForEachSlot(F&& f) const {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i]) f(i, slots_[i]->first, slots_[i]->second);
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(Size());
    ForEach([&](const K& k, const V&) { keys.push_back(k); });
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(Size());
    ForEach([&](const K&, const V& v) { values.push_back(v); });
    return values;
  }

 private:
  std::vector<std::optional<Entry>> slots_;
  std::vector<size_t> free_;  // most recently freed last
  std::unordered_map<K, size_t> index_;
};

template <class K>
class OrderedSet {
 public:
  size_t Size() const { return map_.Size(); }
  bool Empty() const { return map_.Empty(); }
  bool Contains(const K& key) const { return map_.Contains(key); }
  bool Add(const K& key) { return map_.Insert(key, Unit{}); }
  bool Erase(const K& key) { return map_.Erase(key); }
  void Clear() { map_.Clear(); }
  std::vector<K> Items() const { return map_.Keys(); }
  template <class F>
  void ForEach(F&& f) const {
    map_.ForEach([&](const K& k, const Unit&) { f(k); });
  }
  // Places, free ones included: a key added while none is free goes last.
  size_t SlotCount() const { return map_.SlotCount(); }
  template <class F>
  void ForEachFrom(size_t firstSlot, F&& f) const {
    map_.ForEachKeyFrom(firstSlot, f);
  }

 private:
  struct Unit {};
  OrderedMap<K, Unit> map_;
};

}  // namespace Engine
