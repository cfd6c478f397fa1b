#include <gtest/gtest.h>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSTableRowView.h"
#include "Foundation/NSRunLoop.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralTab.h"
#include "SettingDialog/Page/VLSettingRightScrollView.h"
#include "SettingDialog/SideBar/VLSettingSideBarCellView.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableViewDelegate.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/PVLTextBadge.h"
#include "support/TaskEnvironment.h"
#include "support/VeltModuleTest.h"

namespace {
// Counts what the table tells it, and whether the table said the change was
// its own while it did.
class CountingDelegate : public VLSettingSideBarTableViewDelegate {
 public:
  std::int64_t numberOfRowsInTableView(NSTableView&) override { return 3; }
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView&, NSTableColumn*, std::int64_t) override {
    return std::make_shared<NSView>(NSRect{});
  }
  void tableViewSelectionDidChange(const NSNotification&) override {
    if (table && table->tableViewSelectionDidChangeEnabled())
      ++userChanges;
    else
      ++silentChanges;
  }
  bool respondsToTableViewSelectedRowDidChange() const override { return true; }
  void tableViewSelectedRowDidChange() override {
    ++notices;
    selectedAtNotice = table ? table->selectedRow() : -2;
  }
  VLSettingSideBarTableView* table = nullptr;
  int notices = 0, userChanges = 0, silentChanges = 0;
  std::int64_t selectedAtNotice = -2;
};

class SideBarReloadTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    app_controls::installSimulatedPTApp();
  }
};
}  // namespace

TEST_F(SideBarReloadTest, ReloadTellsTheDelegateOnceAfterSelecting) {
  auto table = std::make_shared<VLSettingSideBarTableView>(NSRect{{0, 0}, {200, 300}});
  auto delegate = std::make_shared<CountingDelegate>();
  delegate->table = table.get();
  table->setDelegate(delegate);
  table->setDataSource(delegate);
  EXPECT_FALSE(table->tableViewSelectionDidChangeEnabled());

  table->reloadData(2);
  EXPECT_EQ(delegate->notices, 1);
  EXPECT_EQ(delegate->selectedAtNotice, 2);
  EXPECT_EQ(delegate->userChanges, 0);  // the reload's own selection is not the user's
  EXPECT_TRUE(table->tableViewSelectionDidChangeEnabled());

  // Reloading onto the row already selected still sends the one notice.
  table->reloadData(2);
  EXPECT_EQ(delegate->notices, 2);
  // A selection outside a reload is the user's and sends no extra notice.
  table->selectRowIndexes(1, false);
  EXPECT_EQ(delegate->userChanges, 1);
  EXPECT_EQ(delegate->notices, 2);
}

TEST_F(SideBarReloadTest, SameTrailLeavesTheOpenSideBarAlone) {
  auto mgr = VLSettingMgr::shared();
  mgr->startUp();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  auto tab = VLSettingGeneralTab::shared();
  auto table = mgr->leftTableView();
  auto rowView = table->rowViewAtRow(0, false);
  ASSERT_TRUE(rowView);

  tab->setTrail(tab->info()->trail(), true);
  EXPECT_EQ(table->rowViewAtRow(0, false), rowView);

  tab->setTrail(1, true);
  EXPECT_NE(table->rowViewAtRow(0, false), rowView);
  auto cell = std::dynamic_pointer_cast<VLSettingSideBarCellView>(table->viewAtColumnRow(0, 0));
  ASSERT_TRUE(cell);
  EXPECT_FALSE(cell->badgeView()->isHidden());

  // Without reload the record changes and the side bar waits for the next rebuild.
  rowView = table->rowViewAtRow(0, false);
  tab->setTrail(0, false);
  EXPECT_EQ(tab->info()->trail(), 0);
  EXPECT_EQ(table->rowViewAtRow(0, false), rowView);
}

TEST_F(SideBarReloadTest, ReleasedControllerLeavesNothingBehind) {
  auto mgr = std::make_shared<VLSettingMgr>();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  ASSERT_TRUE(mgr->isWindowLoadedAndVisible());
  auto window = mgr->window();
  auto right = mgr->rightScrollView();
  auto keyView = std::make_shared<NSView>(NSRect{});
  right->setPreferKeyViews({keyView});

  mgr.reset();
  EXPECT_TRUE(env.logContains("VLSettingMgr dealloc"));
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(right->preferKeyViews().empty());
  // The occlusion check scheduled by the show went with the controller.
  env.fastForwardBySeconds(1);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(SideBarReloadTest, OpenCloseCyclesKeepNoObjects) {
  auto mgr = VLSettingMgr::shared();
  mgr->startUp();
  // Both pages once first: what their first showing makes for good is not a leak.
  for (long tab : {4, 1}) {
    mgr->showWithTabID(tab);
    mgr->close();
  }
  env.runUntilIdle();
  const long before = NSObject::liveObjectCountForTesting();
  for (int i = 0; i < 1000; ++i) {
    mgr->showWithTabID(i % 2 ? 4 : 1);
    mgr->close();
  }
  env.runUntilIdle();
  EXPECT_EQ(NSObject::liveObjectCountForTesting(), before);
  EXPECT_TRUE(mgr->settingItems().empty());
  EXPECT_EQ(mgr->searchViewController(), nullptr);
}
