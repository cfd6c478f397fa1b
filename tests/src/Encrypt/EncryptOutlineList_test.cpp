#include <gtest/gtest.h>

#include "AppKit/NSEvent.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSTreeNode.h"
#include "AppKit/NSWindow.h"
#include "Encrypt/Outline/VLEncryptCellView.h"
#include "Encrypt/Outline/VLEncryptDataFactory.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Kestrel/VLNOutlineView.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"
#include "Wren/VLEncryptInfoGroupData.h"
#include "support/TaskEnvironment.h"
#include "testing/Encrypt/EncryptOutlineTestApi.h"

namespace {

std::shared_ptr<VLEncryptDevice> device(const std::string& id, bool checked = true) {
  auto d = std::make_shared<VLEncryptDevice>();
  d->setDeviceId(id);
  d->setChecked(checked);
  return d;
}

// A root with groups of the given types, each holding the given objects.
std::shared_ptr<NSTreeNode> tree(
    const std::vector<std::pair<std::int64_t, std::vector<std::shared_ptr<NSObject>>>>& groups,
    const std::vector<bool>& expanded = {}) {
  VLEncryptDataFactory factory;
  auto root = NSTreeNode::treeNodeWithRepresentedString("root");
  for (std::size_t i = 0; i < groups.size(); ++i) {
    auto group = factory.getGroupNodeData(groups[i].first);
    if (i < expanded.size()) group->representedObjectAs<VLEncryptInfoGroupData>()->setIsExpanded(expanded[i]);
    for (auto& object : groups[i].second)
      group->mutableChildNodes().push_back(NSTreeNode::treeNodeWithRepresentedObject(object));
    root->mutableChildNodes().push_back(group);
  }
  return root;
}

class EncryptOutlineListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = NSWindow::make({{0, 0}, {600, 500}}, NSWindowStyleMaskTitled);
    list = VLEncryptInfoContentView::make({{0, 0}, {520, 300}});
    window->contentView()->addSubview(list);
  }
  bool key(std::uint16_t code) { return list->outlineViewEvent(NSEvent::keyDown(code)); }
  long selected() const { return list->outlineView()->selectedRow(); }

  TaskEnvironment env;
  std::shared_ptr<NSWindow> window;
  std::shared_ptr<VLEncryptInfoContentView> list;
};

TEST_F(EncryptOutlineListTest, HeightComesFromTheRecordsFlagsAndTheCounts) {
  EXPECT_EQ(list->calculateTotalHeight(), 8);
  list->updateViewByNode(tree({}));
  EXPECT_EQ(list->calculateTotalHeight(), 8);
  double heard = 0;
  list->setHeightChangedHandler([&](double h) { heard = h; });
  list->updateViewByNode(tree({{1, {device("a"), device("b"), device("c")}},
                               {4, {device("d"), device("e"), device("f"), device("g"), device("h")}}},
                              {true, false}));
  EXPECT_EQ(list->calculateTotalHeight(), 220);
  EXPECT_EQ(heard, 220);
  // The view shows every group open after a load, whatever the flags say.
  EXPECT_EQ(list->outlineView()->numberOfRows(), 10);
  EXPECT_EQ(list->outlineView()->accessibilityLabel(), "LN_Devices_386882 LN_Account_386882 ");
}

TEST_F(EncryptOutlineListTest, AGroupTogglesOnClickOrSpaceAndKeepsItsTicks) {
  // The list scrolls in a view 100 points tall.
  auto scroll = std::make_shared<NSScrollView>(NSRect{{0, 0}, {520, 100}});
  window->contentView()->addSubview(scroll);
  scroll->setDocumentView(list);
  scroll->contentView()->setFrameSize({520, 100});
  auto a = device("a", false);
  list->updateViewByNode(tree({{9, {a, device("b")}}, {1, {device("c")}}}));
  auto group = list->rootNode()->childNodes()[0];
  auto data = group->representedObjectAs<VLEncryptInfoGroupData>();
  auto header = std::dynamic_pointer_cast<VLEncryptHeaderCellView>(list->outlineView()->viewAtColumn(0, 0, false));
  ASSERT_NE(header, nullptr);
  list->outlineView()->scrollRectToVisible({{0, 40}, {520, 100}});
  ASSERT_NE(header->expandView()->image(), nullptr);
  EXPECT_EQ(header->expandView()->image()->name(), "NewUI_chats_expanded");

  ASSERT_TRUE(velt_testing::EncryptOutlineTestApi(list).click(0));
  EXPECT_FALSE(data->isExpanded());
  EXPECT_EQ(list->outlineView()->numberOfRows(), 3);
  EXPECT_EQ(list->calculateTotalHeight(), 8 + 80 + 44);
  EXPECT_EQ(list->outlineView()->visibleRect().origin.y, 40);
  EXPECT_EQ(list->outlineView()->updateBracketsForTesting(), 1);
  // The group's row is scrolled out of view now: asked for, it is made again
  // from the view it had.
  auto headerNow = std::dynamic_pointer_cast<VLEncryptHeaderCellView>(list->outlineView()->viewAtColumn(0, 0, true));
  EXPECT_EQ(headerNow, header);  // the row stayed, so did its cell; its arrow turned
  EXPECT_EQ(header->expandView()->image()->name(), "NewUI_chats_collapsed");

  list->hoverRowForIndex(0);
  EXPECT_TRUE(key(49));  // Space on the group opens it again
  EXPECT_TRUE(data->isExpanded());
  EXPECT_FALSE(a->checked());
  list->hoverRowForIndex(1);
  EXPECT_FALSE(key(49));  // not on a device row
}

