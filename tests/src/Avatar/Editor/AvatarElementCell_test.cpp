/*
 * Drives one cell of the editor's grid on its own, without the grid, for each process's copy of
 * the classes. A test wraps a catalogue record in a cell, changes the record, the store or the
 * cell's hover and selection, and reads the outcome from the picture's layer, the root view's ring
 * colour or the delegate's reports. After a change in the record or the store it calls
 * updateViewState or updateBorder before it reads. Hover is tested twice: by calling the cell's
 * hover report directly, and through real events in a window.
 */
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSTrackingArea.h"
#include "AvatarEditorFixture.h"
#include "Starling/VLHexColor.h"

namespace {

// The reports a cell makes, in order, by the record's name.
template <class Copy>
class ReportRecorder : public Copy::ItemDelegate {
 public:
  using Item = typename Copy::Item;
  // Both optional reports are accepted and go into one list, so a test can check how selections
  // and deselections interleave, not just how many came.
  bool respondsToViewItemWillDeselect() const override { return true; }
  void viewItemWillDeselect(Item& item) override { reports.push_back("deselect " + item.model()->name()); }
  bool respondsToViewItemDidSelect() const override { return true; }
  void viewItemDidSelect(Item& item) override { reports.push_back("select " + item.model()->name()); }
  std::vector<std::string> reports;
};

template <class Copy>
class AvatarElementCellTest : public AvatarEditorTest<Copy> {
 protected:
  using Model = typename Copy::Model;
  using Item = typename Copy::Item;
  // A cell of the grid's ordinary size, its views laid out.
  std::shared_ptr<Item> cellFor(const std::shared_ptr<Model>& model) {
    auto cell = Item::initWithRepresentedObject(model);
    // The numbers expected below follow from this size: a picture inset by 6 on each side is 60 -
    // 12 = 48 wide, and the ring's rectangle, inset by 4, is 60 - 8 = 52.
    cell->view()->setFrame({{0, 0}, {60, 60}});
    return cell;
  }
  // Empty when no ring is set. The root view must still be the copy's own ItemView, since the
  // result of the cast is used at once; the test that swaps the view looks at the log instead.
  static std::optional<NSColor> ring(Item& cell) {
    return std::dynamic_pointer_cast<typename Copy::ItemView>(cell.view())->borderColor();
  }
  static const NSColor kHover, kSelected;
};
template <class Copy>
const NSColor AvatarElementCellTest<Copy>::kHover = VLHexColorWithAlpha(0xE4E4ED, 0xFFFFFF, 1.0, 0.09);
template <class Copy>
const NSColor AvatarElementCellTest<Copy>::kSelected = VLHexColor(0x0E72EB, 0x4F9AF7);

TYPED_TEST_SUITE(AvatarElementCellTest, EditorCopies, EditorCopyNames);

TYPED_TEST(AvatarElementCellTest, BuildsARoundedPictureInsetInTheCellWithAHiddenSpinner) {
  auto cell = this->cellFor(this->element(kSkin, 0));
  const auto& container = *cell->imageContainerView();
  EXPECT_EQ(container.frame(), (NSRect{{6, 6}, {48, 48}}));
  EXPECT_EQ(container.cornerRadius(), 12);
  EXPECT_TRUE(container.layer().masksToBounds);
  EXPECT_EQ(container.borderWidth(), 1);
  EXPECT_EQ(container.borderColor(), NSColorRGBA(82, 82, 128, 0.09));
  EXPECT_TRUE(cell->view()->wantsLayer());
  const auto& spinner = *cell->progressIndicator();
  EXPECT_EQ(spinner.style(), NSProgressIndicatorStyle::Spinning);
  EXPECT_EQ(spinner.controlSize(), NSControlSizeSmall);
  EXPECT_EQ(spinner.autoresizingMask(), 45u);
  EXPECT_FALSE(spinner.isShown());
  EXPECT_EQ(spinner.frame(), (NSRect{{16, 16}, {16, 16}}));  // the cell's centre, in the picture
}

// The four looks: downloading, invalid, a picture, no picture yet.
TYPED_TEST(AvatarElementCellTest, EachRecordStateHasItsLook) {
  auto shirt = this->element(kClothing, 0);
  auto cell = this->cellFor(shirt);
  auto& container = *cell->imageContainerView();
  cell->updateViewState();
  container.display();
  EXPECT_EQ(container.layer().contents, shirt->icon());
  EXPECT_EQ(container.layer().contentsGravity, kCAGravityResizeAspectFill);
  EXPECT_EQ(container.toolTip(), "T-shirt");
  // The veil is made on first need: there is none before a download, and after one the layer stays
  // and is only hidden.
  EXPECT_EQ(container.veilLayer(), nullptr);

  TypeParam::setMissing(shirt->elementID());
  shirt->startDownloadData();
  cell->updateViewState();
  container.display();
  EXPECT_TRUE(cell->progressIndicator()->isShown());
  ASSERT_TRUE(container.veilLayer());
  EXPECT_FALSE(container.veilLayer()->hidden);
  EXPECT_EQ(container.veilLayer()->backgroundColor, VLHexColorWithAlpha(0xFFFFFF, 0x000000, 0.5, 0.5));
  EXPECT_EQ(container.veilLayer()->frame, (NSRect{{0, 0}, {48, 48}}));
  EXPECT_EQ(container.layer().contents, shirt->icon()) << "the old picture stays under the veil";

  TypeParam::finishDownload(shirt->elementID(), 1);
  cell->updateViewState();
  container.display();
  EXPECT_FALSE(cell->progressIndicator()->isShown());
  EXPECT_TRUE(container.veilLayer()->hidden);

  // Record 4 of the clothing has an invalid id, and that decides the look: the error picture is
  // centred, not scaled to fill, with no background behind it.
  auto broken = this->cellFor(this->element(kClothing, 4));
  broken->updateViewState();
  broken->imageContainerView()->display();
  const auto& error = broken->imageContainerView()->layer();
  ASSERT_TRUE(error.contents);
  EXPECT_EQ(error.contents->name(), "NewUI_VBVideoPlaceHolder");
  EXPECT_EQ(error.contentsGravity, kCAGravityCenter);
  EXPECT_FALSE(error.backgroundColor);

  // This record is valid but its thumbnail file does not exist, so icon() is null and the shared
  // placeholder takes its place.
  auto hoodie = this->cellFor(this->element(kClothing, 2));
  hoodie->updateViewState();
  hoodie->imageContainerView()->display();
  EXPECT_EQ(hoodie->imageContainerView()->layer().contents, TypeParam::Container::placeholderImage());
  EXPECT_EQ(hoodie->imageContainerView()->layer().opacity, 1.0);
  // The editor never sets the badge: no badge layer is made.
  EXPECT_EQ(hoodie->imageContainerView()->badgeLayer(), nullptr);
}

TYPED_TEST(AvatarElementCellTest, ThePlaceholderIsDrawnOncePerCopy) {
  auto a = TypeParam::Container::make(), b = TypeParam::Container::make();
  const auto& placeholder = TypeParam::Container::placeholderImage();
  ASSERT_TRUE(placeholder);
  EXPECT_EQ(placeholder, decltype(a)::element_type::placeholderImage());
  EXPECT_NE(static_cast<const void*>(MeetingEditorCopy::Container::placeholderImage().get()),
            static_cast<const void*>(MainEditorCopy::Container::placeholderImage().get()));
  EXPECT_EQ(placeholder->size(), (NSSize{112, 63}));
  const auto& pixels = *placeholder->bitmap();
  // Rows count from the top of the 63. In column 50 the triangle still covers row 10 but no longer
  // row 50, which places its slanted edge between them.
  EXPECT_EQ(pixels.pixelAt(1, 61), 0x333333FFu);   // the triangle, bottom left
  EXPECT_EQ(pixels.pixelAt(110, 1), 0x242424FFu);  // past its top corner
  EXPECT_EQ(pixels.pixelAt(50, 10), 0x333333FFu);
  EXPECT_EQ(pixels.pixelAt(50, 50), 0x242424FFu);
}

TYPED_TEST(AvatarElementCellTest, TheRingFollowsHoverAndSelection) {
  auto model = this->element(kSkin, 1);
  auto cell = this->cellFor(model);
  EXPECT_FALSE(this->ring(*cell));
  cell->senderMouseHover(*cell->imageContainerView(), true);
  EXPECT_EQ(this->ring(*cell), this->kHover);
  cell->senderMouseHover(*cell->imageContainerView(), false);
  EXPECT_FALSE(this->ring(*cell));

  cell->setSelected(true);
  EXPECT_EQ(this->ring(*cell), this->kSelected);
  cell->senderMouseHover(*cell->imageContainerView(), false);
  EXPECT_EQ(this->ring(*cell), this->kSelected) << "a selected cell keeps its ring when the pointer leaves";
  cell->setSelected(false);
  EXPECT_FALSE(this->ring(*cell));

  // A selected record rings without the collection view's selection.
  model->setIsSelected(true);
  cell->updateBorder();
  EXPECT_EQ(this->ring(*cell), this->kSelected);

  // The view draws into the context on top of the stack, and this one records the operations. It
  // is a local, so it has to be popped before the test ends.
  NSGraphicsContext context;
  NSGraphicsContext::push(&context);
  cell->view()->drawRect(cell->view()->bounds());
  NSGraphicsContext::pop();
  ASSERT_EQ(context.operations().size(), 1u);
  const auto& stroke = context.operations()[0];
  EXPECT_EQ(stroke.kind, NSGraphicsContext::Operation::Kind::Stroke);
  // A stroke lies centred on its path: 2 wide on a rectangle inset by 4, it covers 3 to 5 points
  // from the edge and stays 1 point clear of the picture at 6.
  EXPECT_EQ(stroke.rect, (NSRect{{4, 4}, {52, 52}}));
  EXPECT_EQ(stroke.xRadius, 12);
  EXPECT_EQ(stroke.lineWidth, 2);
  EXPECT_EQ(stroke.color, this->kSelected);
}

TYPED_TEST(AvatarElementCellTest, ARootViewOfAnotherClassDrawsNoRingAndSaysSo) {
  auto cell = this->cellFor(this->element(kSkin, 1));
  cell->replaceViewForTesting(std::make_shared<NSView>());
  cell->setSelected(true);
  EXPECT_TRUE(this->env.logContains(std::string("-[") + TypeParam::kItemClass + " updateBorder] nib error"));
}

// Selecting a selected cell reports a deselection first.
TYPED_TEST(AvatarElementCellTest, SelectionReportsComeInTheirOrder) {
  auto recorder = std::make_shared<ReportRecorder<TypeParam>>();
  auto cell = this->cellFor(this->element(kSkin, 0));
  cell->setDelegate(recorder);
  cell->setSelected(true);
  // The cell does not ignore a repeated selection: three calls give four reports, with the second
  // call adding both a deselect and a select.
  cell->setSelected(true);
  cell->setSelected(false);
  EXPECT_EQ(recorder->reports,
            (std::vector<std::string>{"select Light", "deselect Light", "select Light", "deselect Light"}));
  EXPECT_FALSE(cell->hovered());
}

// The picture takes the pointer through a tracking area it keeps while in a window.
TYPED_TEST(AvatarElementCellTest, HoverComesThroughTheTrackingAreaWhileInAWindow) {
  auto cell = this->cellFor(this->element(kSkin, 0));
  auto& container = *cell->imageContainerView();
  EXPECT_TRUE(container.trackingAreas().empty());
  auto window = NSWindow::make({{0, 0}, {200, 200}}, NSWindowStyleMaskTitled);
  // Entering a window is what creates the area. The cell sits at the content's origin, so its
  // picture covers 6 to 54 in window points.
  window->contentView()->addSubview(cell->view());
  ASSERT_EQ(container.trackingAreas().size(), 1u);
  EXPECT_EQ(container.trackingAreas()[0]->options(), 0x281u);
  EXPECT_EQ(container.trackingArea(), container.trackingAreas()[0]);

  window->sendEvent(NSEvent::mouse(NSEvent::Type::MouseMoved, {30, 30}));
  EXPECT_TRUE(cell->hovered());
  EXPECT_EQ(this->ring(*cell), this->kHover);
  window->sendEvent(NSEvent::mouse(NSEvent::Type::MouseMoved, {3, 3}));  // on the cell's rim, off the picture
  EXPECT_FALSE(cell->hovered());

  // Every move first drops the area; a window gives a new one.
  auto first = container.trackingArea();
  // Adding the view to a second window takes it out of the first, so the old area has to go or the
  // picture would end up with two.
  auto other = NSWindow::make({{0, 0}, {200, 200}}, NSWindowStyleMaskTitled);
  other->contentView()->addSubview(cell->view());
  ASSERT_EQ(container.trackingAreas().size(), 1u);
  EXPECT_NE(container.trackingArea(), first);
  cell->view()->removeFromSuperview();
  EXPECT_TRUE(container.trackingAreas().empty());
  EXPECT_EQ(container.trackingArea(), nullptr);
}

}  // namespace
