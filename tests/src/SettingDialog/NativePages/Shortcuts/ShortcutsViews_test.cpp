/*
 * Checks the layout, drawing, selection style and key handling of the Shortcuts settings page and
 * its list. The first tests build cells, group rows and row views directly and inspect them alone.
 * The later ones call load() first and then read the finished page through page and outline().
 * Frames are compared in the coordinates of a chosen ancestor, and a change made after loading
 * needs a layout pass before its frames mean anything.
 */
#include <gtest/gtest.h>

#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "Kestrel/VLHotkeyDefines.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyScrollView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyTableRowView.h"
#include "ShortcutsFixture.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBackgroundView.h"
#include "Starling/VLButton.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLLabel.h"

namespace {
using ShortcutsViewsTest = ShortcutsTest;

// Adds up the origins of the superviews between the view and the ancestor. The ancestor's own
// origin is left out, so the result is in its coordinates. If the ancestor is not in the chain,
// the sum runs up to the topmost view. Only frame origins count, so a scrolled bounds origin would
// not show.
NSRect frameIn(const std::shared_ptr<NSView>& view, const std::shared_ptr<NSView>& ancestor) {
  NSRect r = view->frame();
  for (auto v = view->superview(); v && v != ancestor; v = v->superview()) {
    r.origin.x += v->frame().origin.x;
    r.origin.y += v->frame().origin.y;
  }
  return r;
}
double centreX(NSRect r) { return r.origin.x + r.size.width / 2; }
double centreY(NSRect r) { return r.origin.y + r.size.height / 2; }

TEST_F(ShortcutsViewsTest, AShortcutRowPlacesItsPartsAtFixedOffsetsCentredInAnyHeight) {
  for (double height : {40.0, 66.0}) {
    SCOPED_TRACE(height);
    auto cell = VLHKTableCellView::initWithFrame({{0, 0}, {600, 40}});
    // The cell starts 40 high and is resized afterwards, so at 66 the parts must follow the new
    // size. The icon's y, for example, goes from 12 to 25.
    cell->setFrameSize({600, height});
    EXPECT_EQ(cell->imageViewNew()->frame(), (NSRect{{8, (height - 16) / 2}, {16, 16}}));
    auto name = cell->textFieldNew()->frame();
    EXPECT_EQ(name.origin.x, 32);
    EXPECT_EQ(name.size.width, 216);
    // The label's height is left open, so only its vertical centre is compared.
    EXPECT_EQ(centreY(name), height / 2);
    EXPECT_EQ(cell->recorderNew()->frame(), (NSRect{{260, (height - 28) / 2}, {116, 28}}));
    // The holder takes what is left between x 380 and a margin of 17 on the right: 203 in a row of
    // 600.
    EXPECT_EQ(cell->checkHolder()->frame(), (NSRect{{380, 0}, {600 - 17 - 380, height}}));
    auto box = frameIn(cell->checkButtonNew(), cell);
    EXPECT_EQ(box.size, (NSSize{20, 14}));
    // Dividing by 2.0 keeps the half: 203 / 2.0 is 101.5, giving a centre of 481.5, where integer
    // division would give 481.
    EXPECT_EQ(centreX(box), 380 + (600 - 17 - 380) / 2.0);
    EXPECT_EQ(centreY(box), height / 2);
  }
}

TEST_F(ShortcutsViewsTest, RowsKeepTheirNormalStyleAndTabVisitsTheNameOnlyWithVoiceOver) {
  auto cell = VLHKTableCellView::initWithFrame();
  auto group = VLHKTableGroupView::initWithFrame();
  auto row = std::make_shared<VLHotkeyTableRowView>();
  // The cell joins the row before the row is selected, so that any style the row hands down on
  // selection would reach it.
  row->addSubview(cell);
  row->setSelected(true);
  EXPECT_EQ(cell->backgroundStyle(), NSBackgroundStyleNormal);
  group->setBackgroundStyle(NSBackgroundStyleEmphasized);
  EXPECT_EQ(group->backgroundStyle(), NSBackgroundStyleNormal);

  using Views = std::vector<std::shared_ptr<NSView>>;
  EXPECT_EQ(cell->canBecomeKeySubViews(), (Views{cell->recorderNew(), cell->checkButtonNew()}));
  // The same cell is asked again after the switch, so the answer has to be worked out per call,
  // not fixed when the cell is built.
  NSApplication::shared().setVoiceOverRunningForTesting(true);
  EXPECT_EQ(cell->canBecomeKeySubViews(), (Views{cell->textFieldNew(), cell->recorderNew(), cell->checkButtonNew()}));
}

TEST_F(ShortcutsViewsTest, AGroupRowHandsEveryPressToItsClickAction) {
  auto group = VLHKTableGroupView::initWithFrame();
  EXPECT_TRUE(group->acceptsFirstMouse(nullptr));
  EXPECT_TRUE(group->accessibilityPerformPress());  // succeeds with no action
  auto item = std::make_shared<NSObject>();
  group->setObjectValue(item);
  std::vector<std::shared_ptr<NSObject>> clicked;
  group->setClickAction([&](const std::shared_ptr<NSObject>& o) { clicked.push_back(o); });
  group->mouseDown(NSEvent::mouse(NSEvent::Type::LeftMouseDown, {}));
  EXPECT_TRUE(group->accessibilityPerformPress());
  // One entry comes from the mouse and one from the accessibility press. The press made before an
  // action was set is not delivered late.
  EXPECT_EQ(clicked, (std::vector<std::shared_ptr<NSObject>>{item, item}));
  EXPECT_EQ(group->accessibilityChildren(), (std::vector<std::shared_ptr<NSObject>>{group->textFieldNew()}));
}

TEST_F(ShortcutsViewsTest, RowsDrawTheirBackgroundWithASeparatorOrARingWhenSelected) {
  struct Case {
    bool selected, emphasized;
    bool separator;
    // Empty exactly when separator is true; the check below reads it only in the other branch.
    std::optional<NSColor> ring;
  } cases[] = {{false, true, true, std::nullopt},
               {true, true, false, NSColorFromHex(0x0E71EB)},
               {true, false, false, VLHexColor(0xEDEDF4, 0x38393D)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selected << c.emphasized);
    auto row = std::make_shared<VLHotkeyTableRowView>();
    row->setFrame({{0, 0}, {500, 40}});
    row->setSelected(c.selected);
    row->setEmphasized(c.emphasized);
    NSGraphicsContext context;
    NSGraphicsContext::push(&context);
    row->drawRect(row->bounds());
    // Popped before the assertions, because a failing ASSERT leaves the test at once and would
    // keep a pointer to the local context on the stack.
    NSGraphicsContext::pop();
    const auto& ops = context.operations();
    // Must stop the test on failure, since both operations are indexed below. Their order matters
    // too: the fill comes first, or it would cover the line.
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, NSGraphicsContext::Operation::Kind::Fill);
    EXPECT_EQ(ops[0].rect, row->bounds());
    EXPECT_EQ(ops[0].color, StarlingColor::vlBackground());
    EXPECT_EQ(ops[1].kind, NSGraphicsContext::Operation::Kind::Stroke);
    EXPECT_EQ(ops[1].lineWidth, 1);
    if (c.separator) {
      // A line of width 1 centred on y 39.5 covers 39 to 40, the last unit inside the row of
      // height 40.
      EXPECT_EQ(ops[1].rect, (NSRect{{0, 39.5}, {500, 0}}));
      EXPECT_EQ(ops[1].color, VLHotkeyTableRowView::separatorColor());
    } else {
      EXPECT_EQ(ops[1].rect, row->bounds());
      EXPECT_EQ(ops[1].xRadius, 12);
      EXPECT_EQ(ops[1].color, *c.ring);
    }
  }
  EXPECT_FALSE(VLHotkeyTableRowView().isGroupRowStyle());
}

