#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "ps/PSTypes.h"
#include "ps/SimState.h"

namespace ps {

// Numbers a configuration keeps per scene, under the name of their setter,
// that read back what was written; each call is recorded.
class SimSceneValues {
 public:
  explicit SimSceneValues(SimState& state) : state_(state) {}

  void set(const std::string& setter, PSScene scene, std::int32_t value) {
    state_.call(setter, scene, value);
    store(setter, scene, value);
  }
  std::int32_t get(const std::string& query, const std::string& setter, PSScene scene, bool* mandatory,
                   std::int32_t fallback) {
    state_.call(query, scene, mandatory != nullptr);
    return read(setter, scene, mandatory, fallback);
  }
  // The same without recording a call. An enforced value sets the caller's
  // flag; a free one leaves it as the caller had it.
  void store(const std::string& setter, PSScene scene, std::int32_t value) {
    std::lock_guard lock(mutex_);
    values_[{setter, scene}] = value;
  }
  std::int32_t read(const std::string& setter, PSScene scene, bool* mandatory, std::int32_t fallback) {
    std::lock_guard lock(mutex_);
    if (mandatory && mandatory_.count({setter, scene}) && mandatory_[{setter, scene}]) *mandatory = true;
    auto it = values_.find({setter, scene});
    return it == values_.end() ? fallback : it->second;
  }
  // Marks a scene's value as enforced: queries then report the mandatory flag.
  void setMandatory(const std::string& setter, PSScene scene, bool mandatory) {
    std::lock_guard lock(mutex_);
    mandatory_[{setter, scene}] = mandatory;
  }
  void reset() {
    std::lock_guard lock(mutex_);
    values_.clear();
    mandatory_.clear();
  }

 private:
  using Key = std::pair<std::string, PSScene>;
  SimState& state_;
  std::mutex mutex_;
  std::map<Key, std::int32_t> values_;
  std::map<Key, bool> mandatory_;
};

// One record per scene that reads back what was written; a scene never
// written reads as a default record.
template <class Record>
class SimSceneRecords {
 public:
  Record get(PSScene scene) const {
    std::lock_guard lock(mutex_);
    auto it = records_.find(scene);
    return it == records_.end() ? Record() : it->second;
  }
  void set(PSScene scene, Record record) {
    std::lock_guard lock(mutex_);
    records_[scene] = std::move(record);
  }
  // True when the scene's record changed.
  bool exchange(PSScene scene, const Record& record) {
    std::lock_guard lock(mutex_);
    auto& slot = records_[scene];
    if (slot == record) return false;
    slot = record;
    return true;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::map<PSScene, Record> records_;
};

}  // namespace ps
