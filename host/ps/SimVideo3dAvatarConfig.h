#pragma once

#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "ImageIO/ImageIO.h"
#include "Plover/CustomAvatarElementCatalogue.h"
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
  // A seeded answer, else where the catalogue lists the type.
  std::uint32_t GetElementCategory(std::int32_t elementType) override {
    return state_.fact<std::uint32_t>("GetElementCategory", listedCategory(elementType), elementType);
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

  std::int32_t GetCustom3dAvatarElementCount(std::int32_t category) override {
    std::lock_guard lock(mutex_);
    return countOf(catalogue_.elements, category);
  }
  const velt_data::Custom3DAvatarElement_s* GetCustom3dAvatarElementAt(std::int32_t category,
                                                                       std::int32_t index) override {
    std::lock_guard lock(mutex_);
    return recordOf(catalogue_.elements, category, index);
  }
  std::int32_t GetCustom3dAvatarElementColorCount(std::int32_t category) override {
    std::lock_guard lock(mutex_);
    return countOf(catalogue_.colors, category);
  }
  const velt_data::Custom3DAvatarElementColor_s* GetCustom3dAvatarElementColorAt(std::int32_t category,
                                                                                 std::int32_t index) override {
    std::lock_guard lock(mutex_);
    return recordOf(catalogue_.colors, category, index);
  }
  std::int32_t GetCustom3dAvatarElementEffectCount(std::int32_t category) override {
    std::lock_guard lock(mutex_);
    return countOf(catalogue_.effects, category);
  }
  const velt_data::Custom3DAvatarElementEffect_s* GetCustom3dAvatarElementEffectAt(std::int32_t category,
                                                                                   std::int32_t index) override {
    std::lock_guard lock(mutex_);
    return recordOf(catalogue_.effects, category, index);
  }
  int IsCustom3dAvatarElementDataReady(const PS3dAvatarElement& element) override {
    std::lock_guard lock(mutex_);
    return missingElements_.count({element.type, element.index}) ? 0 : 1;
  }
  int IsDownloadingCustom3dAvatarElement(const PS3dAvatarElement& element) override {
    return has(downloadingElements_, {element.type, element.index});
  }
  int DownloadCustom3dAvatarElement(const PS3dAvatarElement& element) override {
    state_.call("DownloadCustom3dAvatarElement", element.type, element.index);
    std::lock_guard lock(mutex_);
    downloadingElements_.insert({element.type, element.index});
    return 1;
  }

  const PSCustom3dAvatarItem* GetCustom3dAvatarById(const AvatarId& id) override {
    return custom_.find([&](const PSCustom3dAvatarItem& item) { return sameId(item.avatarId, id); });
  }
  // Listed after the others, one past the highest index of its type;
  // "CreateCustom3dAvatar" 0 refuses.
  int CreateCustom3dAvatar(const velt_data::Custom3DAvatarComponent& component, const Bsk::CStringT<char>& thumbPath,
                           AvatarId& id) override {
    state_.call("CreateCustom3dAvatar", thumbPath);
    if (state_.answer("CreateCustom3dAvatar", 1) != 1) return 0;
    PSCustom3dAvatarItem item{{kCreatedType, 1}, 0, thumbPath, component};
    for (std::uint32_t i = 0; i < custom_.count(); ++i)
      if (const auto* other = custom_.at(i);
          other && other->avatarId.type == kCreatedType && other->avatarId.index >= item.avatarId.index)
        item.avatarId.index = other->avatarId.index + 1;
    // "CreatedCustom3dAvatarIndex" hands out another index (a service's bad answer).
    item.avatarId.index = static_cast<std::int32_t>(state_.answer("CreatedCustom3dAvatarIndex", item.avatarId.index));
    id = item.avatarId;
    custom_.add(std::move(item), {});
    return 1;
  }
  // "UpdateCustom3dAvatar" answers when set; otherwise stored when listed.
  int UpdateCustom3dAvatar(const AvatarId& id, const velt_data::Custom3DAvatarComponent& component,
                           const Bsk::CStringT<char>& thumbPath) override {
    state_.call("UpdateCustom3dAvatar", id.type, id.index, thumbPath);
    bool listed = custom_.find([&](const PSCustom3dAvatarItem& item) { return sameId(item.avatarId, id); }) != nullptr;
    auto result = static_cast<int>(state_.answer("UpdateCustom3dAvatar", listed ? 1 : 0));
    if (result != 0 && listed)
      custom_.update([&](PSCustom3dAvatarItem& item) {
        if (!sameId(item.avatarId, id)) return;
        item.component = component;
        item.thumbPath = thumbPath;
      });
    return result;
  }
  velt_data::Custom3DAvatarComponent GetCustom3dAvatarDefaultComponent() override {
    state_.call("GetCustom3dAvatarDefaultComponent");
    std::lock_guard lock(mutex_);
    return defaultComponent_;
  }
  int DeleteCustom3dAvatar(const AvatarId& id) override {
    state_.call("DeleteCustom3dAvatar", id.type, id.index);
    return custom_.erase([&](const PSCustom3dAvatarItem& item) { return sameId(item.avatarId, id); }) ? 1 : 0;
  }
  // One shade per look, so copies of one look draw alike;
  // "RenderCustom3dAvatarThumbnail" 0 draws nothing.
  int RenderCustom3dAvatarThumbnail(const velt_data::Custom3DAvatarComponent& component,
                                    std::shared_ptr<NSBitmapImageRep>& bitmap, std::int32_t width,
                                    std::int32_t height) override {
    state_.call("RenderCustom3dAvatarThumbnail", static_cast<std::int64_t>(component.elements.size()), width, height);
    if (state_.answer("RenderCustom3dAvatarThumbnail", 1) != 1 || width <= 0 || height <= 0) return 0;
    std::uint32_t shade = 0;
    for (const auto& [category, e] : component.elements)
      shade = shade * 31 + static_cast<std::uint32_t>(e.type * 7 + e.index);
    auto pixels = std::make_shared<ImageIOBitmap>();
    pixels->width = static_cast<std::uint32_t>(width);
    pixels->height = static_cast<std::uint32_t>(height);
    pixels->rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                        static_cast<std::uint8_t>(0x40 + shade % 0x80));
    bitmap = std::make_shared<NSBitmapImageRep>(std::move(pixels));
    return 1;
  }

  // Test side.
  // The user's cartoon avatars as they are now.
  std::vector<PSCustom3dAvatarItem> customAvatars() const {
    std::vector<PSCustom3dAvatarItem> out;
    for (std::uint32_t i = 0; i < custom_.count(); ++i)
      if (const auto* item = custom_.at(i)) out.push_back(*item);
    return out;
  }
  // The cartoon store's parts, every element's data present until made missing.
  void setElementCatalogue(CustomAvatarElementCatalogue catalogue) {
    std::lock_guard lock(mutex_);
    catalogue_ = std::move(catalogue);
  }
  void setElementMissing(const PS3dAvatarElement& element) {
    std::lock_guard lock(mutex_);
    missingElements_.insert({element.type, element.index});
  }
  // An element's download ends; 1 makes its data present.
  void finishElementDownload(const PS3dAvatarElement& element, std::int32_t status) {
    std::lock_guard lock(mutex_);
    downloadingElements_.erase({element.type, element.index});
    if (status == 1) missingElements_.erase({element.type, element.index});
  }
  void setAvatars(std::vector<PSCustom3dAvatarItem> custom, std::vector<PSAnimal3dAvatarItem> animals) {
    custom_.set(std::move(custom), {});
    animals_.set(std::move(animals), {});
  }
  void setAnimals(std::vector<PSAnimal3dAvatarItem> animals) { animals_.set(std::move(animals), {}); }
  void setDefaultComponent(velt_data::Custom3DAvatarComponent component) {
    std::lock_guard lock(mutex_);
    defaultComponent_ = std::move(component);
  }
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
    catalogue_ = {};
    defaultComponent_ = {};
    missingElements_.clear();
    downloadingElements_.clear();
  }

 private:
  static constexpr std::int32_t kCreatedType = 1;
  static bool sameId(const AvatarId& a, const AvatarId& b) { return a.type == b.type && a.index == b.index; }
  int has(const std::set<std::pair<std::int32_t, std::int32_t>>& set, const AvatarId& id) {
    std::lock_guard lock(mutex_);
    return set.count({id.type, id.index}) ? 1 : 0;
  }
  template <class Lists>
  static std::int32_t countOf(const Lists& lists, std::int32_t category) {
    auto it = lists.find(category);
    return it == lists.end() ? 0 : static_cast<std::int32_t>(it->second.size());
  }
  template <class Lists>
  static auto recordOf(const Lists& lists, std::int32_t category, std::int32_t index)
      -> decltype(&lists.begin()->second[0]) {
    auto it = lists.find(category);
    if (it == lists.end() || index < 0 || index >= static_cast<std::int32_t>(it->second.size())) return nullptr;
    return &it->second[static_cast<std::size_t>(index)];
  }
  std::int64_t listedCategory(std::int32_t elementType) {
    std::lock_guard lock(mutex_);
    for (const auto& [category, list] : catalogue_.elements)
      for (const auto& e : list)
        if (e.elementId.type == elementType) return category;
    return 0;
  }
  SimListedItems<PSCustom3dAvatarItem> custom_;
  SimListedItems<PSAnimal3dAvatarItem> animals_;
  SimSceneRecords<PS3dAvatarConfig> selected_;
  std::mutex mutex_;
  PS3dAvatarConfig lastUsed_;
  std::set<std::pair<std::int32_t, std::int32_t>> ready_;
  std::set<std::pair<std::int32_t, std::int32_t>> downloading_;
  bool persist_ = false;
  CustomAvatarElementCatalogue catalogue_;
  velt_data::Custom3DAvatarComponent defaultComponent_;
  std::set<std::pair<std::int32_t, std::int32_t>> missingElements_;
  std::set<std::pair<std::int32_t, std::int32_t>> downloadingElements_;
};

}  // namespace ps
