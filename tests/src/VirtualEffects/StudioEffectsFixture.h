/*
 * Runs one set of studio-effects tests against two backends: isMain() sends each helper to
 * ps_controls for the main process or to egret_controls for the meeting. SetUp puts both in the
 * state where the studio-effects group shows and installs download doubles. A test then seeds
 * styles and stored records, calls openPage, which builds the rows from them, acts through click
 * or postDataNote, and reads the result back with stored. Rows are found by pointer, because their
 * section numbers shift as colour rows come and go.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "ps/Controls.h"
#include "ps/StudioEffectControls.h"
#include "support/DownloadDoubles.h"
#include "support/VeltModuleTest.h"
#include "testing/Effects/EffectsPageTestApi.h"
#include "testing/Effects/StudioRowsTestApi.h"

namespace studio_test {

// Each effect's numbers in both backends, written out so a wrong mapping shows.
struct Numbers {
  // meetingCategory picks the meeting's stored record and meetingKind its item list; mainKey
  // serves for both in the main process, and cate goes into the data note. The lip is the effect
  // whose mainKey (1) and cate (4) differ, so it shows a mix-up that the other two would hide.
  std::int32_t meetingCategory, meetingKind, mainKey, cate;
};
inline constexpr Numbers kLip{0, 4, 1, 4};
inline constexpr Numbers kMoustache{1, 2, 2, 2};
inline constexpr Numbers kEyebrows{2, 3, 3, 3};

inline velt_data::FaceMakeupItem_s style(std::int32_t type, std::int32_t index, std::string name,
                                         std::string thumb = {}) {
  velt_data::FaceMakeupItem_s item;
  item.type = type;
  item.index = index;
  item.name = name;
  item.thumbPath = thumb;
  return item;
}

// Keeps the order, which decides each style's tile. The thumbnail goes before the name here; both
// are strings, so swapping them would still compile.
inline std::vector<BskFaceMakeupItem> meetingItems(const std::vector<velt_data::FaceMakeupItem_s>& items) {
  std::vector<BskFaceMakeupItem> out;
  for (const auto& i : items) out.push_back({i.type, i.index, i.thumbPath, i.name, {}});
  return out;
}

// Both copies: the parameter is YES for the main process.
class StudioEffectsTest : public EffectsBothCopiesTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp returns only from that function; the macro stops this one
    // too, so nothing below runs on a half-built environment.
    ASSERT_NO_FATAL_FAILURE(EffectsBothCopiesTest::SetUp());
    ps_controls::setCameras({{"cam", "FaceTime", ""}});  // the avatar state is the camera's
    setAvatarOn(false);
    auto doubles = download_doubles::install();
    ondemand = doubles.ondemand;
    prompts = doubles.panels;
    // The studio-effects group shows: face makeup supported and studio effects allowed.
    egret_controls::setAnswer("CanSupportFaceMakeup", 1);
    // Both backends get their answers whichever copy runs, so no branch is needed. The names
    // differ slightly between them, so each has to be spelled in its own form.
    ps_controls::setAnswer("IsSupportFaceMakeup", 1);
    egret_controls::setAnswer("IsStudioEffectsEnabled", 1);
    ps_controls::setAnswer("IsStudioEffectEnabled", 1);
  }
  // The backend's side, in the copy's own numbering.
  void seedStyles(const Numbers& n, std::vector<velt_data::FaceMakeupItem_s> items) {
    if (isMain())
      ps_controls::setStudioEffectItems(n.mainKey, std::move(items));
    else
      egret_controls::setFaceMakeupItems(n.meetingKind, meetingItems(items));
  }
  // Changes only the answer about the data. A pick that is already waiting hears of it through
  // postDataNote.
  void setReady(std::int32_t type, std::int32_t index, bool ready = true) {
    if (isMain())
      ps_controls::setStudioEffectDataReady(type, index, ready);
    else
      egret_controls::setFaceMakeupDataReady(type, index, ready);
  }
  // nullopt: nothing stored (main: no entry).
  std::optional<VLStudioEffectRecord> stored(const Numbers& n) {
    if (isMain()) {
      auto configs = ps_controls::studioEffectConfig();
      auto it = configs.find(n.mainKey);
      if (it == configs.end()) return std::nullopt;
      // The main configuration has no category, so -1 fills that field and tests compare only the
      // others.
      return VLStudioEffectRecord{
          -1, it->second.type, it->second.index, it->second.customFlag, it->second.color, it->second.opacity};
    }
    // The meeting hands back a record even when no style is applied. That is why tests check the
    // index as well as the optional before they say that nothing was stored.
    auto s = egret_controls::studioEffectSetting(n.meetingCategory);
    return VLStudioEffectRecord{s.category, s.type, s.index, s.customFlag, s.color, s.opacity};
  }
  void store(const Numbers& n, std::int32_t type, std::int32_t index, std::uint64_t color, std::uint8_t opacity,
             bool custom) {
    if (isMain()) {
      // The whole map is read, changed and written back, so the entries of the other effects
      // survive.
      auto configs = ps_controls::studioEffectConfig();
      // Colour and opacity come before the custom flag here, while the meeting's record takes the
      // flag first.
      configs[n.mainKey] = ps::PSStudioEffectSingleConfig{type, index, color, opacity, custom ? 1 : 0};
      ps_controls::setStudioEffectConfig(configs);
    } else {
      egret_controls::setStudioEffectSetting(
          BskStudioEffectSettingData{n.meetingCategory, type, index, custom ? 1 : 0, color, opacity});
    }
  }
  // Changes the answers only; an open page has to be reloaded before its footer follows.
  void setAvatarOn(bool on) {
    egret_controls::setAnswer("Is3DAvatarApplied", on);
    ps_controls::setAnswer("Is3DAvatarEffectOpened", on);
  }
  // True means that effects are disabled. If an avatar is applied as well, a tile's tip gives this
  // reason and not the avatar's.
  void setDeepfake(bool on) {
    egret_controls::setAnswer("isDeepfakeEffectsDisabled", on);
    ps_controls::setAnswer("IsVideoEffectsDisabled", on);
  }
  void removeBackend() {
    egret_controls::setInterfacePresent("IBskVideoAPI", false);
    ps_controls::setInterfaceAvailable("IPSVideoStudioEffectConfig", false);
  }

  // The stand-alone window's page, shown.
  std::shared_ptr<VLVirtualEffectsPage> openPage() {
    mgr().showVirtualEffectsWindow();
    // Lets the work queued by showing the window finish before the page is looked up.
    env.runUntilIdle();
    auto page = mgr().pages().at(2);
    // A test may call this repeatedly with new settings, so the rows are reloaded even where the
    // page already exists.
    page->reloadData();
    return page;
  }
  struct Rows {
    std::shared_ptr<VLVirtualEffectsSection> eyebrows, eyebrowColors, moustache, moustacheColors, lip;
  };
  Rows rows(VLVirtualEffectsPage& page) {
    if (isMain()) {
      // The reference cast throws std::bad_cast if the page belongs to the other copy, so a
      // mismatch cannot pass unnoticed.
      auto& g = dynamic_cast<VLSTVirtualEffectsViewController&>(page).studioEffects();
      return {g.eyebrows(), g.eyebrowColors(), g.moustache(), g.moustacheColors(), g.lip()};
    }
    auto& g = dynamic_cast<VLVirtualEffectsViewController&>(page).studioEffects();
    return {g.eyebrows(), g.eyebrowColors(), g.moustache(), g.moustacheColors(), g.lip()};
  }

 public:
  // The row's place on the page; -1 while it is not shown.
  static std::int64_t sectionOf(VLVirtualEffectsPage& page, const std::shared_ptr<VLVirtualEffectsSection>& row) {
    const auto& sections = page.sections();
    // Compares identity, not content, and is worked out afresh on each call, since a colour row
    // appearing above moves the rows below it.
    for (std::size_t i = 0; i < sections.size(); ++i)
      if (sections[i] == row) return static_cast<std::int64_t>(i);
    return -1;
  }
  // The tile, scrolled into view.
  static std::shared_ptr<NSCollectionViewItem> tile(VLVirtualEffectsPage& page,
                                                    const std::shared_ptr<VLVirtualEffectsSection>& row,
                                                    std::int64_t item) {
    // The row must be shown: for a hidden one sectionOf gives -1, which is passed on as the
    // section.
    return velt_testing::EffectsPageTestApi(page).reachItem({sectionOf(page, row), item});
  }
  // A user's click on a tile of a shown row.
  static void click(VLVirtualEffectsPage& page, const std::shared_ptr<VLVirtualEffectsSection>& row,
                    std::int64_t item) {
    auto clicked =
        velt_testing::StudioRowsTestApi(velt_testing::EffectsPageTestApi(page)).click(sectionOf(page, row), item);
    // A fatal assertion leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_TRUE(clicked) << "no tile " << item;
  }
  static std::shared_ptr<VLStudioEffectColorItemModelBase> swatch(VLVirtualEffectsPage& page,
                                                                  const std::shared_ptr<VLVirtualEffectsSection>& row,
                                                                  std::int64_t item) {
    // Null when the tile is missing or is not a colour swatch, which lets selected() skip it.
    auto t = std::dynamic_pointer_cast<VLVirtualEffectsColorSwatchTile>(tile(page, row, item));
    return t ? t->model() : nullptr;
  }
  // The positions of a colour row's selected swatches.
  static std::vector<int> selected(VLVirtualEffectsPage& page, const std::shared_ptr<VLVirtualEffectsSection>& row) {
    // A list and not a single position, so that no selection or two at once shows up in a
    // comparison.
    std::vector<int> out;
    for (int i = 0; i < page.collectionView()->numberOfItemsInSection(sectionOf(page, row)); ++i)
      if (auto s = swatch(page, row, i); s && s->isSelected()) out.push_back(i);
    return out;
  }
  // The backend's data note, as the host or the adapter posts it.
  static void postDataNote(std::int32_t cate, std::int32_t type, std::int32_t index, bool result) {
    // The note carries only the outcome and the style's identity. For a success, tests call
    // setReady first so that the backend's answer agrees with it.
    NSNotificationCenter::defaultCenter().postNotificationName(
        "kVLFaceMakeupDataDownloaded", nullptr,
        {{"result", result ? 1 : 0}, {"type", type}, {"index", index}, {"cate", cate}});
  }

 protected:
  std::vector<nlohmann::json> interactions() {
    std::vector<nlohmann::json> out;
    // The default keeps events without a method from throwing; they are simply passed over.
    for (const auto& e : app_controls::tracker()->events())
      if (e.value("method", "") == "trackSettingInteractionWithSource") out.push_back(e);
    return out;
  }
  // The studio-effects prompt, once a row asked for it.
  download_doubles::Panel* prompt() {
    auto it = prompts->panels.find(7);
    // A panel that exists but was never requested counts as no prompt. The pointer is borrowed
    // from prompts, so it must not be kept beyond the entry's life.
    return it == prompts->panels.end() || it->second->requests == 0 ? nullptr : it->second.get();
  }

  // Inserting 4 into its missing set makes the next pick ask for the component first.
  std::shared_ptr<download_doubles::Ondemand> ondemand;
  std::shared_ptr<download_doubles::Panels> prompts;
};

}  // namespace studio_test
