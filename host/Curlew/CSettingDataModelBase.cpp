/*
 * Counts the activations and set-ups of a panel's data model and serves its states by name,
 * through the closures that declareState stored. Lookups, observers and the reset use the same
 * list, which is fixed after construction and so is read without a lock; mutex_ guards the two
 * counters. A subclass extends describe and resetForTesting by calling these versions and adding
 * its own part.
 */
#include "Curlew/CSettingDataModelBase.h"

namespace vui {
void to_json(nlohmann::json& json, const any& value) {
  if (value.holds<bool>())
    json = value.boolValue();
  else if (value.holds<std::int64_t>())
    json = value.intValue();
  else if (value.holds<double>())
    json = value.doubleValue();
  else if (value.holds<std::string>())
    json = value.stringValue();
  else
    json = nullptr;
}
}  // namespace vui

void CSettingDataModelBase::OnActive() {
  std::lock_guard lock(mutex_);
  ++refreshes_;
}

void CSettingDataModelBase::InitOnce() {
  std::lock_guard lock(mutex_);
  ++initializes_;
}

nlohmann::json CSettingDataModelBase::describe() const {
  // IsInited is not const because it locks a mutex of its own, hence the cast. The mark and the
  // states are read before mutex_ is taken, so no state code runs under it.
  const bool initialized = const_cast<CSettingDataModelBase*>(this)->IsInited();
  nlohmann::json states = nlohmann::json::object();
  for (const auto& s : states_) states[s.name] = s.value();
  std::lock_guard lock(mutex_);
  nlohmann::json json = {
      {"model", name()}, {"refreshes", refreshes_}, {"initializes", initializes_}, {"initialized", initialized}};
  if (!states_.empty()) json["states"] = std::move(states);
  return json;
}

int CSettingDataModelBase::refreshCountForTesting() const {
  std::lock_guard lock(mutex_);
  return refreshes_;
}

int CSettingDataModelBase::initializeCountForTesting() const {
  std::lock_guard lock(mutex_);
  return initializes_;
}

const CSettingDataModelBase::StateEntry* CSettingDataModelBase::entry(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

std::vector<std::string> CSettingDataModelBase::stateNames() const {
  std::vector<std::string> names;
  for (const auto& s : states_) names.push_back(s.name);
  return names;
}

nlohmann::json CSettingDataModelBase::stateValue(const std::string& name) const {
  const auto* s = entry(name);
  return s ? s->value() : nlohmann::json();
}

bool CSettingDataModelBase::observeState(const std::string& name, vui::IStateObserver* observer) const {
  const auto* s = entry(name);
  if (!s) return false;
  s->observe(observer);
  return true;
}

void CSettingDataModelBase::unobserveState(const std::string& name, vui::IStateObserver* observer) const {
  if (const auto* s = entry(name)) s->unobserve(observer);
}

void CSettingDataModelBase::resetForTesting() {
  SetInited(false);
  // Each closure carries the value its state had when declared: a flag declared false and later
  // set to true goes back to false.
  for (const auto& s : states_) s.reset();
  std::lock_guard lock(mutex_);
  refreshes_ = initializes_ = 0;
}
