#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSGraphicsContext.h"
#include "EffectsFixture.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOSource.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "VirtualEffects/Common/VLSTVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/Common/VLVECollectionViewContainerView.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"

namespace {

using Container = VLVECollectionViewContainerView;

std::shared_ptr<NSImage> thumb() { return std::make_shared<NSImage>("thumb", NSSize{112, 63}); }

class EffectsTileContainerTest : public EffectsTest {
 protected:
  std::shared_ptr<Container> box = std::make_shared<Container>(NSRect{{0, 0}, {100, 56}});
};

// What the layer shows: the error placeholder over any thumbnail, else the
// thumbnail filling the tile, else the copy's placeholder with the gravity
// left as it was.
TEST_F(EffectsTileContainerTest, ContentsFollowErrorThenImageThenPlaceholder) {
  auto image = thumb();
  struct Case {
    bool error;
    bool withImage;
    const char* contents;  // "image", "placeholder" or the named image
    const char* gravity;
  } cases[] = {
      {true, true, Container::kErrorContents, kCAGravityCenter},  {false, true, "image", kCAGravityResizeAspectFill},
      {false, false, "placeholder", kCAGravityResizeAspectFill},  // kept from before
      {true, false, Container::kErrorContents, kCAGravityCenter}, {false, false, "placeholder", kCAGravityCenter},
  };
  for (const auto& c : cases) {
    box->layer().backgroundColor = NSColorFromHex(0x123456);
    box->setShowError(c.error);
    box->setImage(c.withImage ? image : nullptr);
    box->display();
    const auto& contents = box->layer().contents;
    ASSERT_TRUE(contents);
    std::string shown = contents == image                     ? "image"
                        : contents == box->placeholderImage() ? "placeholder"
                                                              : contents->name();
    EXPECT_EQ(shown, c.contents) << c.error << c.withImage;
    EXPECT_EQ(box->layer().contentsGravity, c.gravity) << c.error << c.withImage;
    EXPECT_EQ(box->layer().backgroundColor.has_value(), !c.error);
  }
}

// Both veils go in at index 0 (the download veil last, so uppermost),
// cover the bounds and hide when off; a disabled item fades.
TEST_F(EffectsTileContainerTest, VeilsAndFade) {
  box->setShowDownload(true);
  box->setShowDownloadError(true);
  box->setShowDisable(true);
  box->display();
  const auto& layers = box->layer().sublayers;
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0], box->errorMaskLayer());
  EXPECT_EQ(layers[1], box->maskLayer());
  EXPECT_FALSE(box->maskLayer()->hidden || box->errorMaskLayer()->hidden);
  EXPECT_EQ(box->maskLayer()->backgroundColor, VLHexColorWithAlpha(0xFFFFFF, 0x000000, 0.5, 0.5));
  EXPECT_EQ(box->errorMaskLayer()->backgroundColor, VLHexColorWithAlpha(0x000000, 0x000000, 0.5, 0.5));
  EXPECT_EQ(box->maskLayer()->frame, box->bounds());
  EXPECT_EQ(box->errorMaskLayer()->frame, box->bounds());
  EXPECT_DOUBLE_EQ(box->alphaValue(), Container::kDisabledAlpha);

  box->setShowDownload(false);
  box->display();
  EXPECT_TRUE(box->maskLayer()->hidden);
  EXPECT_FALSE(box->errorMaskLayer()->hidden);
  box->setShowDownloadError(false);
  box->setShowDisable(false);
  box->display();
  EXPECT_TRUE(box->errorMaskLayer()->hidden);
  EXPECT_DOUBLE_EQ(box->alphaValue(), 1.0);
}

