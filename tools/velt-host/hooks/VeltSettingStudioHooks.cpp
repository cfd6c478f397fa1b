// The effects page's sections by name and its studio rows, through their
// test API.

#include <memory>
#include <optional>
#include <string>

#include "IVeltHostStudioHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEffectsMisses.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "testing/Effects/StudioRowsTestApi.h"

namespace {

using velt_testing::EffectsListHand;
using velt_testing::Result;
using velt_testing::StudioRowsTestApi;

EffectsListHand hooksHand() {
  return {VeltSettingEffectsReachItem, VeltSettingEffectsReachSupplementary, VeltSettingEffectsItemOrFresh,
          VeltSettingEffectsSupplementaryOrFresh, VeltSettingEffectsSectionName};
}

class StudioHooks final : public IVeltHostStudioHooks {
 public:
  Result<VeltHostStudioPage> page(bool reload, std::optional<long> scene) override {
    auto page = pageFor(scene);
    if (!page) return Result<VeltHostStudioPage>::refused(page.refusal());
    // The page's own controller builds it as it first appears; the host asks for that here.
    if (reload && page.value()->numberOfSections() == 0) page.value()->reloadData();
    return StudioRowsTestApi(page.value(), hooksHand()).rows();
  }

  Result<long> click(const std::string& section, const std::string& tile) override {
    auto page = pageFor(std::nullopt);
    if (!page) return Result<long>::refused(page.refusal());
    auto at = VeltSettingEffectsSectionNamed(*page.value(), section);
    // A miss lists what there is, as a menu's does.
    if (at < 0) return Result<long>::refused(VeltSettingEffectsNoSection(*page.value(), section));
    StudioRowsTestApi rows(page.value(), hooksHand());
    auto item = rows.tileCalled(at, tile);
    auto clicked = item ? rows.click(at, *item) : Result<long>::refused("");
    if (clicked) return clicked;
    return Result<long>::refused(VeltSettingEffectsNoTile(tile, section, rows.tileNames(at)));
  }

  Result<long> slide(const std::string& section, double value) override {
    auto page = pageFor(std::nullopt);
    if (!page) return Result<long>::refused(page.refusal());
    return StudioRowsTestApi(page.value(), hooksHand()).slide(VeltSettingEffectsSectionNamed(*page.value(), section), value);
  }

 private:
  // The page of the scene asked for; without one, the stand-alone window's,
  // else the first the manager keeps.
  static Result<std::shared_ptr<VLVirtualEffectsPage>> pageFor(std::optional<long> scene) {
    using Answer = Result<std::shared_ptr<VLVirtualEffectsPage>>;
    auto* manager = VeltSettingEffectsManager();
    if (!manager) return Answer::refused("no effects manager");
    std::shared_ptr<VLVirtualEffectsPage> page;
    if (scene) {
      page = manager->pageForScene(*scene);
    } else if (!(page = manager->pageForScene(VLVirtualEffectsMgrCore::kSceneWindow))) {
      auto pages = manager->pages();
      if (!pages.empty()) page = pages.begin()->second;
    }
    if (!page) return Answer::refused("no page");
    return page;
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostStudioHooks>(std::make_unique<StudioHooks>());

}  // namespace