TEST_F(EncryptOutlineListTest, TheArrowsWalkTheRowsAndWrap) {
  struct Case {
    const char* name;
    int devices;
    long selectedBefore;
    std::uint16_t keyCode;
    long selectedAfter;
  };
  const std::vector<Case> cases = {
      {"down from nothing: the first row", 2, -1, 125, 0},
      {"down from the last: the first", 2, 2, 125, 0},
      {"up from nothing: the last", 2, -1, 126, 2},
      {"up from the first: the last", 2, 0, 126, 2},
      {"down inside", 2, 0, 125, 1},
      {"a single row: down from nothing", 0, -1, 125, 0},
      {"a single row: down stays", 0, 0, 125, 0},
      {"a single row: up never moves", 0, -1, 126, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<NSObject>> devices;
    for (int i = 0; i < c.devices; ++i) devices.push_back(device("d" + std::to_string(i)));
    list->updateViewByNode(tree({{1, devices}}));
    list->unHoverCurrentSelectNode();
    if (c.selectedBefore >= 0) list->hoverRowForIndex(c.selectedBefore);
    EXPECT_TRUE(key(c.keyCode));
    EXPECT_EQ(selected(), c.selectedAfter);
  }
  // The highlight follows the selection, and the old row loses it.
  list->updateViewByNode(tree({{1, {device("x"), device("y")}}}));
  auto x = list->rootNode()->childNodes()[0]->childNodes()[0]->representedObjectAs<VLEncryptDevice>();
  auto y = list->rootNode()->childNodes()[0]->childNodes()[1]->representedObjectAs<VLEncryptDevice>();
  list->hoverRowForIndex(1);
  EXPECT_TRUE(x->isHover());
  list->outlineView()->selectRowIndexes(2);  // the view moved its selection first
  ASSERT_TRUE(velt_testing::EncryptOutlineTestApi(list).click(2));
  EXPECT_FALSE(x->isHover());
  EXPECT_TRUE(y->isHover());
  // With no rows the arrows are consumed and give the outline view the focus.
  list->updateViewByNode(tree({}));
  EXPECT_TRUE(key(126));
  EXPECT_EQ(window->firstResponder(), list->outlineView());
  EXPECT_FALSE(key(36));
}

TEST_F(EncryptOutlineListTest, UntickedDevicesAndTheReviewGroup) {
  EXPECT_EQ(list->getAllUnCheckedDevices(), std::nullopt);
  EXPECT_EQ(list->getAllUnCheckedDevicesCount(), 0);
  auto identity = std::make_shared<VLEncryptIdentity>();
  list->updateViewByNode(tree({{9, {device("r1", false), device("", false), device("r2")}},
                               {5, {identity, device("after-identity", false)}},
                               {1, {device("o1", false)}}}));
  EXPECT_EQ(list->getAllUnCheckedDevices(), (std::vector<std::string>{"r1", "o1"}));
  EXPECT_EQ(list->getAllUnCheckedDevicesCount(), 2);

  auto review = list->rootNode()->childNodes()[0]->childNodes()[0];
  auto other = list->rootNode()->childNodes()[2]->childNodes()[0];
  EXPECT_TRUE(list->isInReviewGroup(review));
  EXPECT_FALSE(list->isInReviewGroup(other));
  auto cell = std::dynamic_pointer_cast<VLEncryptCellView>(list->outlineView()->viewAtColumn(0, 1, false));
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->isInReviewGroup());
  EXPECT_EQ(cell->objectValue(), review->representedObject());
}

TEST_F(EncryptOutlineListTest, ASecondLoadReusesTheCellsAndTheSpinnerIsMadeOnce) {
  auto root = tree({{1, {device("a"), device("b")}}, {4, {device("c")}}});
  list->updateViewByNode(root);
  int made = list->outlineView()->cellsMadeForTesting();
  EXPECT_EQ(made, 5);
  list->updateViewByNode(root);
  EXPECT_EQ(list->outlineView()->cellsMadeForTesting(), made);

  list->showLoadingIndicator(false);  // never shown: nothing made
  EXPECT_EQ(list->loadingIndicator(), nullptr);
  list->showLoadingIndicator(true);
  auto spinner = list->loadingIndicator();
  list->showLoadingIndicator(true);
  EXPECT_EQ(list->loadingIndicator(), spinner);
  EXPECT_TRUE(spinner->isAnimating());
  EXPECT_EQ(spinner->frame(), (NSRect{{0, 16}, {24, 24}}));
  EXPECT_EQ(list->outlineView()->accessibilityLabel(), "Loading...");
  list->showLoadingIndicator(false);
  EXPECT_TRUE(spinner->isHidden());
  EXPECT_FALSE(spinner->isAnimating());
  list->cleanUp();
  EXPECT_EQ(list->outlineView(), nullptr);
  EXPECT_TRUE(env.logContains("-[VLEncryptInfoContentView cleanUp]"));
}

}  // namespace