// Set-up and which setters redraw: a new image or a changed download mark
// asks for display; the same image, the error and disable marks do not.
TEST_F(EffectsTileContainerTest, SetUpAndWhatAsksForDisplay) {
  EXPECT_TRUE(box->layer().masksToBounds);
  EXPECT_EQ(box->layer().borderWidth, 1);
  EXPECT_EQ(box->layer().borderColor, NSColorRGBA(82, 82, 128, 0.09));
  EXPECT_EQ(box->cornerRadius(), 12);
  EXPECT_TRUE(box->layer().sublayers.empty());

  auto image = thumb();
  box->setImage(image);
  EXPECT_TRUE(box->needsDisplay());
  box->display();
  box->setImage(image);
  box->setShowError(true);
  box->setShowDisable(true);
  box->setShowDownload(false);
  EXPECT_FALSE(box->needsDisplay());
  box->setShowDownloadError(true);
  EXPECT_TRUE(box->needsDisplay());
}

// The spinner is made on the first download, added once, centred, and
// stopped and removed when the download ends or the container goes.
TEST_F(EffectsTileContainerTest, SpinnerComesAndGoesWithTheDownload) {
  box->setShowDownload(false);
  EXPECT_FALSE(box->hasProgressIndicator());
  box->setShowDownload(true);
  box->setShowDownload(true);
  const auto spinner = box->progressIndicator();
  ASSERT_EQ(box->subviews().size(), 1u);
  EXPECT_EQ(box->subviews()[0], spinner);
  EXPECT_TRUE(spinner->isAnimating());
  EXPECT_EQ(spinner->style(), NSProgressIndicatorStyle::Spinning);
  EXPECT_EQ(spinner->controlSize(), NSControlSizeSmall);
  EXPECT_TRUE(spinner->isIndeterminate());
  EXPECT_FALSE(spinner->isDisplayedWhenStopped());
  EXPECT_EQ(spinner->autoresizingMask(), Container::kSpinnerAutoresizing);
  EXPECT_EQ(spinner->frame(), (NSRect{{42, 20}, {16, 16}}));

  box->setShowDownload(false);
  EXPECT_FALSE(spinner->isAnimating());
  EXPECT_TRUE(box->subviews().empty());
  box->setShowDownload(true);
  EXPECT_EQ(box->progressIndicator(), spinner);
  box.reset();
  EXPECT_FALSE(spinner->isAnimating());
}

// The error icon: 32 x 32 in the middle while the download failed.
TEST_F(EffectsTileContainerTest, ErrorIconShowsCentredWhileTheDownloadFailed) {
  box->setShowDownload(true);
  box->setShowDownloadError(true);
  box->setShowDownloadError(true);
  const auto icon = box->errorImageView();
  vl_layoutConstraints(box);
  EXPECT_EQ(box->subviews().size(), 2u);
  EXPECT_FALSE(icon->isHidden());
  EXPECT_EQ(icon->frame(), (NSRect{{34, 12}, {32, 32}}));
  EXPECT_EQ(icon->image()->name(), Container::kErrorIcon);
  EXPECT_EQ(icon->imageScaling(), 3);
  NSRect spinner = box->progressIndicator()->frame();
  EXPECT_EQ(spinner.origin.x + spinner.size.width / 2, 50);  // both centred

  box->setShowDownloadError(false);
  EXPECT_TRUE(icon->isHidden());
  EXPECT_FALSE(icon->superview());
}

// One placeholder per copy for the process, drawn as the dark plate and
// the lighter triangle (0, 0), (100, 63), (0, 63).
TEST_F(EffectsTileContainerTest, EachCopyKeepsOneDiagonalPlaceholder) {
  auto other = std::make_shared<Container>();
  auto main = std::make_shared<VLSTVirtualEffectsCollectionViewContainerView>();
  auto main2 = std::make_shared<VLSTVirtualEffectsCollectionViewContainerView>();
  const auto& placeholder = box->placeholderImage();
  ASSERT_TRUE(placeholder && main->placeholderImage());
  EXPECT_EQ(other->placeholderImage(), placeholder);
  EXPECT_EQ(main2->placeholderImage(), main->placeholderImage());
  EXPECT_NE(main->placeholderImage(), placeholder);
  EXPECT_EQ(placeholder->size(), Container::kPlaceholderSize);

  NSGraphicsContext context;
  ASSERT_TRUE(placeholder->drawInContext(context));
  const auto& ops = context.operations();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, NSGraphicsContext::Operation::Kind::Fill);
  EXPECT_EQ(ops[0].rect, (NSRect{{0, 0}, {112, 63}}));
  EXPECT_EQ(ops[0].color, NSColorFromHex(0x242424));
  EXPECT_EQ(ops[1].vertices, (std::vector<NSPoint>{{0, 0}, {100, 63}, {0, 63}}));
  EXPECT_EQ(ops[1].color, NSColorFromHex(0x333333));
}

