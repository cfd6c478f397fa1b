/*
 * Typed tests that run one tile through its whole life for every copy in OutfitCopies. A fixture
 * helper builds the tile from a model and lays it out; the tests then change the model, hand it
 * back to the tile or call updateUI, and read the resulting views and layers. Tests that look at
 * what the container drew call display() first. The application's appearance is shared between
 * tests, so the fixture resets it after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppKit/NSApplication.h"
#include "OutfitCopies.h"
#include "Starling/NSView+VLAppearance.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"

namespace {

template <class Copy>
class OutfitTileTest : public OutfitTest<Copy> {
 protected:
  // The selection test ends with the dark appearance set on the shared application; without this
  // reset it would carry over into whichever test runs next. The base class tears down afterwards.
  void TearDown() override {
    NSApplication::shared().setAppearance(nullptr);
    OutfitTest<Copy>::TearDown();
  }
  // A 70 x 70 strip cell laid out.
  std::shared_ptr<typename Copy::Tile> tileWith(std::shared_ptr<typename Copy::Model> model) {
    auto tile = std::make_shared<typename Copy::Tile>();
    tile->setModel(std::move(model));
    tile->view()->setFrame({{0, 0}, {70, 70}});
    vl_layoutConstraints(tile->view());
    // Draws once so that the layer is filled before a test reads it. A test that later sets
    // another model has to call display() again itself.
    tile->imageContainerView()->display();
    return tile;
  }
};
TYPED_TEST_SUITE(OutfitTileTest, OutfitCopies, CopyNames<MainOutfitCopy>);

// The copy's container inside a 64-point plate; the plate and container
// round by a fifth of their height, the hover view 2 more; the caption sits
// 2 in from the container's sides.
TYPED_TEST(OutfitTileTest, PlateThumbnailAndCaptionInAStripCell) {
  auto tile = this->tileWith(TypeParam::Model::usePhotoModel());
  const auto& container = tile->imageContainerView();
  ASSERT_TRUE(std::dynamic_pointer_cast<typename TypeParam::Container>(container));
  if constexpr (std::is_same_v<TypeParam, MeetingOutfitCopy>) {
    EXPECT_FALSE(std::dynamic_pointer_cast<VLSTVirtualEffectsCollectionViewContainerView>(container));
  }
  EXPECT_TRUE(tile->supportHoverEffect());
  // The plate is centred in the cell: (70 - 64) / 2 = 3 on each side.
  EXPECT_EQ(tile->trackingView()->frame(), (NSRect{{3, 3}, {64, 64}}));
  EXPECT_EQ(tile->backgroundView()->frame(), (NSRect{{3, 3}, {64, 64}}));
  // The container is inset 3 more on each side, so it starts at 3 + 3 = 6 and measures 64 - 2 * 3
  // = 58. The caption's width below follows from it: 58 - 2 * 2 = 54.
  EXPECT_EQ(container->frame(), (NSRect{{6, 6}, {58, 58}}));
  EXPECT_DOUBLE_EQ(tile->backgroundView()->cornerRadius(), 64.0 / 5);
  EXPECT_DOUBLE_EQ(tile->hoverView()->cornerRadius(), 64.0 / 5 + 2);
  EXPECT_DOUBLE_EQ(container->cornerRadius(), 58.0 / 5);
  const auto& caption = tile->usePhotoLabel();
  EXPECT_EQ(caption->superview(), container);
  EXPECT_EQ(caption->frame().origin.x, 2);
  EXPECT_EQ(caption->frame().size.width, 54);
  EXPECT_EQ(caption->stringValue(), localizedString("LN_RA_Photo_Outfit_1107967"));
  EXPECT_EQ(caption->alignment(), 1);
  EXPECT_EQ(caption->maximumNumberOfLines(), 3);
  EXPECT_TRUE(caption->cell().truncatesLastVisibleLine);
  EXPECT_EQ(caption->textColor(), StarlingColor::vlWhiteColor());
}

// Each model redraws the tile whole: the selection frame (2 points, blue by
// appearance) follows the model, the caption shows on "Use Photo" alone, a
// garment without a thumbnail shows the container's placeholder.
TYPED_TEST(OutfitTileTest, SelectionCaptionAndThumbnailFollowTheModel) {
  auto tile = this->tileWith(TypeParam::Model::usePhotoModel());
  const auto& plate = tile->backgroundView();
  const auto& container = tile->imageContainerView();
  EXPECT_TRUE(tile->isVLSelected());
  EXPECT_FALSE(tile->usePhotoLabel()->isHidden());
  EXPECT_EQ(plate->borderWidth(), 2);
  for (bool dark : {false, true}) {
    // Neither setModel nor updateUI runs after the switch, so the one border colour set earlier
    // must itself resolve to both values.
    NSApplication::shared().setAppearance(
        NSAppearance::appearanceNamed(dark ? NSAppearanceNameDarkAqua : NSAppearanceNameAqua));
    ASSERT_TRUE(plate->borderColor());
    EXPECT_EQ(plate->borderColor()->resolved(vl_isDarkMode(*plate)), dark ? 0x4F9AF7u : 0x0E71EBu);
  }
  EXPECT_EQ(tile->view()->accessibilityRoleDescription(), "");
  EXPECT_EQ(tile->view()->accessibilityHelp(), "");

  // The same tile takes both garments in turn, so the second pass also shows that nothing of the
  // first thumbnail stays behind.
  for (Garment garment : {kPNG, kMissingFile}) {
    auto model = this->model(garment);
    tile->setModel(model);
    container->display();
    EXPECT_FALSE(tile->isVLSelected());
    EXPECT_EQ(plate->borderWidth(), 0);
    EXPECT_EQ(plate->borderColor(), NSColor::clearColor());
    EXPECT_TRUE(tile->usePhotoLabel()->isHidden());
    EXPECT_EQ(container->layer().contents,
              model->thumbnailImage() ? model->thumbnailImage() : container->placeholderImage())
        << garment;
  }
  ASSERT_TRUE(tile->model());
  // The loop's own pointer is out of scope, so the model is reached through the tile. The flag is
  // changed on the model alone, and updateUI then brings the border back.
  tile->model()->setIsSelected(true);
  tile->updateUI();
  EXPECT_EQ(plate->borderWidth(), 2);
}

// The veil and spinner come with a download and go with it: the mask layer
// stays on the container's layer (hidden), the spinner leaves and comes
// back on the next download.
TYPED_TEST(OutfitTileTest, VeilAndSpinnerWhileThePreviewDownloads) {
  auto model = this->model(kMissingFile);
  auto tile = this->tileWith(model);
  const auto& container = tile->imageContainerView();
  EXPECT_FALSE(container->hasProgressIndicator());

  model->downloadPreviewIfNeeded();
  // The tile already holds this model; setting it again makes the tile take up the download state.
  tile->setModel(model);
  container->display();
  // Both are kept as copies, so the later comparisons with the getters show that the same two
  // objects are used again.
  const auto mask = tile->previewMaskLayer();
  const auto spinner = tile->previewSpinner();
  ASSERT_EQ(mask->superlayer, &container->layer());
  EXPECT_FALSE(mask->hidden);
  EXPECT_EQ(mask->backgroundColor, VLHexColorWithAlpha(0xFFFFFF, 0x000000, 0.5, 0.5));
  EXPECT_EQ(mask->frame, container->bounds());
  EXPECT_EQ(spinner->superview(), container);
  EXPECT_TRUE(spinner->isAnimating());
  // Centred in the 58-point container: (58 - 16) / 2 = 21.
  EXPECT_EQ(spinner->frame(), (NSRect{{21, 21}, {16, 16}}));

  // Each round ends one download and starts the next; the second round shows that the reuse holds
  // more than once.
  for (int round = 0; round < 2; ++round) {
    TypeParam::finishPreview({7, 3}, 0);
    model->refreshPreviewStatus();
    tile->setModel(model);
    container->display();
    EXPECT_TRUE(mask->hidden);
    EXPECT_EQ(mask->superlayer, &container->layer());
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_FALSE(spinner->superview());

    model->downloadPreviewIfNeeded();
    tile->setModel(model);
    container->display();
    EXPECT_FALSE(mask->hidden);
    EXPECT_EQ(tile->previewMaskLayer(), mask);
    EXPECT_EQ(tile->previewSpinner(), spinner);
    EXPECT_EQ(spinner->superview(), container);
    EXPECT_TRUE(spinner->isAnimating());
  }
  // Three downloads have started by now, and a mask added anew for each would raise this count.
  EXPECT_EQ(container->layer().sublayers.size(), 1u);
}

// The tile reads as one element: the name (or "") and "3 of 8", selected as told.
TYPED_TEST(OutfitTileTest, AccessibilityNameAndPosition) {
  struct Case {
    std::optional<std::string> name;
    long index, total;
    bool selected;
    const char* value;
    const char* position;
  } cases[] = {{"Blazer", 3, 8, true, "Blazer", "3 of 8"}, {std::nullopt, 1, 5, false, "", "1 of 5"}};
  auto tile = this->tileWith(this->model(kPNG));
  for (const auto& c : cases) {
    // Both cases go to one tile, so the second also checks that a missing name clears "Blazer" and
    // that the selection is dropped. The index is shown as passed, with no offset.
    tile->applyAccessibilityName(c.name, c.index, c.total, c.selected);
    EXPECT_EQ(tile->vlAccessibilityValue(), c.value);
    EXPECT_EQ(tile->vlAccessibilityPosition(), c.position);
    EXPECT_EQ(tile->isVLSelected(), c.selected);
  }
  // The parts must stay out of the accessibility tree, or the tile would no longer read as a
  // single element.
  EXPECT_FALSE(tile->imageContainerView()->isAccessibilityElement());
  EXPECT_FALSE(tile->usePhotoLabel()->isAccessibilityElement());
  EXPECT_FALSE(tile->backgroundView()->isAccessibilityElement());
  EXPECT_TRUE(tile->view()->isAccessibilityElement());
}

}  // namespace
