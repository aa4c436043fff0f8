#pragma once
// Read-only tables of records loaded from JSON text assets, keyed by the text
// of one field (the primary key, named at run time) and kept in load order.
// A record added under a key already held replaces it in place.
//
// Asset format: one JSON array of row objects, members by field name.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Json/Record.h"
#include "Engine/Resources/Resources.h"

namespace Vexlo {

template <class T>
class VxTableData {
 public:
  using Ptr = std::shared_ptr<const T>;

  VxTableData() : keyName_("id") {}
  explicit VxTableData(std::string key) : keyName_(std::move(key)) {}
  VxTableData(std::string key, const std::string& jsonPath) : keyName_(std::move(key)) { AddTable(jsonPath); }
  virtual ~VxTableData() = default;

  const std::string& keyName() const { return keyName_; }

  // Loads one asset and adds its records; several calls merge assets.
  void AddTable(const std::string& jsonPath) {
    const std::string text = ImportJson(jsonPath);
    std::optional<std::vector<std::optional<T>>> records;
    try {
      records = ParseObjectArrayFromJson(text);
    } catch (const Engine::Error& e) {
      // The message names the damaged file, so that it can be found.
      throw Engine::Error(std::string(e.what()) + ", file = " + Engine::Resources::FilePath(jsonPath));
    }
    if (!records) {
      Engine::Log::Info("tempAr = null 是否忽略在 class 前添加 [Serializable], jsonPath = " + jsonPath);
      return;
    }
    if (records->empty()) {
      Engine::Log::Info("tempAr.Length = 0 無資料, jsonPath = " + jsonPath);
      return;
    }
    if (!Engine::Json::HasField<T>(keyName_)) {
      const std::optional<T>& first = (*records)[0];
      throw Engine::Error("Can not find type, keyName = " + keyName_ +
                          " data = " + (first ? Engine::Json::ToJson(*first) : ""));
    }
    for (size_t i = 0; i < records->size(); ++i) {
      std::optional<T>& record = (*records)[i];
      if (!record) continue;
      try {
        const std::optional<std::string> key = Engine::Json::FieldText(*record, keyName_);
        if (!key || key->empty()) throw Engine::Error("the key field " + keyName_ + " holds nothing");
        Set(*key, std::make_shared<const T>(std::move(*record)));
      } catch (const std::exception& e) {
        Engine::Log::Warning(Engine::Format("Error = {0}, jsonPath = {1}, data[{2}] = {3}", e.what(), jsonPath, i,
                                            Engine::Json::ToJson(*record)));
      }
    }
  }

  void Set(const std::string& key, Ptr data) {
    if (auto it = dataDict_.find(key); it != dataDict_.end()) {
      for (auto& held : dataList_)
        if (held == it->second) {
          held = data;
          break;
        }
      it->second = std::move(data);
      return;
    }
    dataDict_.emplace(key, data);
    dataList_.push_back(std::move(data));
  }

  const T& Find(const std::string& key) const {
    auto it = dataDict_.find(key);
    if (it == dataDict_.end())
      throw Engine::Error("Can not find item, tableName = " + Engine::Json::ShortName<T>() + ", " + keyName_ + " = " +
                          key);
    return *it->second;
  }
  const T& Find(int64_t id) const { return Find(std::to_string(id)); }
  const T& operator[](int64_t id) const { return Find(id); }

  // The first record in load order for which `where` is true; nothing when none is.
  const T* Find(const std::function<bool(const T&)>& where) const {
    for (const auto& record : dataList_)
      if (where(*record)) return record.get();
    return nullptr;
  }

  std::vector<T> FindAll(const std::vector<int64_t>& ids) const {
    std::vector<T> out;
    out.reserve(ids.size());
    for (int64_t id : ids) out.push_back(Find(id));
    return out;
  }
  std::vector<T> FindAll(const std::function<bool(const T&)>& where) const {
    std::vector<T> out;
    for (const auto& record : dataList_)
      if (where(*record)) out.push_back(*record);
    return out;
  }

  bool Exist(const std::string& key) const { return dataDict_.count(key) != 0; }
  bool Exist(int64_t id) const { return Exist(std::to_string(id)); }

  std::vector<T> ToArray() const {
    std::vector<T> out;
    out.reserve(dataList_.size());
    for (const auto& record : dataList_) out.push_back(*record);
    return out;
  }
  // The records in load order without copying them.
  const std::vector<Ptr>& Rows() const { return dataList_; }

  int Count() const { return static_cast<int>(dataList_.size()); }

 protected:
  // The JSON text of the table: here the file at the file-system path.
  virtual std::string ImportJson(const std::string& jsonPath);
  // The rows of the text; nothing in this base form. A null row is kept as nothing.
  virtual std::optional<std::vector<std::optional<T>>> ParseObjectArrayFromJson(const std::string&) {
    return std::nullopt;
  }

 private:
  std::string keyName_;
  std::unordered_map<std::string, Ptr> dataDict_;
  std::vector<Ptr> dataList_;
};

std::string ReadWholeFile(const std::string& path);

template <class T>
std::string VxTableData<T>::ImportJson(const std::string& jsonPath) {
  std::string text = ReadWholeFile(jsonPath);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return text;
}

}  // namespace Vexlo
