#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Curlew/Controls.h"
#include "Curlew/VUIClientMgr.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VLVideoEventProtocol.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualTab.h"
#include "Starling/VLLabel.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgr.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "support/VeltModuleTest.h"

namespace {
class VideoTabTest : public VeltModuleTest {
 protected:
  std::shared_ptr<VLSettingVirtualViewController> makePage() {
    auto tab = VLSettingVirtualTab::shared();
    tab->createItem();
    return tab->settingItem();
  }
  static void broadcastStopPreview() {
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [](VLVideoEventProtocol& t) { t.stopPreview(); });
  }
  static SimulatedSettingSearch& search() { return curlew_controls::engine().simulatedSearch(); }
};
}  // namespace

// Each process's page embeds its own manager's page of the Settings tab's
// scene, laid out 24 points down, centred, 480 wide.
TEST_F(VideoTabTest, ThePageEmbedsTheEffectsPageOfItsProcessForSceneOne) {
  auto page = makePage();
  auto content = page->contentViewController();
  ASSERT_TRUE(std::dynamic_pointer_cast<VLSTVirtualEffectsViewController>(content));
  EXPECT_EQ(content->scene(), 1);
  EXPECT_EQ(VLSTVirtualEffectsMgr::shared()->pageForScene(1), content);
  ASSERT_EQ(page->view()->subviews().size(), 1u);
  EXPECT_EQ(page->view()->subviews()[0], content->view());
  EXPECT_EQ(page->view()->constraints().size(), 4u);
  VLSettingVirtualTab::shared()->releaseItem();

  egret_controls::setConfUIPresent(true);
  auto meetingPage = makePage();
  EXPECT_TRUE(std::dynamic_pointer_cast<VLVirtualEffectsViewController>(meetingPage->contentViewController()));
  EXPECT_EQ(VLVirtualEffectsMgr::shared()->pageForScene(1), meetingPage->contentViewController());
}

TEST_F(VideoTabTest, OptionsMatchExactlyAndRequestsReachTheEffectsPage) {
  auto tab = VLSettingVirtualTab::shared();
  tab->showWithOption("vb");  // no page: nothing
  auto content = makePage()->contentViewController();
  struct Case {
    const char* option;
    std::int32_t tab;
  };
  for (const auto& c : {Case{"avatar", 2}, Case{"studio", 2}, Case{"VB", 2}, Case{"filter", 3}, Case{"vb", 1}}) {
    tab->showWithOption(c.option);
    NSRunLoop::mainRunLoop().runUntilIdle();  // the effects page selects later
    EXPECT_EQ(content->selectedTab(), c.tab) << c.option;
  }
  tab->showVirtualEffects();
  NSRunLoop::mainRunLoop().runUntilIdle();
  EXPECT_EQ(content->selectedTab(), VLVirtualEffectsPage::kDefaultTab);
}

// Entries reach the search only while the page exists, in ascending key
// order; a pick comes back to the page, which highlights the entry.
TEST_F(VideoTabTest, SearchEntriesAreHandedOverWhileThePageExistsAndPicksComeBack) {
  auto tab = VLSettingVirtualTab::shared();
  tab->userWillSearch(&search());
  EXPECT_TRUE(search().nativeHandOvers().empty());

  auto page = makePage();
  tab->userWillSearch(&search());
  auto handOvers = search().nativeHandOvers();
  ASSERT_EQ(handOvers.size(), 1u);
  const auto& root = handOvers[0];
  EXPECT_EQ(root.text + root.second + root.identifier, "");
  ASSERT_EQ(root.children.size(), page->contentViewController()->searchables().size());
  ASSERT_EQ(root.children.size(), 9u);  // Video and Appearance, and their settings
  for (std::size_t i = 1; i < root.children.size(); ++i)
    EXPECT_LT(root.children[i - 1].identifier, root.children[i].identifier);
  EXPECT_EQ(root.children[0],
            (SettingSearchData{"LN_Setting_Auto_Framing_923864 (LN_Appearance_643379)",
                               "",
                               "setting.item.6==LN_Setting_Auto_Framing_923864 (LN_Appearance_643379)",
                               true,
                               {}}));

  search().StartSearch("appearance");
  auto results = curlew_controls::searchResults();
  // The tab's own entry and the three that carry its title, once each.
  ASSERT_EQ(results.size(), 4u);
  EXPECT_NE(std::find(results.begin(), results.end(),
                      SearchResultItem{1, "LN_Appearance_643379", "setting.item.LN_Appearance_643379", false}),
            results.end());

  // The pick frames the Appearance title 0.1 s later (the page is not shown
  // here: the title stands in the list by itself).
  auto title = VLLabel::labelWithString("LN_Appearance_643379");
  auto row = std::make_shared<NSView>();
  row->addSubview(title);
  page->contentViewController()->collectionView()->addSubview(row);
  tab->onSearchSelect("setting.item.LN_Appearance_643379");
  NSRunLoop::mainRunLoop().runUntilIdle();
  env.fastForwardBySeconds(0.1);
  EXPECT_EQ(page->contentViewController()->highlightedSearchID(), "setting.item.LN_Appearance_643379");
  EXPECT_EQ(page->contentViewController()->selectedTab(), 6);
  search().EndSearch();
  search().StartSearch("appearance");
  EXPECT_TRUE(curlew_controls::searchResults().empty());  // the entries were for that search

  // A changed background list hands the entries over again.
  VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
      [](VLVideoEventProtocol& t) { t.onVirtualBackgroundSettingStatusChanged(); });
  EXPECT_EQ(search().nativeHandOvers().size(), 2u);
}

TEST_F(VideoTabTest, WithoutAManagerThePageIsEmptyAndHandsOverABareRoot) {
  class NoPages : public IVLSTVirtualEffectsMgr {
    void closeVirtualEffectsWindow() override {}
  };
  VLRouterCenter::shared().registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(std::make_shared<NoPages>());
  auto page = makePage();
  EXPECT_FALSE(page->contentViewController());
  EXPECT_TRUE(page->view()->subviews().empty());
  page->showVB();
  page->stopPreview();
  page->addSearchablesToVUI();
  ASSERT_EQ(search().nativeHandOvers().size(), 1u);
  EXPECT_TRUE(search().nativeHandOvers()[0].children.empty());
}

// The broadcast reaches the page until its clean-up; closing the window stops
// the preview before the page goes.
TEST_F(VideoTabTest, PreviewStopsReachThePageUntilItGoesAndTheWindowCloseStopsFirst) {
  auto tab = VLSettingVirtualTab::shared();
  auto content = makePage()->contentViewController();
  broadcastStopPreview();
  EXPECT_EQ(content->previewStopCount(), 1);

  tab->windowWillClose(NSNotification{});
  EXPECT_EQ(content->previewStopCount(), 2);
  EXPECT_FALSE(tab->settingItem());
  broadcastStopPreview();
  EXPECT_EQ(content->previewStopCount(), 2);

  auto again = makePage();
  again->cleanUp();
  broadcastStopPreview();
  EXPECT_EQ(again->contentViewController()->previewStopCount(), 0);
}
