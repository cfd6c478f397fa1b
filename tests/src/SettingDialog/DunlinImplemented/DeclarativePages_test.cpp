#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Curlew/CRoomsSettingDataModel.h"
#include "Curlew/SettingPanels.h"
#include "Dunlin/Controls.h"
#include "SettingDialog/DunlinImplemented/Accessibility/VLSettingAccessibilityViewController.h"
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralViewController.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingViewController.h"
#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationViewController.h"
#include "SettingDialog/DunlinImplemented/Recording/VLSettingRecordingViewController.h"
#include "SettingDialog/DunlinImplemented/Rooms/VLSettingRoomsViewController.h"
#include "SettingDialog/DunlinImplemented/Share/VLSettingShareViewController.h"
#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticViewController.h"
#include "SettingDialog/Page/VLSettingDeclarativePage.h"
#include "support/VeltModuleTest.h"

namespace {
struct PageCase {
  const char* pageClass;
  const char* panel;
  std::function<std::shared_ptr<VLSettingDeclarativePage>()> make;
};

template <class Page>
std::shared_ptr<VLSettingDeclarativePage> make() {
  return std::make_shared<Page>();
}

const PageCase kPages[] = {
    {"VLSettingGeneralViewController", "SettingPanelGeneral", make<VLSettingGeneralViewController>},
    {"VLSettingRoomsViewController", "SettingPanelRooms", make<VLSettingRoomsViewController>},
    {"VLSettingRecordingViewController", "SettingPanelRecordings", make<VLSettingRecordingViewController>},
    {"VLSettingMeetingViewController", "SettingPanelMeetings", make<VLSettingMeetingViewController>},
    {"VLSettingStatisticViewController", "SettingPanelStatistics", make<VLSettingStatisticViewController>},
    {"VLSettingNotificationViewController", "SettingPanelNotifications", make<VLSettingNotificationViewController>},
    {"VLSettingShareViewController", "SettingPanelShareScreen", make<VLSettingShareViewController>},
    {"VLSettingAccessibilityViewController", "SettingPanelAccessibility", make<VLSettingAccessibilityViewController>},
};

std::string panelOf(const VLSettingDeclarativePage& page) {
  auto root = page.DunlinView();
  auto node = root ? std::dynamic_pointer_cast<SettingPanelNode>(root->rootNode()) : nullptr;
  return node ? node->panelName() : "none";
}

class DeclarativePagesTest : public VeltModuleTest {};
}  // namespace

TEST_F(DeclarativePagesTest, APanelLoadsOnAppearOrSearchOnceAndGoesWithCleanUp) {
  for (const auto& c : kPages) {
    SCOPED_TRACE(c.pageClass);
    for (bool bySearch : {false, true}) {
      auto page = c.make();
      page->cleanUp();  // nothing loaded: nothing happens
      EXPECT_FALSE(page->DunlinViewLoaded());
      EXPECT_FALSE(page->isViewLoaded());

      if (bySearch) {
        page->userWillSearch();  // a page never shown: view and panel both load
        page->userWillSearch();
      } else {
        page->viewWillAppear();
        page->viewWillAppear();
      }
      ASSERT_TRUE(page->DunlinViewLoaded());
      auto root = page->DunlinView();
      EXPECT_EQ(panelOf(*page), c.panel);
      EXPECT_EQ(root->className(), c.pageClass);
      ASSERT_EQ(page->view()->subviews().size(), 1u);  // one root view, not two
      EXPECT_EQ(page->view()->subviews()[0], root);
      EXPECT_TRUE(root->wantsLayer());
      EXPECT_TRUE(root->layer().masksToBounds);
      // Left, width and top are the main view's; the height 2 points less.
      const auto& constraints = page->view()->constraints();
      ASSERT_EQ(constraints.size(), 4u);
      EXPECT_EQ(constraints[3].firstAttribute, NSLayoutConstraint::Attribute::Height);
      EXPECT_EQ(constraints[3].constant, -2);

      // Leaving the page keeps the panel; the release drops it, and a later
      // appearance builds a new one.
      page->viewWillDisappear();
      EXPECT_TRUE(page->DunlinViewLoaded());
      std::weak_ptr<VUIRootView> old = root;
      root.reset();  // the main view is its only owner
      page->cleanUp();
      EXPECT_TRUE(old.expired());
      EXPECT_FALSE(page->DunlinViewLoaded());
      EXPECT_TRUE(page->view()->subviews().empty());
      page->viewWillAppear();
      EXPECT_TRUE(page->DunlinViewLoaded());
      EXPECT_EQ(page->view()->subviews().size(), 1u);
    }
  }
}

TEST_F(DeclarativePagesTest, APageAppearsFromItsDidAppearToItsWillDisappear) {
  auto page = std::make_shared<VLSettingGeneralViewController>();
  EXPECT_FALSE(page->isViewAppeared());
  page->viewWillAppear();
  EXPECT_FALSE(page->isViewAppeared());
  page->viewDidAppear();
  EXPECT_TRUE(page->isViewAppeared());
  page->viewWillDisappear();
  EXPECT_FALSE(page->isViewAppeared());
}

TEST_F(DeclarativePagesTest, RoomsActivatesItsModelAndAccessibilityScrollsToTheTopOnScreen) {
  auto rooms = std::make_shared<VLSettingRoomsViewController>();
  rooms->viewDidAppear();
  rooms->viewDidAppear();
  auto* model = CRoomsSettingDataModel::GetInstance();
  EXPECT_EQ(model->refreshCountForTesting(), 2);
  EXPECT_EQ(model->initializeCountForTesting(), 1);

  auto accessibility = std::make_shared<VLSettingAccessibilityViewController>();
  accessibility->viewDidAppear();
  EXPECT_EQ(dunlin_controls::scrolledToTop(), std::vector<std::string>{"accessibility.scrollView"});
}
