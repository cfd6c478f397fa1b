// Where the two copies of the effects page differ: who posts
// "kVBSettingPreviewClosed" as the page leaves, and the order in which the
// page closes what it opened; the first-use flag's home and the notices'
// article are in the prompts and page cases.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSColorPanel.h"
#include "EffectsPageFixture.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLAlertPanel.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/VLButton.h"

namespace {
template <class Copy>
class EffectsPageHooksTest : public EffectsPageFixture<Copy> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsPageFixture<Copy>::SetUp());
    downloads = download_doubles::install();
    NSNotificationCenter::defaultCenter().addObserver(this, "kVBSettingPreviewClosed", nullptr,
                                                      [this](const NSNotification&) { notes.push_back(now()); });
  }
  void TearDown() override {
    NSNotificationCenter::defaultCenter().removeObserver(this);
    EffectsPageFixture<Copy>::TearDown();
  }
  // What is still open, as the note is posted.
  struct Open {
    bool highlight, colourPanel, tip, question, prompt;
  };
  Open now() {
    auto& page = *this->page;
    auto question = page.unsupportSmartVBAlert();
    auto prompt = downloads.panels->panel(VLDownloadDialogueTypeVirtualBackground);
    return {page.searchHighlightView()->superview() != nullptr, NSColorPanel::sharedColorPanel()->hasAction(),
            VLPopoverManager::sharedManager()->shown(), question && question->isVisible(),
            !downloads.panels->asked.empty() && prompt->closes == 0};
  }

  download_doubles::Installed downloads;
  std::vector<Open> notes;
};
TYPED_TEST_SUITE(EffectsPageHooksTest, PageCopies, PageCopyNames);
}  // namespace

// One note per disappearance in both copies. The main page posts it after
// the highlight and the colour panel went, before the hover tip, the
// question and the download prompt go; the meeting's preview posts it as
// the page's base disappears, before the colour panel closes.
TYPED_TEST(EffectsPageHooksTest, LeavingPostsOneClosedNoteAndClosesInThePagesOrder) {
  this->answer({{"IsVideoVirtualBkgndEnabled", 1}, {"CanSupportBlurVirtualBackground", 1}});
  TypeParam::seedBlurredBackground();
  TypeParam::setFirstUseFlags(TypeParam::kQuestionFlag);
  this->downloads.ondemand->missing = {VLDownloadTypePinhole};
  this->open(3);
  auto& page = *this->page;
  ASSERT_TRUE(page.unsupportSmartVBAlert() && page.unsupportSmartVBAlert()->isVisible());
  ASSERT_EQ(this->downloads.panels->asked,
            (std::vector<VLDownloadDialogueType>{VLDownloadDialogueTypeVirtualBackground}));
  EXPECT_TRUE(this->notes.empty()) << "appearing posts none";

  page.collectSearchables();
  auto box = std::make_shared<VLCheckButton>();
  box->setTitle("LN_Setting_Video_HD_1047285");
  auto row = std::make_shared<NSView>(NSRect{{0, 900}, {440, 40}});
  row->addSubview(box);
  page.collectionView()->addSubview(row);
  page.onSearchSelect("setting.item.LN_Setting_Video_HD_1047285 (Video)");
  this->env.fastForwardBySeconds(VLVirtualEffectsPage::kHighlightDelay);
  ASSERT_TRUE(page.searchHighlightView()->superview());
  auto panel = NSColorPanel::sharedColorPanel();
  panel->setAction([](NSColorPanel&) {});
  panel->makeKeyAndOrderFront();
  VLPopoverManager::sharedManager()->showContent("tip", "id", {}, page.collectionView(), 0);

  page.viewDisappear({});
  ASSERT_EQ(this->notes.size(), 1u);
  const auto& at = this->notes[0];
  EXPECT_FALSE(at.highlight);
  EXPECT_EQ(at.colourPanel, !TypeParam::kMain);
  EXPECT_TRUE(at.tip);
  EXPECT_TRUE(at.question);
  EXPECT_TRUE(at.prompt);
  // Then everything is closed; the flag stays, the question not answered.
  auto after = this->now();
  EXPECT_FALSE(after.colourPanel || after.tip || after.question || after.prompt);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(TypeParam::firstUseFlags(), TypeParam::kQuestionFlag);

  page.viewAppear({});
  page.viewDisappear({});
  EXPECT_EQ(this->notes.size(), 2u);
}

// A page whose sections were never made has no avatar window to close and
// makes none for the manager's call.
TYPED_TEST(EffectsPageHooksTest, ClosingTheAvatarWindowMakesNoSections) {
  auto page = this->mgr()->newViewControllerWithScene(3);
  auto live = NSObject::liveObjectCountForTesting();
  page->closeHumanAvatarWindowIfNeed();
  EXPECT_EQ(NSObject::liveObjectCountForTesting(), live);
  EXPECT_EQ(page->avatarWindowCloseCount(), 1);
}
