// What the effects page asks on appearing: the green-screen question and
// the media-processing component's download prompt.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Kestrel/VLAlertPanel.h"
#include "Starling/VLPlainWindow.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgr.h"
#include "EffectsPageFixture.h"

namespace {
constexpr std::uint64_t kQuestionDue = 0x40;
const EffectsPageFixture::Answers kNeedsGreenScreen = {{"IsVideoVirtualBkgndEnabled", 1}};

class EffectsPromptsTest : public EffectsPageFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsPageFixture::SetUp());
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
}  // namespace

// Due only with backgrounds on, no keying without a green screen, none
// forced, and the context's flag set.
TEST_F(EffectsPromptsTest, TheQuestionIsAskedOnlyWhileDue) {
  struct Case {
    const char* what;
    Answers answers;
    std::uint64_t flags;
    bool context;
    bool asked;
  } cases[] = {
      {"due", kNeedsGreenScreen, kQuestionDue, true, true},
      {"backgrounds off", {}, kQuestionDue, true, false},
      {"keying without a green screen", {{"IsVideoVirtualBkgndEnabled", 1}, {"CanSupportSmartVirtualBackground", 1}},
       kQuestionDue, true, false},
      {"backgrounds forced", {{"IsVideoVirtualBkgndEnabled", 1}, {"IsVideoVirtualBkgndForced", 1}}, kQuestionDue, true,
       false},
      {"answered before", kNeedsGreenScreen, 0, true, false},
      {"no context", kNeedsGreenScreen, kQuestionDue, false, false},
  };
  for (const auto& c : cases) {
    egret_controls::reset();
    egret_controls::setMeetingPresent(true);
    answer(c.answers);
    egret_controls::setFirstTimeFlags(c.flags);
    egret_controls::setConfContextPresent(c.context);
    open();
    EXPECT_EQ(asked(), c.asked) << c.what;
    if (question()) question()->close();
  }
}

// The panel's make-up, the text variant, and where it stands: its own
// window in scene 3, attached to the page's window otherwise.
TEST_F(EffectsPromptsTest, TheQuestionsTextButtonsAndPlacement) {
  answer(kNeedsGreenScreen);
  egret_controls::setFirstTimeFlags(kQuestionDue);
  open(3);
  ASSERT_TRUE(asked());
  auto& alert = *question();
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
  EXPECT_FALSE(std::dynamic_pointer_cast<VLPlainWindow>(window)->alertWindow());
  page->viewDisappear({});
  EXPECT_FALSE(asked()) << "closed when the page leaves";

  // Video backgrounds that a green screen keys; key 6074 drops the link; scene 1 attaches.
  egret_controls::setAnswer("CanSupportGreenVirtualBackgroundVideo", 1);
  app_controls::sdkMemory()->setValue(6074, true);
  open(1);
  ASSERT_TRUE(asked());
  ASSERT_EQ(question()->informationRuns().size(), 1u);
  EXPECT_EQ(question()->informationRuns()[0].text, "LN_RequiresGreenScreen_166948");
  EXPECT_EQ(std::dynamic_pointer_cast<VLPlainWindow>(window)->alertWindow(), question());
}

// Either answer clears the flag, detaches the panel and sets the keying:
// without a green screen, keyed without one. Without a context only the keying is saved.
TEST_F(EffectsPromptsTest, EachAnswerSetsTheKeyingAndIsNeverAskedAgain) {
  answer(kNeedsGreenScreen);
  auto manager = VLVirtualEffectsMgr::shared();
  for (bool have : {false, true}) {
    egret_controls::setFirstTimeFlags(kQuestionDue | 1);
    open(1);
    ASSERT_TRUE(asked());
    ASSERT_TRUE(question()->pressButtonForTesting(have ? "LN_HaveGreenScreen_57873" : "LN_DontHaveGreenScreen_166948"));
    EXPECT_FALSE(asked());
    EXPECT_EQ(egret_controls::firstTimeFlags(), 1u) << have;
    EXPECT_FALSE(std::dynamic_pointer_cast<VLPlainWindow>(window)->alertWindow());
    EXPECT_EQ(manager->vbSettingIsUseSmartVB(), !have);
    page->viewAppear({});
    EXPECT_FALSE(asked()) << "answered";
  }
  egret_controls::setFirstTimeFlags(kQuestionDue);
  egret_controls::setConfContextPresent(false);
  page->onUserHaveGreenScreen(false);
  EXPECT_EQ(egret_controls::firstTimeFlags(), kQuestionDue);
  EXPECT_TRUE(manager->vbSettingIsUseSmartVB());
}

