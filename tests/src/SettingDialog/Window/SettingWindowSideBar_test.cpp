// The side bar: hover by keys and mouse, the keys it leaves to the table,
// and how rows and cells are drawn.

#include <gtest/gtest.h>

#include "AppKit/NSGraphicsContext.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/SideBar/VLSettingSideBarCellView.h"
#include "SettingDialog/SideBar/VLSettingSideBarRowView.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingWindowFixture.h"
#include "Starling/Controls.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLTrackingScrollView.h"
#include "Starling/VLUnsharablePanel.h"
#include "testing/Keys.h"
#include "testing/Window/SettingWindowTestApi.h"

using velt_testing::kKeyDown;
using velt_testing::kKeyLeft;
using velt_testing::kKeyReturn;
using velt_testing::kKeyRight;
using velt_testing::kKeySpace;
using velt_testing::kKeyUp;

// Hover and selection are separate states here: the arrows move the hover, space turns the hovered
// row into the selected one, and the mouse sets or clears the hover. Row 0 is selected after the
// show, so the first arrow press walks from there, and Up has nowhere to go.
TEST_F(SettingWindowTest, HoverByKeysAndMouse) {
  // Drops what earlier tests had spoken, so that back() further down reads a string from this
  // walk.
  VLSpeecher::resetForTesting();
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  auto table = mgr->leftTableView();
  auto hoveredRow = [&] { return velt_testing::SettingWindowTestApi(mgr).hoveredRow(); };

  table->keyDown(NSEvent::keyDown(kKeyUp));  // Up from row 0: nothing
  EXPECT_EQ(table->latestHoveredRowView(), nullptr);
  table->keyDown(NSEvent::keyDown(kKeyDown));
  EXPECT_EQ(hoveredRow(), 1);
  EXPECT_EQ(table->selectedRow(), 0);  // arrows never move the selection
  // The rows and settingItems() share their indexes, so hovering row 1 must speak the title of
  // item 1.
  EXPECT_EQ(VLSpeecher::spokenStringsForTesting().back(), mgr->settingItems()[1]->title());
  table->keyDown(NSEvent::keyDown(kKeySpace));  // space selects the hovered row
  EXPECT_EQ(table->selectedRow(), 1);
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDVideo);

  // Skips a row without a view.
  table->discardRowViewForTesting(2);
  // The hover is on row 1 and row 2 has lost its view, so one press has to land on 1 + 2 = 3
  // instead of stopping or hovering nothing.
  table->keyDown(NSEvent::keyDown(kKeyDown));
  EXPECT_EQ(hoveredRow(), 3);

  // Last row: Down changes nothing.
  auto last = table->numberOfRows() - 1;
  while (hoveredRow() < last) table->keyDown(NSEvent::keyDown(kKeyDown));
  // The loop above ends only because every press moves the hover on; this extra press at the last
  // row shows that it neither wraps round nor clears the hover.
  table->keyDown(NSEvent::keyDown(kKeyDown));
  EXPECT_EQ(hoveredRow(), last);

  // The mouse: row under it, then leaving clears.
  auto rowRect = table->rectOfRow(4);
  NSPoint inWindow{45 + 10 + 5, 660 - 45 - 12 - 542 + 0};  // unused shape check below
  (void)inWindow;
  NSEvent::setMouseLocationForTesting({0, 0});
  // Gives the window's origin in table coordinates. Taking the two systems as shifted against each
  // other, the window point -origin + p lies at p in the table, so the location set next is 5
  // points inside the left and lower-coordinate edges of row 4.
  auto origin = table->convertPointFromWindow({0, 0});
  NSEvent::setMouseLocationForTesting({-origin.x + 5, -origin.y + rowRect.minY() + 5});
  // The call carries just the view, not a position, so the mouse location has to be set before it.
  mgr->mouseMovedOnView(mgr->leftScrollView().get());
  EXPECT_EQ(hoveredRow(), 4);
  mgr->mouseExitedView(mgr->leftScrollView().get());
  EXPECT_EQ(table->latestHoveredRowView(), nullptr);
}