// The main tiles draw with the main container; the plate, hover view and
// thumbnail round by the tile's height H.
TEST_F(EffectsTileContainerTest, MainTileUsesItsContainerAndRoundsByHeight) {
  auto tile = std::make_shared<VLSTVirtualEffectsCollectionViewItem>();
  tile->setModel(std::make_shared<VLSTVirtualEffectsCollectionItemModel>());
  ASSERT_TRUE(std::dynamic_pointer_cast<VLSTVirtualEffectsCollectionViewContainerView>(tile->imageContainerView()));
  tile->imageContainerView()->display();
  EXPECT_EQ(tile->imageContainerView()->layer().contents,
            std::make_shared<VLSTVirtualEffectsCollectionViewContainerView>()->placeholderImage());
  for (double height : {66.0, 100.0, 42.0}) {
    tile->view()->setFrame({{0, 0}, {120, height}});
    vl_layoutConstraints(tile->view());
    EXPECT_DOUBLE_EQ(tile->backgroundView()->cornerRadius(), (height - 6) / 5) << height;
    EXPECT_DOUBLE_EQ(tile->hoverView()->cornerRadius(), (height - 6) / 5 + 2) << height;
    EXPECT_DOUBLE_EQ(tile->imageContainerView()->cornerRadius(), (height - 12) / 5) << height;
  }
}

// A background's thumbnail loads later; a tile reused meanwhile keeps the
// late one off, and rebinding to models whose thumbnails are cached reads
// no file.
TEST_F(EffectsTileContainerTest, MainTileTakesOnlyItsModelsLateThumbnail) {
  auto dir = env.tempDirectory();
  auto record = [&](const std::string& name) {
    auto path = (dir / (name + ".png")).string();
    EXPECT_TRUE(ImageIOWritePNG(ImageIOBitmap{448, 252, std::vector<std::uint8_t>(448 * 252 * 4, 120)}, path));
    velt_data::ConfVideoBackgroundItem_s r;
    r.name = name;
    r.path = path;
    r.guid = name;
    r.type = 1;
    return r;
  };
  auto first = record("First"), second = record("Second");
  auto a = VLSTVirtualEffectsCollectionItemVBModel::initWithConfVideoBackgroundItem(&first);
  auto b = VLSTVirtualEffectsCollectionItemVBModel::initWithConfVideoBackgroundItem(&second);
  auto tile = std::make_shared<VLSTVirtualEffectsCollectionViewVBItem>();
  tile->setModel(a);
  tile->setModel(b);
  EXPECT_FALSE(tile->imageContainerView()->image());
  drain();
  auto shown = tile->imageContainerView()->image();
  ASSERT_TRUE(shown);
  std::shared_ptr<NSImage> ofB;
  b->fetchIconCompletion([&](std::shared_ptr<NSImage> image) { ofB = image; });
  EXPECT_EQ(shown, ofB);

  ImageIOResetDecodedPixelCountForTesting();
  for (int i = 0; i < 4; ++i) {
    tile->setModel(i % 2 ? b : a);
    tile->imageContainerView()->display();
  }
  EXPECT_EQ(ImageIODecodedPixelCount(), 0u);
  EXPECT_EQ(tile->imageContainerView()->layer().contents, ofB);
}

}  // namespace
