#pragma once
// A persisted set of plain values in insertion order, stored under one key as a
// wrapped array ({"dataAr":[1,3,2]}) and rewritten after every Add.
#include <string>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Json/Record.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Vexlo {

template <class T>
class VxHashSet {
 public:
  VxHashSet() : VxHashSet(Engine::Json::ShortName<T>()) {}
  explicit VxHashSet(std::string name) : tableName_(std::move(name)) {
    if (auto stored = VxLocalFile::Load<std::vector<T>>(tableName_))
      for (const T& value : *stored) dataHashSet_.Add(value);
  }

  // Adds and writes the whole set, also when the value was present.
  void Add(const T& data) {
    dataHashSet_.Add(data);
    Write();
  }
  void Add(const std::vector<T>& datas) {
    for (const T& value : datas) dataHashSet_.Add(value);
    Write();
  }

  bool Contains(const T& data) const { return dataHashSet_.Contains(data); }

  // The value at a position of set order; the default value outside the set.
  T GetIndex(int index) const {
    if (index < 0 || index >= Count()) return T{};
    return dataHashSet_.Items()[static_cast<size_t>(index)];
  }

  int Count() const { return static_cast<int>(dataHashSet_.Size()); }
  std::vector<T> ToArray() const { return dataHashSet_.Items(); }
  const std::string& tableName() const { return tableName_; }

 private:
  void Write() { VxLocalFile::Save(tableName_, dataHashSet_.Items()); }

  std::string tableName_;
  Engine::OrderedSet<T> dataHashSet_;
};

}  // namespace Vexlo
