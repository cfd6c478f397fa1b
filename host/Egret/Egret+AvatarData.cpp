#include "Egret/Egret+Internal.h"
#include "Egret/EgretAvatarElements.h"

using namespace vl_egret;

namespace {

class SimulatedCustomAvatarDataAPI : public IBskCustomAvatarDataAPI {
 public:
  // The listed avatars unless a count is seeded.
  std::int32_t GetCustom3DAvatarCount() override {
    state().call("GetCustom3DAvatarCount");
    std::int64_t listed;
    {
      std::lock_guard lock(state().mutex);
      listed = static_cast<std::int64_t>(state().customAvatars.size());
    }
    return static_cast<std::int32_t>(state().answer("GetCustom3DAvatarCount", listed));
  }
  const BskCustom3DAvatarItem* GetCustom3DAvatarAt(std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    auto& list = state().customAvatars;
    return index >= 0 && index < static_cast<std::int32_t>(list.size()) ? &list[index] : nullptr;
  }
  int IsCustom3DAvatarDataReady(const AvatarId& id) override { return has(state().avatarReady, id); }
  int IsDownloadingCustom3DAvatar(const AvatarId& id) override { return has(state().avatarDownloading, id); }
  int DownloadCustom3DAvatar(const AvatarId& id, std::int32_t option) override {
    state().call("DownloadCustom3DAvatar", id.type, id.index, option);
    std::lock_guard lock(state().mutex);
    state().avatarDownloading.insert({id.type, id.index});
    return 1;
  }
  int IsDefaultComponentReady() override { return static_cast<int>(state().answer("IsDefaultComponentReady", 0)); }
  int IsDownloadingDefaultComponent() override {
    return static_cast<int>(state().answer("IsDownloadingDefaultComponent", 0));
  }
  int DownloadDefaultComponent(std::int32_t option) override {
    state().call("DownloadDefaultComponent", option);
    return 1;
  }
  std::int32_t GetElementCount(std::int32_t category) override { return egret_avatar_elements::elementCount(category); }
  const velt_data::Custom3DAvatarElement_s* GetElementAt(std::int32_t category, std::int32_t index) override {
    return egret_avatar_elements::elementAt(category, index);
  }
  std::int32_t GetElementColorCount(std::int32_t category) override { return egret_avatar_elements::colorCount(category); }
  const velt_data::Custom3DAvatarElementColor_s* GetElementColorAt(std::int32_t category, std::int32_t index) override {
    return egret_avatar_elements::colorAt(category, index);
  }
  std::int32_t GetElementEffectCount(std::int32_t category) override {
    return egret_avatar_elements::effectCount(category);
  }
  const velt_data::Custom3DAvatarElementEffect_s* GetElementEffectAt(std::int32_t category, std::int32_t index) override {
    return egret_avatar_elements::effectAt(category, index);
  }
  int IsElementDataReady(const velt_data::Custom3DAvatarElementId& id) override {
    return egret_avatar_elements::isReady(id);
  }
  int IsDownloadingElement(const velt_data::Custom3DAvatarElementId& id) override {
    return egret_avatar_elements::isDownloading(id);
  }
  int DownloadElement(const velt_data::Custom3DAvatarElementId& id, std::int32_t option) override {
    return egret_avatar_elements::download(id, option);
  }

 private:
  static int has(const std::set<std::pair<std::int32_t, std::int32_t>>& set, const AvatarId& id) {
    std::lock_guard lock(state().mutex);
    return set.count({id.type, id.index}) ? 1 : 0;
  }
};

}  // namespace

IBskCustomAvatarDataAPI* vl_egret::customAvatarDataAPI() {
  return handOut<IBskCustomAvatarDataAPI, SimulatedCustomAvatarDataAPI>("IBskCustomAvatarDataAPI");
}
