// What the effects page asks on appearing: the green-screen question and
// the media-processing component's download prompt.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "EffectsPageFixture.h"
#include "Kestrel/VLAlertPanel.h"
#include "Starling/VLPlainWindow.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgr.h"

namespace {
const EffectsPageAnswers kNeedsGreenScreen = {{"IsVideoVirtualBkgndEnabled", 1}};

template <class Copy>
class EffectsPromptsTest : public EffectsPageFixture<Copy> {
 protected:
  using EffectsPageFixture<Copy>::page;
  using EffectsPageFixture<Copy>::env;
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsPageFixture<Copy>::SetUp());
    downloads = download_doubles::install();
  }
  // Scenes 1 and 2 sit in a window that takes alerts.
  std::shared_ptr<NSWindow> makeWindow() override {
    return VLPlainWindow::initWithContentRect({{0, 0}, {480, 628}}, true, false, false, false);
  }
  std::shared_ptr<VLAlertPanel> question() { return page ? page->unsupportSmartVBAlert() : nullptr; }
  bool asked() { return question() && question()->isVisible(); }
  download_doubles::Installed downloads;
};
TYPED_TEST_SUITE(EffectsPromptsTest, PageCopies, PageCopyNames);
}  // namespace

// Due only with backgrounds on, no keying without a green screen, none
// forced, and the context's flag set.
TYPED_TEST(EffectsPromptsTest, TheQuestionIsAskedOnlyWhileDue) {
  struct Case {
    const char* what;
    EffectsPageAnswers answers;
    std::uint64_t flags;
    bool context;
    bool asked;
  } cases[] = {
      {"due", kNeedsGreenScreen, TypeParam::kQuestionFlag, true, true},
      {"backgrounds off", {}, TypeParam::kQuestionFlag, true, false},
      {"keying without a green screen",
       {{"IsVideoVirtualBkgndEnabled", 1}, {"CanSupportSmartVirtualBackground", 1}},
       TypeParam::kQuestionFlag,
       true,
       false},
      {"backgrounds forced",
       {{"IsVideoVirtualBkgndEnabled", 1}, {"IsVideoVirtualBkgndForced", 1}},
       TypeParam::kQuestionFlag,
       true,
       false},
      {"answered before", kNeedsGreenScreen, 0, true, false},
      {"no context", kNeedsGreenScreen, TypeParam::kQuestionFlag, false, false},
  };
  for (const auto& c : cases) {
    TypeParam::resetFacts();
    this->answer(c.answers);
    TypeParam::setFirstUseFlags(c.flags);
    TypeParam::setContextPresent(c.context);
    this->open();
    EXPECT_EQ(this->asked(), c.asked) << c.what;
    if (this->question()) this->question()->close();
  }
}

// The panel's make-up, the text variant, and where it stands: its own
// window in scene 3, attached to the page's window otherwise.
TYPED_TEST(EffectsPromptsTest, TheQuestionsTextButtonsAndPlacement) {
  this->answer(kNeedsGreenScreen);
  TypeParam::setFirstUseFlags(TypeParam::kQuestionFlag);
  this->open(3);
  ASSERT_TRUE(this->asked());
  auto& alert = *this->question();
  EXPECT_TRUE(alert.supportWrapsMessage());
  EXPECT_EQ(alert.minSize(), (NSSize{480, 100}));
  EXPECT_EQ(alert.maxSize(), (NSSize{480, std::numeric_limits<double>::max()}));
  EXPECT_EQ(alert.imageIcon(), "");
  const auto& runs = alert.informationRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "LN_RequiresGreenScreenImageNotVideo_166948");
  EXPECT_EQ(runs[0].attributes.font, NSFont::systemFontOfSize(13));
  EXPECT_EQ(runs[0].attributes.color, NSColor::withToken("vlPriTextColor"));
  EXPECT_EQ(runs[1].text, "LN_SettingsLearnMore_167323");
  EXPECT_EQ(runs[1].attributes.link, VLVirtualEffectsHelpLinks::greenScreenURL());
  EXPECT_EQ(runs[1].attributes.underlineColor, NSColor::clearColor());
  EXPECT_EQ(runs[1].attributes.font, NSFont::systemFontOfSize(12));
  ASSERT_EQ(alert.buttons().size(), 2u);
  EXPECT_EQ(alert.buttons()[0]->title(), "LN_DontHaveGreenScreen_166948");
  EXPECT_EQ(alert.buttons()[1]->title(), "LN_HaveGreenScreen_57873");
  EXPECT_EQ(alert.defaultButton(), alert.buttons()[1]);
  EXPECT_FALSE(std::dynamic_pointer_cast<VLPlainWindow>(this->window)->alertWindow());
  this->page->viewDisappear({});
  EXPECT_FALSE(this->asked()) << "closed when the this->page leaves";

  // Video backgrounds that a green screen keys; key 6074 drops the link; scene 1 attaches.
  TypeParam::answer("CanSupportGreenVirtualBackgroundVideo", 1);
  app_controls::sdkMemory()->setValue(6074, true);
  this->open(1);
  ASSERT_TRUE(this->asked());
  ASSERT_EQ(this->question()->informationRuns().size(), 1u);
  EXPECT_EQ(this->question()->informationRuns()[0].text, "LN_RequiresGreenScreen_166948");
  EXPECT_EQ(std::dynamic_pointer_cast<VLPlainWindow>(this->window)->alertWindow(), this->question());
}

