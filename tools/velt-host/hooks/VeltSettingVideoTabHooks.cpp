// The Video tab's tiles of the effects page on screen, whichever process it
// serves, through their test APIs. A tile reads its process's settings as it
// comes into view.

#include <memory>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "IVeltHostVideoTabHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "testing/Effects/AppearanceTileTestApi.h"
#include "testing/Effects/EffectsPageTestApi.h"
#include "testing/Effects/VideoEventRecorder.h"
#include "testing/Effects/VideoTileTestApi.h"

namespace {

using velt_testing::AppearanceTileTestApi;
using velt_testing::Result;
using velt_testing::VideoTileTestApi;

constexpr const char* kNoManager = "no effects manager";

void settle() {
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
}

// The section's one tile as the page's collection view shows it; afresh,
// after it left the view and came back.
std::shared_ptr<NSCollectionViewItem> shownTile(VLVirtualEffectsMgrCore& m, const char* section, bool afresh) {
  auto page = velt_testing::EffectsPageTestApi::of(m);
  if (!page) return nullptr;
  auto at = page->sectionNamed(section);
  if (at < 0) return nullptr;
  // Laid out as on screen, so the tile has the width the page gives it.
  page->layOut();
  return afresh ? page->reachItemAfresh({at, 0}) : page->reachItem({at, 0});
}

class VideoTabHooks final : public IVeltHostVideoTabHooks {
 public:
  VideoAnswer videoTile(bool afresh) override {
    return withVideo([](VideoTileTestApi&) { return Result<>::done(); }, afresh);
  }

  VideoAnswer pickCamera(const std::string& name) override {
    return withVideo([&](VideoTileTestApi& tile) { return tile.pickCamera(name); });
  }

  VideoAnswer check(std::optional<velt_testing::VideoTileBox> box) override {
    return withVideo([&](VideoTileTestApi& tile) {
      return box ? tile.check(*box) : Result<>::refused("the box is hd, ratio or mirror");
    });
  }

  AppearanceAnswer appearanceTile() override {
    return withAppearance([](AppearanceTileTestApi&) { return Result<>::done(); }, true);
  }

  AppearanceAnswer toggle(std::optional<velt_testing::AppearanceRow> row) override {
    return withAppearance(
        [&](AppearanceTileTestApi& tile) { return row ? tile.toggle(*row) : Result<>::refused("no such row"); });
  }

  AppearanceAnswer slide(std::optional<velt_testing::AppearanceRow> row, double value) override {
    return withAppearance([&](AppearanceTileTestApi& tile) {
      return row ? tile.slide(*row, value) : Result<>::refused("no such slider");
    });
  }

  AppearanceAnswer setLowLight(std::optional<velt_testing::LowLightMode> mode) override {
    return withAppearance([&](AppearanceTileTestApi& tile) {
      return mode ? tile.setLowLight(*mode) : Result<>::refused("the mode is auto or manual");
    });
  }

 private:
  // Runs the user's act on the tile on screen, then answers the tile and
  // what the previews heard meanwhile.
  template <class Act>
  VideoAnswer withVideo(Act act, bool afresh = false) {
    auto* m = VeltSettingEffectsManager();
    if (!m) return VideoAnswer::refused(kNoManager);
    auto tile = VideoTileTestApi::of(shownTile(*m, "Video", afresh));
    if (!tile) return VideoAnswer::refused(tile.refusal());
    if (!heard_) heard_ = velt_testing::VideoEventRecorder::listen();
    heard_->take();
    if (auto done = act(tile.value()); !done) return VideoAnswer::refused(done.refusal());
    settle();
    auto state = tile.value().state();
    return VeltHostVideoTile{std::move(state), heard_->take()};
  }

  template <class Act>
  static AppearanceAnswer withAppearance(Act act, bool afresh = false) {
    auto* m = VeltSettingEffectsManager();
    if (!m) return AppearanceAnswer::refused(kNoManager);
    auto tile = AppearanceTileTestApi::of(shownTile(*m, "Appearance", afresh));
    if (!tile) return AppearanceAnswer::refused(tile.refusal());
    if (auto done = act(tile.value()); !done) return AppearanceAnswer::refused(done.refusal());
    settle();
    return tile.value().state(m->calculateVideoSettingHeight());
  }

  // Made on first ask and kept: the previews' broadcasts, heard since the last answer.
  std::shared_ptr<velt_testing::VideoEventRecorder> heard_;
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostVideoTabHooks>(std::make_unique<VideoTabHooks>());

}  // namespace
