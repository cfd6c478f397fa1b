/*
 * Drives a menu through its popup window: the items become rows when it pops up, a reload rebuilds
 * the rows from the current items, and closing gives up both the window and its tie to a parent
 * window.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AppKit/NSWindow.h"
#include "Starling/VLHMenu.h"

namespace {

// Custom views sit in rows of their own, stacked from the top of the popup's
// window below the title rows before them; a rebuild moves the same views
// into new rows.
TEST(HMenuTest, CustomViewsGoIntoRowsStackedFromTheTop) {
  VLHMenu menu;
  auto header = std::make_shared<NSView>(NSRect{{7, 7}, {251, 100}});
  auto status = std::make_shared<NSView>(NSRect{{0, 0}, {251, 40}});
  menu.setItems({VLHMenuItem::itemWithView(header), VLHMenuItem::itemWithTitle("Away"), VLHMenuItem::separatedItem(),
                 VLHMenuItem::itemWithView(status)});
  menu.popupAtPosition({10, 20}, nullptr, 2);
  auto window = menu.rootWindow();
  ASSERT_TRUE(window);
  // The height adds up the items in order, 100 + 32 + 9 + 40 = 181.
  EXPECT_EQ(window->frame(), (NSRect{{10, 20}, {251, 100 + 32 + 9 + 40}}));
  auto headerRow = header->superview(), statusRow = status->superview();
  ASSERT_TRUE(headerRow && statusRow);
  EXPECT_EQ(header->window(), window);
  // The y axis points up, so the first row starts at 181 - 100 = 81 and the last at 0.
  EXPECT_EQ(headerRow->frame(), (NSRect{{0, 81}, {251, 100}}));
  EXPECT_EQ(statusRow->frame(), (NSRect{{0, 0}, {251, 40}}));
  // The view's own origin of (7, 7) is dropped inside its row.
  EXPECT_EQ(header->frame(), (NSRect{{0, 0}, {251, 100}}));
  EXPECT_TRUE(menu.items()[2]->isSeparator());

  // Lets go of the old header row before the rebuild, while statusRow stays held so that a new row
  // cannot reuse its address and compare equal.
  headerRow.reset();
  menu.setItems({VLHMenuItem::itemWithView(status)});
  menu.reloadMenuDataSource();
  EXPECT_NE(status->superview(), statusRow);
  EXPECT_EQ(window->contentView()->subviews().size(), 1u);
  EXPECT_FALSE(header->superview());
}

TEST(HMenuTest, AChildWindowPopupFollowsTheViewsWindowUntilItCloses) {
  auto parent = NSWindow::make({{0, 0}, {400, 300}}, 0);
  auto anchor = std::make_shared<NSView>(NSRect{{10, 10}, {40, 40}});
  parent->contentView()->addSubview(anchor);
  VLHMenu menu;
  menu.popupAtPosition({0, 0}, anchor, 0);
  EXPECT_FALSE(menu.parentWindow());
  // The anchor alone did not attach the popup; the last argument does.
  menu.popupAtPosition({0, 0}, anchor, 0, true);
  EXPECT_TRUE(menu.isChildWindow());
  EXPECT_EQ(menu.parentWindow(), parent);
  menu.close();
  EXPECT_FALSE(menu.parentWindow());
  EXPECT_FALSE(menu.rootWindow());
}

}  // namespace