TEST_F(ShortcutsViewsTest, TheListShowsNoDisclosureTrianglesAndTheKeyBlockGoesFirst) {
  load();
  // A plain outline gives an expandable row a disclosure button; this one does not.
  EXPECT_TRUE(NSOutlineView().makeViewWithIdentifier(NSOutlineViewDisclosureButtonKey, nullptr));
  EXPECT_FALSE(outline()->makeViewWithIdentifier(NSOutlineViewDisclosureButtonKey, nullptr));
  for (const auto& sub : outline()->rowViewAtRow(0, true)->subviews())
    EXPECT_NE(sub->identifier(), NSOutlineViewDisclosureButtonKey);

  bool consume = true;
  std::vector<std::uint16_t> seen;
  // The block captures by reference, so flipping consume below changes its answer without
  // installing it again. Returning true stops the key before the outline moves its selection.
  outline()->setInterceptKeyDownBlock([&](const NSEvent& e) {
    seen.push_back(e.keyCode);
    return consume;
  });
  outline()->selectRowIndexes(1);
  outline()->keyDown(NSEvent::keyDown(125));
  EXPECT_EQ(outline()->selectedRow(), 1);
  consume = false;
  outline()->keyDown(NSEvent::keyDown(125));
  EXPECT_EQ(outline()->selectedRow(), 2);
  // The block saw both presses, including the one it let through.
  EXPECT_EQ(seen, (std::vector<std::uint16_t>{125, 125}));
  EXPECT_EQ(page->shortcutsContainerViewNew()->focusRingMaskBounds(), page->shortcutsContainerViewNew()->bounds());
}

