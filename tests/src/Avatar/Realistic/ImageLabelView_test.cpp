#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSView+Animator.h"
#include "Avatar/Realistic/VLRAImageLabelView.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLTypography.h"
#include "src/VirtualEffects/EffectsFixture.h"
#include "support/VeltModuleTest.h"

namespace {

// Each copy's tip, placed as a step places it: by its position alone.
template <class Tip>
class ImageLabelViewTest : public VeltModuleTest {
 protected:
  std::shared_ptr<NSView> box = std::make_shared<NSView>(NSRect{{0, 0}, {600, 400}});
  std::shared_ptr<Tip> tip = Tip::initWithFrame();
  std::shared_ptr<NSImage> icon = std::make_shared<NSImage>("setting_realistic_avatar_check_mark", NSSize{24, 24});

  void SetUp() override {
    VeltModuleTest::SetUp();
    box->addSubview(tip);
    vl_makeConstraints(tip, [&](VLConstraintMaker& make) {
      make.left().equalTo(box).offset(50);
      make.top().equalTo(box).offset(40);
    });
  }
  NSSize text(const std::string& s) { return NSAttributedString(s, fontWithTypograph(6, false)).size(); }
  NSRect frameOf(const std::shared_ptr<NSView>& view) {
    vl_layoutConstraints(box);
    return view->frame();
  }
  std::vector<VLSpeecher::DelayedRequest> asked() { return VLSpeecher::delayedRequestsForTesting(); }
};
using Tips = ::testing::Types<VLSTRealisticAvatarImageLabelView, VLRAImageLabelView>;
TYPED_TEST_SUITE(ImageLabelViewTest, Tips, CopyNames<VLSTRealisticAvatarImageLabelView>);

// One dark pill in both appearances, decorative to VoiceOver, icon under
// the label.
TYPED_TEST(ImageLabelViewTest, BuiltOnceAsADarkDecorativePill) {
  auto& tip = *this->tip;
  EXPECT_EQ(tip.cornerRadius(), 8);
  ASSERT_TRUE(tip.vlBackgroundColor());
  for (bool dark : {false, true}) {
    EXPECT_EQ(tip.vlBackgroundColor()->resolved(dark), 0x000000u);
    EXPECT_DOUBLE_EQ(dark ? tip.vlBackgroundColor()->darkAlpha() : tip.vlBackgroundColor()->alpha(), 0.7);
  }
  EXPECT_EQ(tip.accessibilityRole(), "");
  ASSERT_TRUE(tip.accessibilityChildren());
  EXPECT_TRUE(tip.accessibilityChildren()->empty());
  ASSERT_EQ(tip.subviews().size(), 2u);
  EXPECT_EQ(tip.subviews()[0], tip.imageView());
  EXPECT_EQ(tip.subviews()[1], tip.label());
  EXPECT_EQ(tip.imageView()->imageScaling(), 3);
  EXPECT_FALSE(tip.imageView()->isAccessibilityElement());
  EXPECT_EQ(tip.label()->font(), fontWithTypograph(6, false));
  EXPECT_EQ(tip.label()->textColor(), StarlingColor::colorWithTokenName("inverseGlobalDefault"));
  EXPECT_FALSE(tip.isHidden());
}

// The two forms and the switches between them: the icon 12 from the left
// and 8 from the top with the text 4 right of it, or the text alone 12 in
// from each side; the pill wraps them (text + 44 or + 24 wide, + 12 high).
TYPED_TEST(ImageLabelViewTest, IconAndTextOnlyFormsAndTheSizesThatFollow) {
  struct Step {
    const char* text;
    bool withIcon;
  } steps[] = {{"Look to the left", true}, {"Look to the left", false}, {"Photo taken", true}, {"Smile", false}};
  for (const auto& s : steps) {
    this->tip->showWithTipString(std::string(s.text), s.withIcon ? this->icon : nullptr);
    NSSize t = this->text(s.text);
    NSRect pill = this->frameOf(this->tip);
    NSRect label = this->tip->label()->frame();
    EXPECT_EQ(pill.origin, (NSPoint{50, 40})) << s.text;
    EXPECT_DOUBLE_EQ(pill.size.width, t.width + (s.withIcon ? 44 : 24)) << s.text << s.withIcon;
    EXPECT_DOUBLE_EQ(pill.size.height, t.height + 12) << s.text;
    EXPECT_DOUBLE_EQ(label.origin.x, s.withIcon ? 32 : 12) << s.text;
    EXPECT_DOUBLE_EQ(label.origin.y, 6);
    EXPECT_EQ(this->tip->imageView()->isHidden(), !s.withIcon);
    EXPECT_EQ(this->tip->imageView()->image(), s.withIcon ? this->icon : nullptr);
    EXPECT_EQ(this->tip->label()->stringValue(), s.text);
    if (s.withIcon) {
      EXPECT_EQ(this->tip->imageView()->frame(), (NSRect{{12, 8}, {16, 16}}));
    }
  }
}

// A nil text changes nothing, visible or hidden, and asks for no announcement.
TYPED_TEST(ImageLabelViewTest, NilTextChangesNothing) {
  this->tip->showWithTipString(std::string("Matching successful"), this->icon);
  for (bool hidden : {false, true}) {
    this->tip->setHidden(hidden);
    auto before = this->asked();
    this->tip->showWithTipString(std::nullopt, nullptr);
    EXPECT_EQ(this->tip->isHidden(), hidden);
    EXPECT_EQ(this->tip->label()->stringValue(), "Matching successful");
    EXPECT_EQ(this->tip->imageView()->image(), this->icon);
    EXPECT_FALSE(this->tip->imageView()->isHidden());
    EXPECT_EQ(this->asked(), before);
  }
}

// Every show asks for its own announcement a second later, on the main
// loop's clock, also an empty text and updateWithImage: with the same text;
// none cancels one still pending. updateWithImage: keeps the text, shows a
// hidden tip, and with nil drops the icon.
TYPED_TEST(ImageLabelViewTest, EveryShowIsAnnouncedAfterASecond) {
  using Request = VLSpeecher::DelayedRequest;
  this->tip->setHidden(true);
  this->tip->showWithTipString(std::string(""), nullptr);
  EXPECT_FALSE(this->tip->isHidden());
  this->tip->showWithTipString(std::string("Nod your head"), nullptr);
  this->env.fastForwardBySeconds(0.5);
  this->tip->setHidden(true);
  this->tip->updateWithImage(this->icon);
  EXPECT_FALSE(this->tip->isHidden());
  EXPECT_EQ(this->tip->label()->stringValue(), "Nod your head");
  EXPECT_EQ(this->tip->imageView()->image(), this->icon);
  EXPECT_EQ(this->asked(), (std::vector<Request>{{"", 1.0}, {"Nod your head", 1.0}, {"Nod your head", 1.0}}));

  this->env.fastForwardBySeconds(0.49);
  EXPECT_TRUE(VLSpeecher::spokenStringsForTesting().empty());
  this->env.fastForwardBySeconds(0.01);
  EXPECT_EQ(VLSpeecher::spokenStringsForTesting(), (std::vector<std::string>{"", "Nod your head"}));
  this->env.fastForwardBySeconds(0.5);
  EXPECT_EQ(VLSpeecher::spokenStringsForTesting().size(), 3u);

  this->tip->updateWithImage(nullptr);
  EXPECT_TRUE(this->tip->imageView()->isHidden());
  EXPECT_EQ(this->tip->label()->stringValue(), "Nod your head");
  EXPECT_DOUBLE_EQ(this->frameOf(this->tip->label()).origin.x, 12);
}

// The animator hides at once and keeps the change.
TYPED_TEST(ImageLabelViewTest, HideWithAnimation) {
  this->tip->hideWithAnimation();
  EXPECT_TRUE(this->tip->isHidden());
  EXPECT_EQ(NSViewAnimator::animatedChanges(*this->tip), (std::vector<std::string>{"hidden=1"}));
}

}  // namespace
