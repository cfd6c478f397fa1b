/*
 * Shows the download panels through the router's view manager while a fake download manager lets a
 * test decide when a component progresses, fails or finishes. The fixture registers that fake; a
 * test then fetches a panel by kind, shows it, clicks its buttons and feeds events by component
 * type. The outcome is read from the panel's views, the fake's logs and the shared results_ list.
 * Asking for a kind again gives the same panel, so a test can also check what one showing leaves
 * behind for the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Download/Panel/VLDownloadPanel.h"
#include "Download/Panel/VLDownloadPanelMgr.h"
#include "Download/Panel/VLDownloadSkylarkPanel.h"
#include "Download/VLDownloadXProcMainAdapter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Starling/VLLabel.h"
#include "Starling/VLProgressIndicator.h"
#include "Starling/VLRouterCenter.h"
#include "support/TaskEnvironment.h"

namespace {

// A manager whose components are missing until the test says otherwise; the
// test moves each download on.
class FakeManager : public VLOndemandProtocol {
 public:
  bool isInstalledForType(VLDownloadType type) override { return installed.count(type) > 0; }
  std::string downloadForTypeProgressCompletionWithReason(VLDownloadType type, VLDownloadProgressBlock progress,
                                                          VLDownloadCompletionWithReasonBlock completion) override {
    // The log keeps duplicates, so a retry of type 4 reads as {4, 4}. The blocks below are keyed
    // by type, so a second request replaces the first one's.
    requested.push_back(type);
    blocks[type] = {std::move(progress), std::move(completion)};
    return "token-" + std::to_string(requested.size());
  }
  void cancelDownloadForType(VLDownloadType type, const std::string&, std::function<void(bool)> completion) override {
    cancelled.push_back(type);
    // The download's own completion hears Cancelled before the cancel is answered, all inside this
    // call, so tests need not run the event loop to see it.
    finish(type, VLDownloadResultCancelled);
    if (completion) completion(true);
  }
  // Needs a request in flight: for an unknown type operator[] would insert an empty block, and it
  // is called here without the check that finish makes.
  void progress(VLDownloadType type, VLDownloadStage stage, double value) { blocks[type].first(stage, value); }
  void finish(VLDownloadType type, VLDownloadResult result, VLDownloadResultReason reason = 0) {
    // The block is copied out and its entry erased before the call, so a completion that requests
    // the same type again does not lose its new entry. With no request the copy is empty and
    // nothing happens.
    auto completion = blocks[type].second;
    blocks.erase(type);
    if (completion) completion(result, reason, nullptr);
  }

  std::set<VLDownloadType> installed;
  std::vector<VLDownloadType> requested;
  std::vector<VLDownloadType> cancelled;
  std::map<VLDownloadType, std::pair<VLDownloadProgressBlock, VLDownloadCompletionWithReasonBlock>> blocks;
};

class DownloadPanelTest : public ::testing::Test {
 protected:
  DownloadPanelTest() { VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(manager_); }

  // Gives null if the manager has no dialogue of the kind or it is not a VLDownloadPanel.
  std::shared_ptr<VLDownloadPanel> panel(VLDownloadDialogueType kind) {
    auto mgr = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
    return std::dynamic_pointer_cast<VLDownloadPanel>(mgr->dialogueForType(kind));
  }
  // Ordering the window front is what qualifies it to carry a sheet; a window that is merely made
  // does not.
  static std::shared_ptr<NSWindow> visibleWindow() {
    auto window = NSWindow::make({{0, 0}, {800, 600}}, NSWindowStyleMaskTitled);
    window->orderFront();
    return window;
  }
  VLDownloadCompletionBlock record() {
    return [this](VLDownloadResult result, NSErrorPtr) { results_.push_back(result); };
  }

  // Declared first, so it exists before the other members and is destroyed after them.
  TaskEnvironment env_;
  std::shared_ptr<FakeManager> manager_ = std::make_shared<FakeManager>();
  // Results from successive showings add up here, so later expectations repeat the earlier values:
  // 0 is failed, 1 succeeded, 2 cancelled.
  std::vector<VLDownloadResult> results_;
};

TEST_F(DownloadPanelTest, EachKindIsBuiltOnceWithItsComponentsAndTexts) {
  struct Row {
    VLDownloadDialogueType kind;
    std::vector<VLDownloadType> types;
    std::string title, message, information;
    bool skylark = false;
  };
  const Row rows[] = {
      {0, {1}, "LN_Code_Snippet_Download_Title_31934", "", "LN_Code_Snippet_Download_Msg_31934"},
      {4, {4, 6}, "", "LN_DownloadAvatarsPackage_Title_483371", "LN_DownloadAvatarsPackage_Content_483371"},
      {11, {5}, "Share an iPhone/iPad screen", "", "A plugin is required to share an iPhone/iPad screen.", true},
      {12,
       {5},
       "LN_Share_BrowserTab_Download_Plugin_Title_1101454",
       "",
       "LN_Share_BrowserTab_Download_Plugin_Information_1101454",
       true},
      {16, {4}, "", "", "LN_DOWNLOAD_HAND_GESTURE_PACKAGE_290495"},
      {23, {11}, "", "LN_Download_Hand_Cef_Package_369355", ""},
      {26, {3, 16}, "", "LN_Clips_Recorder_Download_Title_1147722", "LN_Clips_Recorder_Download_Content_1147722"},
      {27, {}, "", "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind);
    auto p = panel(row.kind);
    ASSERT_TRUE(p);
    EXPECT_EQ(p, panel(row.kind));
    EXPECT_EQ(p->downloadTypes(), row.types);
    EXPECT_EQ(p->titleText(), row.title);
    EXPECT_EQ(p->messageText(), row.message);
    // A panel without an information text may return null, which counts as empty here.
    EXPECT_EQ(p->attributedInfomationText() ? p->attributedInfomationText()->string() : "", row.information);
    EXPECT_EQ(std::dynamic_pointer_cast<VLDownloadSkylarkPanel>(p) != nullptr, row.skylark);
    // Of these rows only kind 0 has close and minimise buttons; none can be resized by the user.
    bool closable = row.kind == 0;
    EXPECT_EQ((p->styleMask() & NSWindowStyleMaskClosable) != 0, closable);
    EXPECT_EQ((p->styleMask() & NSWindowStyleMaskMiniaturizable) != 0, closable);
    EXPECT_EQ(p->styleMask() & NSWindowStyleMaskResizable, 0u);
  }
  // The single-type getter has no one answer for kind 4, whose types are {4, 6}, so it gives None;
  // kind 16 has the one type 4, which is Pinhole.
  EXPECT_EQ(panel(4)->downloadType(), VLDownloadTypeNone);
  EXPECT_EQ(panel(16)->downloadType(), VLDownloadTypePinhole);

  // Kinds that share a row still get panels of their own.
  auto one = panel(1), two = panel(2), nine = panel(9);
  EXPECT_NE(one, two);
  EXPECT_NE(two, nine);
  EXPECT_EQ(nine->downloadTypes(), one->downloadTypes());
  EXPECT_EQ(nine->attributedInfomationText()->string(), one->attributedInfomationText()->string());

  // The initialiser's panel.
  auto p = panel(16);
  EXPECT_EQ(p->frame().size, (NSSize{560, 171}));
  EXPECT_EQ(p->minSize(), (NSSize{560, 171}));
  // Minimum and maximum width are both 560, so the width is fixed, while the height can grow from
  // 171 without a limit.
  EXPECT_EQ(p->maxSize(), (NSSize{560, std::numeric_limits<double>::max()}));
  EXPECT_EQ(p->contentStackViewMargin(), (NSEdgeInsets{16, 0, 16, 0}));
  EXPECT_EQ(p->level(), 102);
  EXPECT_EQ(p->defaultButton(), p->downloadButton());
  EXPECT_EQ(p->downloadButton()->title(), "Download");
  EXPECT_EQ(p->cancelButton()->title(), "Cancel");
  EXPECT_EQ(p->indicator()->maxValue(), 1.0);
  EXPECT_TRUE(p->indicator()->isHidden());
  EXPECT_TRUE(p->errorLabel()->isHidden());
  EXPECT_EQ(p->errorLabel()->stringValue(), "Download failed");
  EXPECT_EQ(p->errorLabel()->textColor(), NSColor::withHex(0xDE2828, 0xFF5C5C));
  EXPECT_EQ(panel(10)->errorLabel()->stringValue(), "LN_App_Download_PinHole_Error_297939");
  // A kind's own Download title shows with the initial layout.
  panel(19)->download();
  EXPECT_EQ(panel(19)->downloadButton()->title(), "LN_Clips_AI_Avatar_Download_Button_837709");
}

TEST_F(DownloadPanelTest, NothingToDownloadCompletesAtOnceAndShowsNothing) {
  // Type 4 is the sole component of kind 16, so with it installed the panel has nothing left to
  // fetch.
  manager_->installed = {4};
  auto p = panel(16);
  p->downloadInWindow(visibleWindow(), nullptr, record());
  // The result is there without running the event loop: the completion is called inside
  // downloadInWindow.
  EXPECT_EQ(results_, (std::vector<VLDownloadResult>{1}));
  EXPECT_FALSE(p->isVisible());

  // A kind without a row has nothing to download either.
  panel(40)->downloadInWindow(nullptr, nullptr, record());
  EXPECT_EQ(results_, (std::vector<VLDownloadResult>{1, 1}));
  EXPECT_TRUE(manager_->requested.empty());
}

TEST_F(DownloadPanelTest, APanelIsASheetOfAVisibleWindowAndFreeStandingOtherwise) {
  auto p = panel(16);
  auto a = visibleWindow(), b = visibleWindow();
  p->downloadInWindow(a, nullptr, nullptr);
  EXPECT_TRUE(p->isVisible());
  // Three views of the same fact are checked, since the panel's own record of its window and the
  // window's sheet list could drift apart.
  EXPECT_EQ(p->presentedInWindow(), a);
  EXPECT_EQ(a->attachedSheet(), p);

  p->downloadInWindow(a, nullptr, nullptr);  // again in A: nothing changes
  EXPECT_EQ(a->sheets().size(), 1u);

  p->downloadInWindow(b, nullptr, nullptr);
  // Moving to another window must end the first sheet, or the panel would be attached to two
  // windows at once.
  EXPECT_TRUE(a->sheets().empty());
  EXPECT_EQ(b->attachedSheet(), p);
  EXPECT_EQ(p->presentedInWindow(), b);

  p->downloadInWindow(nullptr, nullptr, nullptr);
  // A null window detaches the panel from B but keeps it on screen, now as a centred key window of
  // its own.
  EXPECT_TRUE(b->sheets().empty());
  EXPECT_EQ(p->presentedInWindow(), nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_TRUE(p->isKeyWindow());
  EXPECT_TRUE(p->isFrameCenterUpdated());
  EXPECT_TRUE(p->isCentered());

  // A hidden window gets no sheet.
  p->closeWindow();
  // Closing clears the flag that the free-standing showing had set.
  EXPECT_FALSE(p->isFrameCenterUpdated());
  auto hidden = NSWindow::make({{0, 0}, {800, 600}}, NSWindowStyleMaskTitled);
  p->downloadInWindow(hidden, nullptr, nullptr);
  EXPECT_TRUE(hidden->sheets().empty());
  EXPECT_EQ(p->presentedInWindow(), nullptr);
  EXPECT_TRUE(p->isVisible());
}

TEST_F(DownloadPanelTest, AFailureOffersTryAgainWithTheSameBlocksAndSuccessCloses) {
  auto p = panel(16);
  std::vector<std::pair<VLDownloadStage, double>> progress;
  p->downloadInWindow(
      nullptr, [&](VLDownloadStage s, double v) { progress.emplace_back(s, v); }, record());
  // Showing the panel requests nothing; the click does. That is why two clicks later give exactly
  // two requests.
  p->downloadButton()->performClick();
  manager_->progress(4, VLDownloadStageDownloading, 0.25);
  EXPECT_FALSE(p->indicator()->isHidden());
  EXPECT_FALSE(p->downloadButton()->isEnabled());
  EXPECT_EQ(p->indicator()->doubleValue(), 0.25);

  manager_->finish(4, VLDownloadResultFailed);
  // The caller hears the failure at once, yet the panel stays open and keeps the caller's blocks
  // for another attempt.
  EXPECT_EQ(results_, (std::vector<VLDownloadResult>{0}));
  EXPECT_TRUE(p->isVisible());
  EXPECT_FALSE(p->errorLabel()->isHidden());
  EXPECT_TRUE(p->downloadButton()->isEnabled());
  EXPECT_EQ(p->downloadButton()->title(), "LN_Try_Again_33447");

  p->downloadButton()->performClick();  // Try Again
  EXPECT_EQ(manager_->requested, (std::vector<VLDownloadType>{4, 4}));
  // The error label is checked once the second attempt has reported a stage, not straight after
  // the click.
  manager_->progress(4, VLDownloadStageRequesting, 0.0);
  EXPECT_TRUE(p->errorLabel()->isHidden());
  manager_->finish(4, VLDownloadResultSucceeded);
  EXPECT_EQ(results_, (std::vector<VLDownloadResult>{0, 1}));
  EXPECT_FALSE(p->isVisible());
  // Success also undoes the retry wording and hides the bar, because this same panel is used for
  // the next showing.
  EXPECT_EQ(p->downloadButton()->title(), "Download");
  EXPECT_TRUE(p->indicator()->isHidden());
  ASSERT_FALSE(progress.empty());
  // Stage 3 is VLDownloadStageDownloading. Just the first entry is compared, as the retry adds
  // further ones.
  EXPECT_EQ(progress.front(), (std::pair<VLDownloadStage, double>{3, 0.25}));

  // The blocks were let go: a new showing brings its own.
  std::vector<VLDownloadResult> later;
  p->downloadInWindow(nullptr, nullptr, [&](VLDownloadResult r, NSErrorPtr) { later.push_back(r); });
  p->downloadButton()->performClick();
  manager_->finish(4, VLDownloadResultSucceeded);
  EXPECT_EQ(later, (std::vector<VLDownloadResult>{1}));
  // Still the two old results: had the first showing's block been kept, a third value would appear
  // here.
  EXPECT_EQ(results_, (std::vector<VLDownloadResult>{0, 1}));
  EXPECT_EQ(p, panel(16));
}

TEST_F(DownloadPanelTest, CancelEscapeAndCloseStopTheDownloadAndCloseThePanel) {
  auto p = panel(14);
  auto window = visibleWindow();
  p->downloadInWindow(window, nullptr, record());
  p->downloadButton()->performClick();
  p->sendKeyDown(53);  // Escape
  EXPECT_EQ(manager_->cancelled, (std::vector<VLDownloadType>{6}));
  // This 2 comes from the fake, whose cancel finishes the request as cancelled.
  EXPECT_EQ(results_, (std::vector<VLDownloadResult>{2}));
  EXPECT_FALSE(p->isVisible());
  EXPECT_TRUE(window->sheets().empty());
  EXPECT_EQ(p->presentedInWindow(), nullptr);

  p->downloadInWindow(nullptr, nullptr, record());
  // No download was started in this showing, so the fake holds no completion to call; the second 2
  // comes from the panel itself.
  p->cancelButton()->performClick();
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(results_, (std::vector<VLDownloadResult>{2, 2}));
}

// The personalised-voice panels close by component type: the free-standing
// one goes, the sheet stays; the main process's URL action does the same.
TEST_F(DownloadPanelTest, ClosingByComponentTypeSparesSheets) {
  // Kinds 13 and 14 both download type 6, while kind 16 downloads type 4 and shows that other
  // types are left alone.
  auto freeStanding = panel(14), sheet = panel(13), other = panel(16);
  auto window = visibleWindow();
  freeStanding->downloadInWindow(nullptr, nullptr, nullptr);
  sheet->downloadInWindow(window, nullptr, nullptr);
  other->downloadInWindow(nullptr, nullptr, nullptr);

  VLXProcEventBus::toPTBus()->publishCallToPath("download/close-nebulon-x-dialogue", nullptr);
  // The call travels over the bus, so the panel closes once the loop has run.
  env_.runUntilIdle();
  EXPECT_FALSE(freeStanding->isVisible());
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_TRUE(other->isVisible());

  // Naming the window reaches the sheet that the URL action spared. Closing by kind, below, needs
  // no window.
  VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>()->closeDialogueForDownloadType(6, window);
  EXPECT_FALSE(sheet->isVisible());
  VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>()->closeDialogueForType(16);
  EXPECT_FALSE(other->isVisible());
}

TEST_F(DownloadPanelTest, TheScreenSharingPanelWordsItsFailureByReason) {
  // Reason 1 has its own text and reasons 0 and 2 share another. Starting with 1 makes the second
  // round prove that the old text is replaced, since the same panel is used throughout.
  for (auto [reason, text] : {std::pair<VLDownloadResultReason, std::string>{1, "LN_Get_URL_failed_354219"},
                              {0, "LN_SkyLark_Download_Failed_Tip_327833"},
                              {2, "LN_SkyLark_Download_Failed_Tip_327833"}}) {
    SCOPED_TRACE(reason);
    auto p = panel(11);
    p->downloadInWindow(nullptr, nullptr, nullptr);
    p->downloadButton()->performClick();
    manager_->finish(5, VLDownloadResultFailed, reason);
    EXPECT_EQ(p->errorLabel()->stringValue(), text);
    EXPECT_FALSE(p->errorLabel()->isHidden());
    // Closes the failed panel so that the next round starts from a new showing.
    p->close();
  }
}

// Kinds 4 and 5 download two components under one bar.
TEST_F(DownloadPanelTest, TwoComponentsShowOneProgress) {
  auto p = panel(5);
  p->downloadInWindow(nullptr, nullptr, record());
  p->downloadButton()->performClick();
  manager_->progress(4, VLDownloadStageDownloading, 0.8);
  manager_->progress(6, VLDownloadStageRequesting, 0.2);
  // Type 4 is already downloading, but the panel reports the stage of type 6, which is still
  // requesting.
  EXPECT_EQ(p->stage(), VLDownloadStageRequesting);
  // The bar shows the mean of the two: (0.8 + 0.2) / 2 = 0.5.
  EXPECT_DOUBLE_EQ(p->indicator()->doubleValue(), 0.5);
  manager_->finish(4, VLDownloadResultSucceeded);
  // One finished component of two is not yet a result; the caller gets a single success after the
  // second.
  EXPECT_TRUE(results_.empty());
  manager_->finish(6, VLDownloadResultSucceeded);
  EXPECT_EQ(results_, (std::vector<VLDownloadResult>{1}));
}

}  // namespace