// Installed: no prompt and the kind untouched. Missing: the first kind in
// the page's order; a failed or cancelled download switches the effects
// off and rebuilds, a successful one applies them again. Leaving closes the
// kind worked out then.
TEST_F(EffectsPromptsTest, TheDownloadPromptOffersTheFirstKindAndItsEndSwitchesEffects) {
  egret_controls::setAnswer("CanSupportFaceMakeup", 1);
  egret_controls::setAnswer("IsFaceMakeupEnabled", 1);
  egret_controls::setAnswer("IsVideoVirtualBkgndEnabled", 1);
  egret_controls::setAnswer("CanSupportBlurVirtualBackground", 1);
  egret_controls::setFaceMakeupItems(1, {{1, 5, "", "Warm", ""}});
  egret_controls::setAppliedFaceMakeups({{1, 5}});
  BskVideoBkgndSetting blur;
  blur.bkg_type_ = 3;
  egret_controls::setBackgroundSetting(blur);
  open(1);
  EXPECT_TRUE(downloads.panels->asked.empty());
  VLDownloadDialogueType kind = 99;
  EXPECT_FALSE(page->needDownloadPinhole(kind));
  EXPECT_EQ(kind, 99u);

  downloads.ondemand->missing = {VLDownloadTypePinhole};
  page->viewAppear({});
  ASSERT_EQ(downloads.panels->asked, (std::vector<VLDownloadDialogueType>{VLDownloadDialogueTypeVirtualBackground}));
  auto& prompt = *downloads.panels->panel(VLDownloadDialogueTypeVirtualBackground);
  EXPECT_EQ(prompt.parent.lock(), window);
  int reloads = page->reloadCount();
  egret_controls::clearCalls();
  prompt.finish({VLDownloadResultCancelled});
  EXPECT_EQ(egret_controls::backgroundSetting().bkg_type_, 0) << "the background goes";
  EXPECT_TRUE(egret_controls::appliedFaceMakeups().empty()) << "so does the filter";
  EXPECT_GT(page->reloadCount(), reloads);

  // Now only the filter would need it: kind 3; the selection changes before
  // the page leaves, so the close goes to the kind of that time.
  egret_controls::setAppliedFaceMakeups({{1, 5}});
  page->reloadData();
  ASSERT_TRUE(page->needDownloadPinhole(kind));
  EXPECT_EQ(kind, VLDownloadDialogueTypeVideoFilter);
  egret_controls::setBackgroundSetting(blur);
  page->reloadData();
  page->viewDisappear({});
  EXPECT_EQ(downloads.panels->panel(VLDownloadDialogueTypeVirtualBackground)->closes, 1);
  EXPECT_EQ(downloads.panels->panel(VLDownloadDialogueTypeVideoFilter)->closes, 0);

  // Scene 3 has no parent window; success keeps the effects.
  open(3);
  auto& again = *downloads.panels->panel(VLDownloadDialogueTypeVirtualBackground);
  EXPECT_FALSE(again.parent.lock());
  again.finish({VLDownloadResultSucceeded});
  EXPECT_EQ(egret_controls::backgroundSetting().bkg_type_, 3);
}

// With only a lip colour chosen, the studio effects' prompt.
TEST_F(EffectsPromptsTest, ALipColourAloneAsksForTheStudioEffectsPrompt) {
  answer({{"CanSupportFaceMakeup", 1}, {"IsStudioEffectsEnabled", 1}, {"IsFaceMakeupEnabled", 1}});
  egret_controls::setFaceMakeupItems(4, {{4, 7, "", "Lip", ""}});
  egret_controls::setFaceMakeupDataReady(4, 7, true);
  egret_controls::setStudioEffectSetting(BskStudioEffectSettingData{0, 4, 7, 0, 0x192FE2, 30});
  downloads.ondemand->missing = {VLDownloadTypePinhole};
  open(1);
  EXPECT_EQ(downloads.panels->asked, (std::vector<VLDownloadDialogueType>{VLDownloadDialogueTypeStudioEffects}));
}

// Installed, the sections are not asked at all.
TEST_F(EffectsPromptsTest, AnInstalledComponentAsksNoSection) {
  struct Counting : VLVirtualEffectsViewController {
    std::optional<VLDownloadDialogueType> pinholePromptKind() override {
      ++asked;
      return VLVirtualEffectsViewController::pinholePromptKind();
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
  downloads.ondemand->missing = {VLDownloadTypePinhole};
  counting->needDownloadPinhole(kind);
  EXPECT_EQ(counting->asked, 1);
}