// Either answer clears the flag, detaches the panel and sets the keying:
// without a green screen, keyed without one. Without a context only the keying is saved.
TYPED_TEST(EffectsPromptsTest, EachAnswerSetsTheKeyingAndIsNeverAskedAgain) {
  this->answer(kNeedsGreenScreen);
  auto& manager = effectsManagerOfCopy(TypeParam::kMain);
  for (bool have : {false, true}) {
    TypeParam::setFirstUseFlags(TypeParam::kQuestionFlag | 1);
    this->open(1);
    ASSERT_TRUE(this->asked());
    ASSERT_TRUE(
        this->question()->pressButtonForTesting(have ? "LN_HaveGreenScreen_57873" : "LN_DontHaveGreenScreen_166948"));
    EXPECT_FALSE(this->asked());
    EXPECT_EQ(TypeParam::firstUseFlags(), 1u) << have;
    EXPECT_FALSE(std::dynamic_pointer_cast<VLPlainWindow>(this->window)->alertWindow());
    EXPECT_EQ(manager.vbSettingIsUseSmartVB(), !have);
    this->page->viewAppear({});
    EXPECT_FALSE(this->asked()) << "answered";
  }
  TypeParam::setFirstUseFlags(TypeParam::kQuestionFlag);
  TypeParam::setContextPresent(false);
  this->page->onUserHaveGreenScreen(false);
  EXPECT_EQ(TypeParam::firstUseFlags(), TypeParam::kQuestionFlag);
  EXPECT_TRUE(manager.vbSettingIsUseSmartVB());
}

// Installed: no prompt and the kind untouched. Missing: the first kind in
// the page's order; a failed or cancelled download switches the effects
// off and rebuilds, a successful one applies them again. Leaving closes the
// kind worked out then.
TYPED_TEST(EffectsPromptsTest, TheDownloadPromptOffersTheFirstKindAndItsEndSwitchesEffects) {
  TypeParam::answer("CanSupportFaceMakeup", 1);
  TypeParam::answer("IsFaceMakeupEnabled", 1);
  TypeParam::answer("IsVideoVirtualBkgndEnabled", 1);
  TypeParam::answer("CanSupportBlurVirtualBackground", 1);
  TypeParam::seedFilter(1, 5);
  TypeParam::seedBlurredBackground();
  this->open(1);
  EXPECT_TRUE(this->downloads.panels->asked.empty());
  VLDownloadDialogueType kind = 99;
  EXPECT_FALSE(this->page->needDownloadPinhole(kind));
  EXPECT_EQ(kind, 99u);

  this->downloads.ondemand->missing = {VLDownloadTypePinhole};
  this->page->viewAppear({});
  ASSERT_EQ(this->downloads.panels->asked,
            (std::vector<VLDownloadDialogueType>{VLDownloadDialogueTypeVirtualBackground}));
  auto& prompt = *this->downloads.panels->panel(VLDownloadDialogueTypeVirtualBackground);
  EXPECT_EQ(prompt.parent.lock(), this->window);
  int reloads = this->page->reloadCount();
  // By design, not a fault: a cancelled download clears what needs the
  // component, the user's background, filter and studio choices included.
  prompt.finish({VLDownloadResultCancelled});
  EXPECT_FALSE(TypeParam::backgroundBlurred()) << "the background goes";
  EXPECT_FALSE(TypeParam::filterApplied()) << "so does the filter";
  EXPECT_GT(this->page->reloadCount(), reloads);

  // Now only the filter would need it: kind 3; the selection changes before
  // the page leaves, so the close goes to the kind of that time.
  TypeParam::seedFilter(1, 5);
  this->page->reloadData();
  ASSERT_TRUE(this->page->needDownloadPinhole(kind));
  EXPECT_EQ(kind, VLDownloadDialogueTypeVideoFilter);
  TypeParam::seedBlurredBackground();
  this->page->reloadData();
  this->page->viewDisappear({});
  EXPECT_EQ(this->downloads.panels->panel(VLDownloadDialogueTypeVirtualBackground)->closes, 1);
  EXPECT_EQ(this->downloads.panels->panel(VLDownloadDialogueTypeVideoFilter)->closes, 0);

  // Scene 3 has no parent window; success keeps the effects.
  this->open(3);
  auto& again = *this->downloads.panels->panel(VLDownloadDialogueTypeVirtualBackground);
  EXPECT_FALSE(again.parent.lock());
  again.finish({VLDownloadResultSucceeded});
  EXPECT_TRUE(TypeParam::backgroundBlurred());
}

// With only a lip colour chosen, the studio effects' prompt.
TYPED_TEST(EffectsPromptsTest, ALipColourAloneAsksForTheStudioEffectsPrompt) {
  this->answer({{"CanSupportFaceMakeup", 1}, {"IsStudioEffectsEnabled", 1}, {"IsFaceMakeupEnabled", 1}});
  TypeParam::seedLipColour(4, 7);
  this->downloads.ondemand->missing = {VLDownloadTypePinhole};
  this->open(1);
  EXPECT_EQ(this->downloads.panels->asked, (std::vector<VLDownloadDialogueType>{VLDownloadDialogueTypeStudioEffects}));
}

// Installed, the sections are not asked at all.
TYPED_TEST(EffectsPromptsTest, AnInstalledComponentAsksNoSection) {
  struct Counting : TypeParam::Page {
    std::optional<VLDownloadDialogueType> pinholePromptKind() override {
      ++asked;
      return TypeParam::Page::pinholePromptKind();
    }
    int asked = 0;
  };
  auto counting = std::make_shared<Counting>();
  counting->setScene(1);
  counting->view();
  counting->reloadData();
  VLDownloadDialogueType kind = 0;
  EXPECT_FALSE(counting->needDownloadPinhole(kind));
  EXPECT_EQ(counting->asked, 0);
  this->downloads.ondemand->missing = {VLDownloadTypePinhole};
  counting->needDownloadPinhole(kind);
  EXPECT_EQ(counting->asked, 1);
}