// Without a selection or a hover the walk counts from row 1: Down gives 1 + 1 = 2 and Up gives 1 -
// 1 = 0.
TEST_F(SettingWindowTest, NothingSelectedStartsTheWalkAtRowOne) {
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  auto table = mgr->leftTableView();
  // Has to come before deselectAll(), which can leave the table with no selected row only when an
  // empty selection is allowed.
  table->setAllowsEmptySelection(true);
  table->deselectAll();
  auto hoveredRow = [&] { return velt_testing::SettingWindowTestApi(mgr).hoveredRow(); };
  table->keyDown(NSEvent::keyDown(kKeyDown));
  EXPECT_EQ(hoveredRow(), 2);
  // Clears the hover between the two halves. Otherwise Up would go on from row 2 and reach row 1,
  // and the starting point would not be tested. A null view is accepted here.
  mgr->mouseExitedView(nullptr);
  table->keyDown(NSEvent::keyDown(kKeyUp));
  EXPECT_EQ(hoveredRow(), 0);
}

// Keys the table does not use travel on to its next responder, so a recorder in that place sees
// exactly the ones it passed up.
TEST_F(SettingWindowTest, OtherKeysReachTheTablesOwnHandling) {
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  struct Recorder : NSView {
    void keyDown(const NSEvent& e) override { keys.push_back(e.keyCode); }
    std::vector<int> keys;
  };
  // This local pointer keeps the recorder alive while the keys are sent, whatever kind of
  // reference the table holds.
  auto recorder = std::make_shared<Recorder>();
  mgr->leftTableView()->setNextResponder(recorder);
  for (auto key : {kKeyLeft, kKeyRight, kKeyDown, kKeyUp, kKeyReturn, kKeySpace})
    mgr->leftTableView()->keyDown(NSEvent::keyDown(key));
  // 123 and 124 are Left and Right, in the order sent. Down, Up, Return and Space must not show
  // up, as the table consumes them.
  EXPECT_EQ(recorder->keys, (std::vector<int>{123, 124}));
}

// Each step changes one input (light selection, focus, key window or hover), redraws the row and
// reads back the recorded fill. The cell's title and icon are checked after display(), so they
// must have followed the same state by then.
TEST_F(SettingWindowTest, RowFillsAndCellColours) {
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  auto table = mgr->leftTableView();
  auto row0 = std::dynamic_pointer_cast<VLSettingSideBarRowView>(table->rowViewAtRow(0, false));
  auto row1 = std::dynamic_pointer_cast<VLSettingSideBarRowView>(table->rowViewAtRow(1, false));
  auto cell0 = std::dynamic_pointer_cast<VLSettingSideBarCellView>(row0->viewAtColumn(0));
  // Pushed by address from the stack, so it has to be popped before the test ends. Until then the
  // rows draw into it, and clear() before a redraw makes operations()[0] the fill of that redraw.
  NSGraphicsContext context;
  NSGraphicsContext::push(&context);

  // Key window, table first responder: strong selection.
  row0->display();
  ASSERT_EQ(context.operations().size(), 1u);
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnPriHoverBgColor());
  // The fill is inset by 4 on both sides of the 210 wide row: 210 - 2 * 4 = 202.
  EXPECT_EQ(context.operations()[0].rect, NSMakeRect(4, 0, 202, 36));
  EXPECT_EQ(context.operations()[0].xRadius, 8);
  EXPECT_TRUE(cell0->inDarkBackground());
  EXPECT_EQ(cell0->titleTextField()->textColor(), NSColor::whiteColor());
  EXPECT_EQ(cell0->iconImageView()->image(), cell0->cellInfo()->selectedIcon());

  // Light selection or focus elsewhere: tertiary fill.
  context.clear();
  // Light selection wins even though the table still has the focus and the window is key.
  row0->setLightSelection(true);
  row0->display();
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnTriHoverBgColor());
  row0->setLightSelection(false);
  mgr->window()->makeFirstResponder(mgr->searchField());
  context.clear();
  row0->display();
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnTriHoverBgColor());
  EXPECT_EQ(cell0->titleTextField()->textColor(), VLHexColor(0x323539, 0xF2F2F7));

  // Focus in the table of a window that is not key: tertiary fill, normal icon.
  mgr->window()->makeFirstResponder(table);
  // The first responder stays the table, so this isolates the second condition of a strong
  // selection: the window must be key as well.
  mgr->window()->setKeyForTesting(false);
  context.clear();
  row0->display();
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnTriHoverBgColor());
  EXPECT_EQ(cell0->iconImageView()->image(), cell0->cellInfo()->normalIcon());
  EXPECT_EQ(cell0->titleTextField()->textColor(), VLHexColor(0x323539, 0xF2F2F7));
  mgr->window()->setKeyForTesting(true);

  // Selected and hovered: the selection fill alone; the title takes the hover
  // colour unless the selection is strong.
  row0->mouseHover(true);
  context.clear();
  row0->display();
  // A count of one proves that the hover fill is not painted along with the selection fill. It is
  // an ASSERT because the next line indexes the list.
  ASSERT_EQ(context.operations().size(), 1u);
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnPriHoverBgColor());
  EXPECT_EQ(cell0->titleTextField()->textColor(), NSColor::whiteColor());
  mgr->window()->makeFirstResponder(mgr->searchField());
  context.clear();
  row0->display();
  ASSERT_EQ(context.operations().size(), 1u);
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnTriHoverBgColor());
  // Only the second value tells this from the unhovered title, 0xFFFFFF against 0xF2F2F7; the
  // first is 0x323539 in both.
  EXPECT_EQ(cell0->titleTextField()->textColor(), VLHexColor(0x323539, 0xFFFFFF));
  row0->mouseHover(false);

  // Hover on an unselected row.
  context.clear();
  row1->mouseHover(true);
  row1->display();
  ASSERT_EQ(context.operations().size(), 1u);
  EXPECT_EQ(context.operations()[0].color, VLHexColor(0xF7F7FA, 0x3D3D3D));
  auto cell1 = std::dynamic_pointer_cast<VLSettingSideBarCellView>(row1->viewAtColumn(0));
  EXPECT_EQ(cell1->titleTextField()->textColor(), VLHexColor(0x323539, 0xFFFFFF));
  // From here on currentContext() is the context that was current before the push, and the check
  // after themeRefresh() reads that one.
  NSGraphicsContext::pop();

  // themeRefresh in the classic theme.
  row0->themeRefresh();
  EXPECT_EQ(NSGraphicsContext::currentContext().fillColor(), StarlingColor::vlBtnPriHoverBgColor());
}

