/*
 * Checks the error box and the screens that follow the first one: the two that review a picture
 * and the one shown while the avatar is being made. The review screens behave alike but differ in
 * method names, texts and gaps, so a small adapter for each gives both the same interface, and one
 * set of typed tests runs over the pair. The tests put a screen in the fixture's window, let the
 * constraints settle and then compare frames, focus, speech and delegate calls.
 */
#include "Avatar/Editor/VLPGAvatarCreatingController.h"
#include "Avatar/Editor/VLPGAvatarErrorTipView.h"
#include "Avatar/Editor/VLPGAvatarPhotoedController.h"
#include "Avatar/Editor/VLPGAvatarSelectedImageController.h"
#include "PhotoGeneratedFixture.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLTypography.h"

namespace {

using ErrorTipTest = PhotoGeneratedTest;

TEST_F(ErrorTipTest, AFreshBoxHasAnEmptyLabelBesideATwentyPointWarningIcon) {
  auto tip = VLPGAvatarErrorTipView::make();
  window->contentView()->addSubview(tip);
  vl_makeConstraints(tip, [&](VLConstraintMaker& make) {
    make.top().equalTo(window->contentView()).offset(10);
    make.left().equalTo(window->contentView()).offset(10);
    make.width().equalTo(300);
  });
  layout();
  // A box that was never given a text reports no string at all, while its label already shows an
  // empty one. Setting "" later empties the label in the same way but keeps the icon.
  EXPECT_FALSE(tip->errorString());
  EXPECT_EQ(tip->errorLabel()->stringValue(), "");
  ASSERT_TRUE(tip->errorImageView()->image());
  EXPECT_EQ(tip->errorImageView()->accessibilityLabel(), "warning");
  EXPECT_EQ(tip->errorImageView()->frame(), (NSRect{{0, 0}, {20, 20}}));
  // The label starts 8 points after the icon, 20 + 8 = 28, and runs to the full width of 300 set
  // above.
  EXPECT_EQ(tip->errorLabel()->frame().origin.x, 28);
  EXPECT_EQ(tip->errorLabel()->frame().maxX(), 300);
  EXPECT_EQ(tip->errorLabel()->font(), fontWithTypograph(6, false));

  // The second text has to replace the first, not be added to it.
  tip->setErrorString("first");
  tip->setErrorString("second");
  EXPECT_EQ(tip->errorLabel()->stringValue(), "second");
  EXPECT_EQ(tip->errorString(), "second");
  tip->setErrorString("");
  EXPECT_EQ(tip->errorLabel()->stringValue(), "");
  EXPECT_TRUE(tip->errorImageView()->image());
}

// The twins, by what tells them apart.
struct Photoed {
  using Screen = VLPGAvatarPhotoedController;
  // Stores the image of each call, null included, and counts presses of the other button. Both
  // adapters use the names used and secondary, which lets the shared tests read either one.
  class Delegate : public VLPGAvatarPhotoedControllerDelegate {
   public:
    void usedPicture(std::shared_ptr<NSImage> image) override { used.push_back(image); }
    void retakePicture() override { ++secondary; }
    std::vector<std::shared_ptr<NSImage>> used;
    int secondary = 0;
  };
  // Expected distances in points, from title to description and from picture to primary button.
  // They differ between the two screens, so they belong to the adapter and not to the test.
  static constexpr double kDescriptionGap = 4, kButtonGap = 24;
  static constexpr const char* kTitle = "LN_Setting_PG_Avatar_Use_Picture_Create_428912";
  static void set(Screen& s, std::shared_ptr<NSImage> image) { s.setPicture(std::move(image)); }
  static std::shared_ptr<NSImageView> imageView(Screen& s) { return s.snapshotImageView(); }
  static std::shared_ptr<VLButton> primary(Screen& s) { return s.usePictureButton(); }
  static std::shared_ptr<VLButton> secondary(Screen& s) { return s.retakePictureButton(); }
  // The picture taken with the camera and the chosen image use different scaling modes, 0 here and
  // 3 in the other adapter.
  static int scaling() { return 0; }
};
// Must offer the same static names as Photoed, since the typed tests reach the screen only through
// them. A name missing here would stop the tests from compiling.
struct SelectedImage {
  using Screen = VLPGAvatarSelectedImageController;
  class Delegate : public VLPGAvatarSelectedImageControllerDelegate {
   public:
    void useImage(std::shared_ptr<NSImage> image) override { used.push_back(image); }
    void selectNewImage() override { ++secondary; }
    std::vector<std::shared_ptr<NSImage>> used;
    int secondary = 0;
  };
  static constexpr double kDescriptionGap = 2, kButtonGap = 28;
  static constexpr const char* kTitle = "LN_Setting_PG_Avatar_Use_Image_Create_428912";
  static void set(Screen& s, std::shared_ptr<NSImage> image) { s.setSelectedImage(std::move(image)); }
  static std::shared_ptr<NSImageView> imageView(Screen& s) { return s.selectedimageView(); }
  static std::shared_ptr<VLButton> primary(Screen& s) { return s.useImageButton(); }
  static std::shared_ptr<VLButton> secondary(Screen& s) { return s.selectNewImageButton(); }
  static int scaling() { return 3; }
};
struct TwinNames {
  template <class T>
  static std::string GetName(int) {
    // Only two types are in the list, so whatever is not Photoed gets the second name. A third
    // type would need a branch of its own to be told apart in the test output.
    return std::is_same_v<T, Photoed> ? "PhotoTaken" : "ImageSelected";
  }
};

// The base depends on the template parameter, so the typed tests must write this-> before each
// inherited member, or the compiler will not find it.
template <class Twin>
class ReviewScreenTest : public PhotoGeneratedTest {
 protected:
  std::shared_ptr<typename Twin::Screen> screen = std::make_shared<typename Twin::Screen>();
  std::shared_ptr<typename Twin::Delegate> delegate = std::make_shared<typename Twin::Delegate>();
  std::shared_ptr<NSImage> image = std::make_shared<NSImage>("picture", NSSize{496, 279});
};
using Twins = ::testing::Types<Photoed, SelectedImage>;
TYPED_TEST_SUITE(ReviewScreenTest, Twins, TwinNames);

TYPED_TEST(ReviewScreenTest, AnImageSetBeforeTheViewLoadsIsShownOnceItDoes) {
  auto& s = *this->screen;
  TypeParam::set(s, this->image);
  // Setting the image must not load the view by itself. The screen has to remember it until show()
  // asks for the view, and a later null has to clear the image view again.
  EXPECT_FALSE(s.isViewLoaded());
  this->show(this->screen);
  auto view = TypeParam::imageView(s);
  EXPECT_EQ(view->superview(), s.view());
  EXPECT_EQ(view->image(), this->image);
  EXPECT_EQ(view->imageScaling(), TypeParam::scaling());
  TypeParam::set(s, nullptr);
  EXPECT_FALSE(view->image());
}

TYPED_TEST(ReviewScreenTest, ButtonsGoToTheDelegateWithTheImageOfTheMomentAndNowhereWithoutOne) {
  auto& s = *this->screen;
  this->show(this->screen);
  // Of the three primary clicks the first has no delegate and leaves no trace, the second passes
  // on null and the third the image. That is why the list below holds exactly null and then the
  // image.
  TypeParam::primary(s)->performClick();  // nothing set, no delegate
  s.setDelegate(this->delegate);
  TypeParam::primary(s)->performClick();
  TypeParam::set(s, this->image);
  TypeParam::primary(s)->performClick();
  TypeParam::secondary(s)->performClick();
  EXPECT_EQ(this->delegate->used, (std::vector<std::shared_ptr<NSImage>>{nullptr, this->image}));
  EXPECT_EQ(this->delegate->secondary, 1);
  // The test gives up its own reference to the delegate here, and both clicks after it must still
  // return normally.
  this->delegate.reset();
  TypeParam::primary(s)->performClick();
  TypeParam::secondary(s)->performClick();
}

TYPED_TEST(ReviewScreenTest, TheLayoutHasItsTwinsGapsAndThePrimaryButtonTakesFocusAtEachShowing) {
  auto& s = *this->screen;
  this->show(this->screen);
  auto title = s.titleLabel()->frame(), description = s.descriptionLabel()->frame();
  auto picture = TypeParam::imageView(s)->frame();
  auto primary = TypeParam::primary(s)->frame(), secondary = TypeParam::secondary(s)->frame();
  EXPECT_EQ(s.titleLabel()->stringValue(), TypeParam::kTitle);
  EXPECT_EQ(title.origin.y, 16);
  EXPECT_EQ(description.origin.y - title.maxY(), TypeParam::kDescriptionGap);
  EXPECT_EQ(picture.origin.y - description.maxY(), 12);
  EXPECT_EQ(picture.size, (NSSize{496, 279}));
  // The window is 528 wide, so a centred picture of 496 leaves 16 on each side.
  EXPECT_EQ(picture.origin.x, (528 - 496) / 2);
  EXPECT_EQ(primary.origin.y - picture.maxY(), TypeParam::kButtonGap);
  EXPECT_EQ(primary.size.height, 32);
  EXPECT_EQ(secondary.size.height, 32);
  EXPECT_EQ(528 - primary.maxX(), 16);
  EXPECT_EQ(primary.origin.x - secondary.maxX(), 12);
  // show() pins the top and sides of the view but not its bottom, so the height has to follow from
  // the contents: the primary button's lower edge plus a margin of 16.
  EXPECT_EQ(s.view()->frame().size.height, primary.maxY() + 16);
  EXPECT_EQ(TypeParam::primary(s)->colorStyle(), 0);
  EXPECT_EQ(TypeParam::secondary(s)->colorStyle(), 1);
  EXPECT_TRUE(vlIsFirstResponder(*TypeParam::primary(s)));
  // Focus is moved away by hand first; otherwise the last check could pass merely because the
  // focus was still there from the first showing.
  this->window->makeFirstResponder(TypeParam::secondary(s));
  this->hide(this->screen);
  this->show(this->screen);
  EXPECT_TRUE(vlIsFirstResponder(*TypeParam::primary(s)));
}

using CreatingScreenTest = PhotoGeneratedTest;

// Showing starts the spinner and hiding stops it, and a second round proves that it can start
// again. Each showing is announced at once, so the text is spoken twice and no delayed request is
// left.
TEST_F(CreatingScreenTest, TheSpinnerTurnsWhileShownAndEachShowingIsAnnounced) {
  auto screen = std::make_shared<VLPGAvatarCreatingController>();
  const auto& spinner = screen->loadingIndicator();
  EXPECT_FALSE(spinner->isAnimating());
  show(screen);
  EXPECT_TRUE(spinner->isAnimating());
  EXPECT_EQ(spinner->style(), NSProgressIndicatorStyle::Spinning);
  hide(screen);
  EXPECT_FALSE(spinner->isAnimating());
  show(screen);
  EXPECT_TRUE(spinner->isAnimating());
  EXPECT_EQ(VLSpeecher::spokenStringsForTesting(),
            (std::vector<std::string>{"LN_Setting_PG_Avatar_Creating_Avatar_428912",
                                      "LN_Setting_PG_Avatar_Creating_Avatar_428912"}));
  EXPECT_TRUE(VLSpeecher::delayedRequestsForTesting().empty());

  // Style avatar shows the next step and does nothing.
  const auto& style = screen->styleAvatarButton();
  EXPECT_FALSE(style->isEnabled());
  EXPECT_EQ(style->title(), "LN_Setting_PG_Avatar_Style_Avatar_428912");
  // Enabled by hand so that the click can get through; it has to return without any effect.
  style->setEnabled(true);
  style->performClick();

  auto panel = screen->loadingBgView()->frame();
  EXPECT_EQ(panel.size, (NSSize{496, 279}));
  EXPECT_EQ(panel.origin.y - screen->titleLabel()->frame().maxY(), 36);
  // Centred across the panel, (496 - 48) / 2 = 224 from its left edge, and 90 below its top. The
  // label, the button and the view's height are then measured one from another downwards, so a
  // wrong gap shows at the place where it arises.
  EXPECT_EQ(spinner->frame(), (NSRect{{panel.origin.x + (496 - 48) / 2, panel.origin.y + 90}, {48, 48}}));
  EXPECT_EQ(screen->loadingLabel()->frame().origin.y, spinner->frame().maxY() + 3);
  EXPECT_EQ(style->frame().origin.y, panel.maxY() + 24);
  EXPECT_EQ(screen->view()->frame().size.height, style->frame().maxY() + 16);
  EXPECT_EQ(screen->loadingBgView()->vlBackgroundColor(), VLHexColor(0xF1F4F6, 0x090B0D));
}

}  // namespace