// Every appear reloads the list; the reload shows the same rows with the
// views it had: none is destroyed and made again, none moves, and the page
// has nothing to lay out again.
TEST_F(ShortcutsViewsTest, AReloadShowsTheRowsAgainInTheViewsTheyHad) {
  load();
  // One appear happens before the snapshot, so the comparison is between two appears and not
  // between loading and the first appear.
  page->viewDidAppear();
  auto list = outline();
  ASSERT_GT(list->numberOfRows(), 2);
  struct Row {
    // Weak pointers keep the snapshot from holding views alive. A destroyed view locks to null and
    // cannot equal the one now in the row.
    std::weak_ptr<NSView> rowView, cell;
    NSRect frame;
  };
  std::vector<Row> before;
  for (long row = 0; row < list->numberOfRows(); ++row)
    before.push_back(
        {list->rowViewAtRow(row, true), list->viewAtColumn(0, row, true), list->rowViewAtRow(row, true)->frame()});

  page->viewDidAppear();
  // Also guards the indexing of the snapshot in the loop.
  ASSERT_EQ(list->numberOfRows(), static_cast<long>(before.size()));
  for (long row = 0; row < list->numberOfRows(); ++row) {
    SCOPED_TRACE(row);
    auto rowView = list->rowViewAtRow(row, true);
    EXPECT_EQ(rowView, before[row].rowView.lock());
    EXPECT_EQ(list->viewAtColumn(0, row, true), before[row].cell.lock());
    EXPECT_EQ(rowView->frame(), before[row].frame);
  }
  EXPECT_EQ(vl_layoutConstraints(page->view()).passes, 0);
}

TEST_F(ShortcutsViewsTest, ThePageKeepsItsOffsetsAtEveryWidth) {
  for (NSSize size : {NSSize{700, 600}, NSSize{900, 480}}) {
    SCOPED_TRACE(size.width);
    // Releases the tab's item before each load, so the second size is not measured on the page
    // loaded for the first.
    tab->releaseItem();
    load(size);
    auto root = page->view();
    auto bar = frameIn(page->headerBottomContainer(), root);
    EXPECT_EQ(frameIn(page->headerView(), root), (NSRect{{0, 0}, {size.width, 164}}));
    EXPECT_EQ(bar, (NSRect{{12, 124}, {size.width - 24, 40}}));
    // The headings line up with the row parts: 32 is the name's x, 318 the recorder's centre (260
    // + 116 / 2), and 380 and 17 bound the check holder.
    EXPECT_EQ(frameIn(page->descriptionFieldNew(), root).origin.x - bar.origin.x, 32);
    EXPECT_EQ(centreX(frameIn(page->shortcutFieldNew(), root)) - bar.origin.x, 318);
    auto holder = frameIn(page->globalShortcutContainerView(), root);
    // At width 700 the bar is 676 wide, so the holder starts at 392 and is 279 wide.
    EXPECT_EQ(holder, (NSRect{{bar.origin.x + 380, 124}, {bar.size.width - 380 - 17, 40}}));
    EXPECT_EQ(centreX(frameIn(page->globalShortcutFieldNew(), root)), centreX(holder));
    EXPECT_EQ(centreY(frameIn(page->descriptionFieldNew(), root)), centreY(bar));
    EXPECT_EQ(frameIn(page->titleLabel(), root), (NSRect{{12, 20}, {size.width - 24, 20}}));
    EXPECT_EQ(frameIn(page->subtitleLabel(), root).origin.y, 52);
    auto restore = frameIn(page->restoreButtonNew(), root);
    EXPECT_EQ(restore.origin.y, 94);
    EXPECT_EQ(restore.size.height, 18);
    EXPECT_EQ(restore.origin.x + restore.size.width, bar.origin.x + bar.size.width);
    // The list fills the frame from under the header to 24 above the bottom.
    auto list = frameIn(page->shadowContainerViewNew(), root);
    // For 700 by 600 this is 412 high, ending at 576.
    EXPECT_EQ(list, (NSRect{{12, 164}, {size.width - 24, size.height - 164 - 24}}));
    EXPECT_EQ(frameIn(page->shortcutsContainerViewNew(), root), list);
    EXPECT_EQ(page->hotkeyOutlineViewNew()->frame().size.width, list.size.width);
    EXPECT_EQ(page->hotkeyOutlineViewNew()->rowViewAtRow(1, true)->frame().size.width, list.size.width);
    // The error line sits on the restore line, ending 8 before the button.
    page->showErrorInfo(std::string(400, 'x'));
    // The new text moves nothing until layout runs, so this has to come before the frames are
    // read. With 400 characters the text is too long for the line and must be cut at the button.
    vl_layoutConstraints(root);
    auto icon = frameIn(page->errorImageNew(), root);
    auto text = frameIn(page->errorFieldNew(), root);
    // The icon's centre is 95 + 8 = 103, the same as the restore button's 94 + 9.
    EXPECT_EQ(icon, (NSRect{{12, 95}, {16, 16}}));
    EXPECT_EQ(text.origin.x, 12 + 16 + 8);
    EXPECT_EQ(centreY(text), centreY(restore));
    EXPECT_EQ(text.origin.x + text.size.width, restore.origin.x - 8);
    EXPECT_EQ(page->errorFieldNew()->maximumNumberOfLines(), 1);
    EXPECT_EQ(page->errorFieldNew()->lineBreakMode(), NSLineBreakByTruncatingTail);
  }
}
}  // namespace
