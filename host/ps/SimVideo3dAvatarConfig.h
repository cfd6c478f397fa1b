#pragma once

#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/SimInterface.h"
#include "ps/SimListedItems.h"
#include "ps/SimSceneValues.h"

namespace ps {

// Avatar lists a test sets, the selection per scene read back, and the
// avatars whose data is ready or downloading.
class SimVideo3dAvatarConfig : public SimInterface<IPSVideo3dAvatarConfig, IPSVideo3dAvatarConfigSink> {
 public:
  explicit SimVideo3dAvatarConfig(SimState& state) : SimInterface("IPSVideo3dAvatarConfig", state) {}

  int NeedPromptBiometricDisclaimer() override {
    return static_cast<int>(state_.answer("NeedPromptBiometricDisclaimer", 0));
  }
  void AgreeBiometricDisclaimer() override { state_.call("AgreeBiometricDisclaimer"); }
  void DisagreeBiometricDisclaimer() override { state_.call("DisagreeBiometricDisclaimer"); }
  std::uint32_t GetCustom3dAvatarCount() override { return custom_.count(); }
  const PSCustom3dAvatarItem* GetCustom3dAvatarAt(std::uint32_t index) override { return custom_.at(index); }
  std::uint32_t GetAnimal3dAvatarCount() override { return animals_.count(); }
  const PSAnimal3dAvatarItem* GetAnimal3dAvatarAt(std::uint32_t index) override { return animals_.at(index); }
  PS3dAvatarConfig Get3dAvatarConfig(PSScene scene, bool* mandatory) override {
    state_.call("Get3dAvatarConfig", scene, mandatory != nullptr);
    return selected_.get(scene);
  }
  void Set3dAvatarConfig(PSScene scene, const PS3dAvatarConfig& config) override {
    state_.call("Set3dAvatarConfig", scene, config.avatarId.type, config.avatarId.index);
    selected_.set(scene, config);
  }
  int Is3dAvatarDataReady(const AvatarId& id) override { return has(ready_, id); }
  int IsDownloading3dAvatar(const AvatarId& id) override { return has(downloading_, id); }
  void Download3dAvatar(const AvatarId& id) override {
    state_.call("Download3dAvatar", id.type, id.index);
    std::lock_guard lock(mutex_);
    downloading_.insert({id.type, id.index});
  }

  PS3dAvatarConfig GetLastUsed3dAvatarConfig(PSScene scene, bool mandatory) override {
    state_.call("GetLastUsed3dAvatarConfig", scene, mandatory);
    std::lock_guard lock(mutex_);
    return lastUsed_;
  }
  int IsDefaultComponentReady() override { return static_cast<int>(state_.answer("IsDefaultComponentReady", 0)); }
  int IsDownloadingDefaultComponent() override {
    return static_cast<int>(state_.answer("IsDownloadingDefaultComponent", 0));
  }
  void DownloadDefaultComponent() override { state_.call("DownloadDefaultComponent"); }
  std::uint32_t GetElementCategory(std::int32_t elementType) override {
    return state_.fact<std::uint32_t>("GetElementCategory", 0, elementType);
  }
  int IsAutoApply3dAvatar() override { return static_cast<int>(state_.answer("IsAutoApply3dAvatar", 0)); }
  int Is3dAvatarSettingPersist(PSScene scene, bool mandatory) override {
    state_.call("Is3dAvatarSettingPersist", scene, mandatory);
    std::lock_guard lock(mutex_);
    return persist_ ? 1 : 0;
  }
  void Set3dAvatarSettingPersist(PSScene scene, bool persist) override {
    state_.call("Set3dAvatarSettingPersist", scene, persist);
    std::lock_guard lock(mutex_);
    persist_ = persist;
  }

  // Test side.
  void setAvatars(std::vector<PSCustom3dAvatarItem> custom, std::vector<PSAnimal3dAvatarItem> animals) {
    custom_.set(std::move(custom), {});
    animals_.set(std::move(animals), {});
  }
  void setAnimals(std::vector<PSAnimal3dAvatarItem> animals) { animals_.set(std::move(animals), {}); }
  void setLastUsed(const PS3dAvatarConfig& config) {
    std::lock_guard lock(mutex_);
    lastUsed_ = config;
  }
  void setDataReady(const AvatarId& id) {
    std::lock_guard lock(mutex_);
    ready_.insert({id.type, id.index});
  }
  // A download ends; 1 makes the data present.
  void finishDownload(const AvatarId& id, std::int32_t status) {
    std::lock_guard lock(mutex_);
    downloading_.erase({id.type, id.index});
    if (status == 1) ready_.insert({id.type, id.index});
  }
  PS3dAvatarConfig selected(PSScene scene) { return selected_.get(scene); }
  void setSelected(PSScene scene, const PS3dAvatarConfig& config) { selected_.set(scene, config); }
  void reset() {
    sinks_.clear();
    custom_.clear();
    animals_.clear();
    selected_.clear();
    std::lock_guard lock(mutex_);
    lastUsed_ = {};
    ready_.clear();
    downloading_.clear();
    persist_ = false;
  }

 private:
  int has(const std::set<std::pair<std::int32_t, std::int32_t>>& set, const AvatarId& id) {
    std::lock_guard lock(mutex_);
    return set.count({id.type, id.index}) ? 1 : 0;
  }
  SimListedItems<PSCustom3dAvatarItem> custom_;
  SimListedItems<PSAnimal3dAvatarItem> animals_;
  SimSceneRecords<PS3dAvatarConfig> selected_;
  std::mutex mutex_;
  PS3dAvatarConfig lastUsed_;
  std::set<std::pair<std::int32_t, std::int32_t>> ready_;
  std::set<std::pair<std::int32_t, std::int32_t>> downloading_;
  bool persist_ = false;
};

}  // namespace ps
