/*
 * These tests check what the share page puts into its model each time it appears: whether the
 * system picker option and the learn-more link are visible, and that advanced mode is off. The
 * system version and the stored key are changed between appearances, so the values must be read
 * afresh each time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "App/SimulatedHost.h"
#include "Curlew/CSettingShareDataModel.h"
#include "Dunlin/Controls.h"
#include "Foundation/NSProcessInfo.h"
#include "Plover/IVeltSDKMemoryHelper.h"
#include "SettingDialog/DunlinImplemented/Share/VLSettingShareViewController.h"
#include "SettingDialog/SettingItemProtocol/Share/VLShareSettingItemController.h"
#include "Starling/VLRouterCenter.h"
#include "support/VeltModuleTest.h"

namespace {
class ShareTest : public VeltModuleTest {
 protected:
  CSettingShareDataModel& model() { return *CSettingShareDataModel::GetInstance(); }
  std::shared_ptr<VLShareSettingItemController> controller = std::make_shared<VLShareSettingItemController>();
};
}  // namespace

TEST_F(ShareTest, TheSystemPickerShowsFromFourteenTwo) {
  // Versions compare part by part: 14.1.9 is still below 14.2 although it has more parts, and
  // 15.0.1 is above it although its second part is smaller.
  const std::pair<const char*, bool> cases[] = {{"14.1", false}, {"14.1.9", false}, {"14.2", true}, {"15.0.1", true}};
  for (const auto& [version, shown] : cases) {
    ASSERT_TRUE(NSProcessInfo::setOperatingSystemVersionTextForTesting(version));
    controller->vlViewWillAppear();
    EXPECT_EQ(model().useSystemPickerVisible.Get(), shown) << version;
  }
  EXPECT_EQ(model().refreshCountForTesting(), 4);  // activated each time
  // Initialization happens on the first appearance only, while the refresh is repeated on all
  // four.
  EXPECT_EQ(model().initializeCountForTesting(), 1);
}

TEST_F(ShareTest, KeySixThousandSeventyFourHidesTheLearnMoreLink) {
  auto store = app_controls::sdkMemory();
  controller->vlViewWillAppear();
  EXPECT_TRUE(model().learnMoreVisible.Get());  // key never set
  store->setValue(6074, true);
  controller->vlViewWillAppear();
  EXPECT_FALSE(model().learnMoreVisible.Get());
  store->setValue(6074, false);
  controller->vlViewWillAppear();
  EXPECT_TRUE(model().learnMoreVisible.Get());
  // The key is set to hide the link before the store is removed, so a visible link can only come
  // from the missing store.
  store->setValue(6074, true);
  VLRouterCenter::shared().removeSingletonForProtocol<IVeltSDKMemoryHelper>();
  controller->vlViewWillAppear();
  EXPECT_TRUE(model().learnMoreVisible.Get());  // no store
}

TEST_F(ShareTest, ThePageComesOnScreenWithAdvancedOffAtItsTop) {
  controller->setVUIAdvanceMode(true);
  EXPECT_TRUE(controller->DunlinAdvanceMode());
  // The page is not given the controller, yet its appearing clears the flag the controller
  // reports, so both work on shared state.
  auto page = std::make_shared<VLSettingShareViewController>();
  page->viewWillAppear();
  page->viewDidAppear();
  EXPECT_FALSE(controller->DunlinAdvanceMode());
  EXPECT_EQ(dunlin_controls::scrolledToTop(), (std::vector<std::string>{"shareScreen.scrollView"}));
}