// One info object is changed and handed over again, because setCellInfo() is what brings the
// label, the badge and the title's constraint up to date.
TEST_F(SettingWindowTest, CellBadgeAndAccessibility) {
  starling_controls::setSystemMajorVersion(10);
  auto info = VLSettingTabInfo::tabInfoWithTabID(VLSettingTabIDAudio, "Audio", 300, 2, true, 0,
                                                 std::make_shared<NSImage>("n", NSSize{}),
                                                 std::make_shared<NSImage>("s", NSSize{}));
  auto cell = VLSettingSideBarCellView::initWithFrame({});
  // A cell that has been given no info yet shows its badge; setCellInfo() decides from the trail
  // whether it stays.
  EXPECT_FALSE(cell->badgeView()->isHidden());
  EXPECT_EQ(VLSettingSideBarCellView::badgeInset(), 28);
  // The title's right edge: 8 before the badge, or the badge inset from the cell's edge.
  auto titleRight = [&]() -> std::pair<std::shared_ptr<NSView>, double> {
    // Returns the first match. Without one the result is a null view and 0, which equals neither
    // expected pair, so a missing constraint fails the test.
    for (auto& c : cell->constraints())
      if (c.firstItem.lock() == cell->titleTextField() && c.firstAttribute == NSLayoutConstraint::Attribute::Right)
        return {c.secondItem.lock(), c.constant};
    return {};
  };
  info->setTrail(1);
  cell->setCellInfo(info);
  EXPECT_EQ(cell->accessibilityLabel(), "Audio, NEW");
  // The constant is negative because the title ends to the left of the badge.
  EXPECT_EQ(titleRight(), (std::pair<std::shared_ptr<NSView>, double>{cell->badgeView(), -8}));
  info->setTrail(0);
  cell->setCellInfo(info);
  EXPECT_EQ(cell->accessibilityLabel(), "Audio");
  EXPECT_TRUE(cell->badgeView()->isHidden());
  // With the badge hidden the title is tied to the cell itself, at minus the badgeInset() of 28
  // that goes with system version 10.
  EXPECT_EQ(titleRight(), (std::pair<std::shared_ptr<NSView>, double>{cell, -28}));
  EXPECT_EQ(cell->titleTextField()->lineBreakMode(), NSLineBreakByTruncatingTail);
  starling_controls::setSystemMajorVersion(14);
  // The inset is worked out at the time of the call, so the new system version counts without
  // building another cell.
  EXPECT_EQ(VLSettingSideBarCellView::badgeInset(), 8);
}
