#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Starling/StarlingColor.h"
#include "Starling/VLUtil.h"
#include "src/Avatar/Realistic/RAPageCopies.h"

namespace {

// The layout every photo page shares at a page width: the picture 42 in
// from each side at 16:9 from the top, the last button 24 from the right
// and bottom edges and 32 high, 24 under the picture.
struct PictureLayout {
  double width;
  NSRect picture() const { return {{42, 0}, {width - 84, (width - 84) * 0.5625}}; }
  double pageHeight() const { return picture().size.height + 24 + 32 + 24; }
};
void expectLastButton(const NSRect& button, const PictureLayout& l) {
  EXPECT_DOUBLE_EQ(button.origin.x + button.size.width, l.width - 24);
  EXPECT_DOUBLE_EQ(button.origin.y, l.picture().size.height + 24);
  EXPECT_DOUBLE_EQ(button.size.height, 32);
}

template <class Copy>
class PhotoPagesTest : public VeltModuleTest {
 protected:
  std::shared_ptr<RecordingPageDelegate<Copy>> delegate = std::make_shared<RecordingPageDelegate<Copy>>();
  std::shared_ptr<NSImage> photo(double w = 640, double h = 480) {
    return std::make_shared<NSImage>("photo", NSSize{w, h});
  }
  template <class Page>
  std::shared_ptr<Page> page() {
    auto made = std::make_shared<Page>();
    made->setDelegate(delegate);
    return made;
  }
};
TYPED_TEST_SUITE(PhotoPagesTest, RAPageCopies, RAPageCopyNames);

// The preview: a rounded, clipping, decorative photo frame; Back (style 1)
// and Continue (style 0) labelled by their titles; the tip over the photo,
// shown though empty.
TYPED_TEST(PhotoPagesTest, PreviewIsBuiltAsTheFlowShowsIt) {
  auto page = this->template page<typename TypeParam::PhotoPreview>();
  auto root = page->view();
  ASSERT_EQ(root->subviews().size(), 4u);
  EXPECT_EQ(root->subviews()[0], page->photoImageView());
  EXPECT_EQ(root->subviews()[1], page->backButton());
  EXPECT_EQ(root->subviews()[2], page->continueButton());
  EXPECT_EQ(root->subviews()[3], page->successTipView());
  EXPECT_FALSE(page->nibName());
  const auto& photo = *page->photoImageView();
  EXPECT_EQ(photo.imageScaling(), 3);
  EXPECT_TRUE(photo.wantsLayer());
  EXPECT_EQ(photo.layer().cornerRadius, 12);
  EXPECT_TRUE(photo.layer().masksToBounds);
  EXPECT_EQ(photo.accessibilityRole(), "");
  struct Button {
    std::shared_ptr<VLButton> button;
    int style;
    const char* title;
  } buttons[] = {{page->backButton(), 1, "Back"}, {page->continueButton(), 0, "Continue"}};
  for (const auto& b : buttons) {
    EXPECT_EQ(b.button->colorStyle(), b.style) << b.title;
    EXPECT_EQ(b.button->title(), b.title);
    EXPECT_EQ(b.button->accessibilityLabel(), b.title);
  }
  EXPECT_FALSE(page->successTipView()->isHidden());
  EXPECT_EQ(page->successTipView()->accessibilityRole(), "");
  EXPECT_EQ(page->successTipView()->label()->stringValue(), "");
}

// Taken and uploaded photos each show with their own tip and the check
// mark; a nil photo leaves photo and tip as they were; a new photo after
// Back replaces both.
TYPED_TEST(PhotoPagesTest, PreviewShowsEachPhotoWithTheTipOfItsSource) {
  auto page = this->template page<typename TypeParam::PhotoPreview>();
  struct Step {
    bool uploaded;
    std::shared_ptr<NSImage> image;
    const char* tip;
  };
  auto first = this->photo(), second = this->photo(300, 300);
  const Step steps[] = {
      {false, first, "LN_RA_Photo_Taken_Successfully_1034845"},
      {true, nullptr, "LN_RA_Photo_Taken_Successfully_1034845"},
      {true, second, "LN_RA_Photo_Uploaded_Successfully_1034845"},
      {false, nullptr, "LN_RA_Photo_Uploaded_Successfully_1034845"},
      {false, first, "LN_RA_Photo_Taken_Successfully_1034845"},
  };
  std::shared_ptr<NSImage> shown;
  for (const auto& s : steps) {
    s.uploaded ? page->hasUploadedPhoto(s.image) : page->hasTakenPhoto(s.image);
    if (s.image) shown = s.image;
    SCOPED_TRACE(s.tip);
    EXPECT_EQ(page->photoImageView()->image(), shown);
    auto& tip = *page->successTipView();
    EXPECT_EQ(tip.label()->stringValue(), s.tip);
    ASSERT_TRUE(tip.imageView()->image());
    EXPECT_EQ(tip.imageView()->image()->name(), "setting_realistic_avatar_check_mark");
    EXPECT_FALSE(tip.isHidden());
  }
}

// Back and Continue reach a delegate that answers, and nothing else:
// Continue hands on the very image shown (nil before any); a delegate that
// does not answer, or none at all, hears nothing.
TYPED_TEST(PhotoPagesTest, PreviewButtonsReachOnlyADelegateThatAnswers) {
  auto page = this->template page<typename TypeParam::PhotoPreview>();
  page->view();
  page->continueButton()->performClick();
  auto image = this->photo();
  page->hasTakenPhoto(image);
  page->backButton()->performClick();
  page->continueButton()->performClick();
  EXPECT_EQ(this->delegate->calls, (std::vector<std::string>{"continue", "back", "continue"}));
  EXPECT_EQ(this->delegate->continued, (std::vector<std::shared_ptr<NSImage>>{nullptr, image}));

  this->delegate->answers = false;
  page->backButton()->performClick();
  page->continueButton()->performClick();
  EXPECT_EQ(this->delegate->calls.size(), 3u);
  this->delegate.reset();
  EXPECT_FALSE(page->delegate().lock());
  page->backButton()->performClick();
  page->continueButton()->performClick();
}

// At two window widths: the photo frame, Continue at the bottom right, Back
// 8 left of it on its centre line, the tip 16 above the photo's bottom and
// centred; the page as high as its content.
TYPED_TEST(PhotoPagesTest, PreviewLayoutFollowsThePageWidth) {
  auto page = this->template page<typename TypeParam::PhotoPreview>();
  page->hasUploadedPhoto(this->photo(1000, 200));
  PageWindow<typename TypeParam::PhotoPreview> shown(page, 684);
  shown.show();
  for (double width : {684.0, 500.0}) {
    SCOPED_TRACE(width);
    shown.resize(width);
    PictureLayout l{width};
    EXPECT_EQ(page->photoImageView()->frame(), l.picture());
    EXPECT_DOUBLE_EQ(page->view()->frame().size.height, l.pageHeight());
    NSRect next = page->continueButton()->frame(), back = page->backButton()->frame();
    expectLastButton(next, l);
    EXPECT_DOUBLE_EQ(back.origin.x + back.size.width, next.origin.x - 8);
    EXPECT_DOUBLE_EQ(back.origin.y + back.size.height / 2, next.origin.y + next.size.height / 2);
    EXPECT_DOUBLE_EQ(back.size.height, 32);
    NSRect tip = page->successTipView()->frame();
    EXPECT_DOUBLE_EQ(tip.origin.y + tip.size.height, l.picture().size.height - 16);
    EXPECT_DOUBLE_EQ(tip.origin.x + tip.size.width / 2, width / 2);
  }
}

// The error page: the photo box is a rounded black clipping frame, the tip
// and the box decorative, Try again of style 0.
TYPED_TEST(PhotoPagesTest, PhotoErrorIsBuiltAsABlackBoxWithItsMessage) {
  auto page = this->template page<typename TypeParam::PhotoError>();
  auto root = page->view();
  ASSERT_EQ(root->subviews().size(), 3u);
  EXPECT_EQ(root->subviews()[0], page->photoImageView());
  EXPECT_EQ(root->subviews()[1], page->errorView());
  EXPECT_EQ(root->subviews()[2], page->tryAgainButton());
  const auto& box = *page->photoImageView();
  EXPECT_EQ(box.imageScaling(), 3);
  EXPECT_EQ(box.layer().cornerRadius, 12);
  EXPECT_TRUE(box.layer().masksToBounds);
  EXPECT_EQ(box.layer().backgroundColor, StarlingColor::vlBlackColor());
  EXPECT_EQ(box.accessibilityRole(), "");
  EXPECT_EQ(page->errorView()->accessibilityRole(), "");
  EXPECT_FALSE(page->errorView()->isHidden());
  EXPECT_EQ(page->tryAgainButton()->colorStyle(), 0);
  EXPECT_EQ(page->tryAgainButton()->title(), "LN_Realistic_Avatar_Try_Again_1034845");
}

// Each visit replaces photo and message; a refusal without a photo leaves
// the black box with the message; a nil text keeps the message shown.
TYPED_TEST(PhotoPagesTest, PhotoErrorShowsWhatEachVisitHandsIt) {
  auto page = this->template page<typename TypeParam::PhotoError>();
  auto first = this->photo(), second = this->photo(200, 900);
  struct Visit {
    std::shared_ptr<NSImage> photo;
    std::optional<std::string> text;
    const char* shownText;
  } visits[] = {{first, "No face found", "No face found"},
                {second, "More than one face", "More than one face"},
                {nullptr, "The file is too large", "The file is too large"},
                {first, std::nullopt, "The file is too large"}};
  for (const auto& v : visits) {
    SCOPED_TRACE(v.shownText);
    page->setPhoto(v.photo, v.text);
    EXPECT_EQ(page->photoImageView()->image(), v.photo);
    EXPECT_EQ(page->photoImageView()->layer().backgroundColor, StarlingColor::vlBlackColor());
    auto& tip = *page->errorView();
    EXPECT_EQ(tip.label()->stringValue(), v.shownText);
    ASSERT_TRUE(tip.imageView()->image());
    EXPECT_EQ(tip.imageView()->image()->name(), "setting_realistic_avatar_red_error");
    EXPECT_FALSE(tip.isHidden());
  }
}

// The creation-failed page: a dark rounded plate, the tip with the role
// the tip gives itself, Try again of style 0 without a label of its own.
TYPED_TEST(PhotoPagesTest, CreationFailedIsBuiltAsADarkPlate) {
  auto page = this->template page<typename TypeParam::CreationFailed>();
  auto root = page->view();
  ASSERT_EQ(root->subviews().size(), 3u);
  EXPECT_EQ(root->subviews()[0], page->blackBackgroundView());
  EXPECT_EQ(root->subviews()[1], page->errorView());
  EXPECT_EQ(root->subviews()[2], page->tryAgainButton());
  EXPECT_EQ(page->blackBackgroundView()->vlBackgroundColor(),
            StarlingColor::colorWithTokenName("BackgroundDarkerNeutral"));
  EXPECT_EQ(page->blackBackgroundView()->cornerRadius(), 12);
  EXPECT_EQ(page->errorView()->accessibilityRole(), TypeParam::Tip::initWithFrame()->accessibilityRole());
  EXPECT_EQ(page->tryAgainButton()->colorStyle(), 0);
  EXPECT_EQ(page->tryAgainButton()->title(), "LN_Realistic_Avatar_Try_Again_1034845");
  EXPECT_EQ(page->tryAgainButton()->accessibilityLabel(), "");
}

// Two failures in a row: the second text replaces the first; nil keeps it.
TYPED_TEST(PhotoPagesTest, CreationFailedKeepsItsTextOnNil) {
  auto page = this->template page<typename TypeParam::CreationFailed>();
  page->showErrorWithTipString(std::nullopt);
  EXPECT_EQ(page->errorView()->label()->stringValue(), "");
  EXPECT_FALSE(page->errorView()->imageView()->image());
  for (const char* text : {"LN_RA_Creation_Failed_1107967", "Generation refused"}) {
    page->showErrorWithTipString(std::string(text));
    EXPECT_EQ(page->errorView()->label()->stringValue(), text);
    ASSERT_TRUE(page->errorView()->imageView()->image());
    EXPECT_EQ(page->errorView()->imageView()->image()->name(), "setting_realistic_avatar_red_error");
  }
  page->showErrorWithTipString(std::nullopt);
  EXPECT_EQ(page->errorView()->label()->stringValue(), "Generation refused");
}

// Both error pages at two widths: the box and Try again in place, the
// message 16 above the box's bottom and centred; a long message is held to
// the box less 32 on the photo-error page only.
TYPED_TEST(PhotoPagesTest, ErrorPagesLayOutTheirBoxAndMessage) {
  const std::string longText(120, 'x');
  auto check = [&](auto page, const std::shared_ptr<NSView>& box, bool capped) {
    PageWindow<typename decltype(page)::element_type> shown(page, 684);
    shown.show();
    for (double width : {684.0, 480.0}) {
      SCOPED_TRACE(width);
      shown.resize(width);
      PictureLayout l{width};
      EXPECT_EQ(box->frame(), l.picture());
      EXPECT_DOUBLE_EQ(page->view()->frame().size.height, l.pageHeight());
      expectLastButton(page->tryAgainButton()->frame(), l);
      NSRect tip = page->errorView()->frame();
      EXPECT_DOUBLE_EQ(tip.origin.y + tip.size.height, l.picture().size.height - 16);
      EXPECT_DOUBLE_EQ(tip.origin.x + tip.size.width / 2, width / 2);
      if (capped)
        EXPECT_LE(tip.size.width, l.picture().size.width - 32);
      else
        EXPECT_GT(tip.size.width, l.picture().size.width - 32);
    }
  };
  auto error = this->template page<typename TypeParam::PhotoError>();
  error->setPhoto(this->photo(), longText);
  check(error, error->photoImageView(), true);
  auto failed = this->template page<typename TypeParam::CreationFailed>();
  failed->showErrorWithTipString(longText);
  check(failed, failed->blackBackgroundView(), false);
}

// Try again on both pages reaches a delegate that answers, and nothing else.
TYPED_TEST(PhotoPagesTest, TryAgainReachesOnlyADelegateThatAnswers) {
  auto error = this->template page<typename TypeParam::PhotoError>();
  auto failed = this->template page<typename TypeParam::CreationFailed>();
  auto press = [&] {
    error->view();
    failed->view();
    error->tryAgainButton()->performClick();
    failed->tryAgainButton()->performClick();
  };
  press();
  EXPECT_EQ(this->delegate->calls, (std::vector<std::string>{"photo try again", "creation try again"}));
  this->delegate->answers = false;
  press();
  EXPECT_EQ(this->delegate->calls.size(), 2u);
  this->delegate.reset();
  press();
}

}  // namespace
