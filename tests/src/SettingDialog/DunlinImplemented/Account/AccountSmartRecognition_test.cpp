/*
 * Drives the smart recognition section of the account page through faked service answers and reads
 * back frames, constraints, banner texts, button states and recorded service calls. Each test sets
 * the answers first and builds the page after them; where answers change later,
 * updateSmartRecognitionView() or toggleUIWithAllowMultiLogin() has to run before the page is
 * looked at again. The section's buttons and banners end in overridable page methods, so a
 * subclass that writes down its calls stands in for the real enrolment. The export test instead
 * runs the page's own code through the folder chooser to the saves that reach the service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountFixture.h"
#include "App/PTAppControls.h"
#include "AppKit/NSOpenPanel.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NSPathUtilities.h"
#include "Plover/Controls.h"
#include "ps/Controls.h"

namespace {

// A page that writes down the enrolment operations the section forwards to.
class EnrolmentPage : public VLSettingAccountViewController {
 public:
  void uploadVideoImage() override { calls.push_back("uploadVideoImage"); }
  void deletVideoImage() override { calls.push_back("deletVideoImage"); }
  void updateVoiceRecording() override {
    // The suffix keeps the value of isCreateNewVoiceReuse() at the moment of the call. Two
    // controls end in this method, and the flag is what tells them apart: the voice upload button
    // gives "updateVoiceRecording", the voice banner's second action "updateVoiceRecording new".
    calls.push_back(std::string("updateVoiceRecording") + (isCreateNewVoiceReuse() ? " new" : ""));
  }
  void deletVoiceRecording() override { calls.push_back("deletVoiceRecording"); }
  void showSmartRecognitionImageDisclaimer() override { calls.push_back("showSmartRecognitionImageDisclaimer"); }
  void reuseVoiceRecordingForOthers() override { calls.push_back("reuseVoiceRecordingForOthers"); }
  std::vector<std::string> calls;
  using VLSettingAccountViewController::layoutSmartRecognitionSection;
};

class AccountSmartRecognitionTest : public AccountPageTest {
 protected:
  // Callers set their facts before this call, since most of them read the returned page without a
  // further update. With multi left at true the page shows the older device list, unless the
  // device management toggle is on.
  std::shared_ptr<EnrolmentPage> sectionPage(bool multi = true) {
    auto page = loadedPage<EnrolmentPage>();
    page->toggleUIWithAllowMultiLogin(multi);
    return page;
  }
  std::vector<std::string> saves() {
    std::vector<std::string> out;
    // rfind with position 0 is a starts-with test, so other recorded queries drop out. The events
    // add up over a whole test, which makes the sizes checked in the export test running totals.
    for (const auto& e : ps_controls::events())
      if (e.rfind("SaveSmartRecognitionData", 0) == 0) out.push_back(e);
    return out;
  }
};

// Both rows, one row and none, evaluated: each row 12 below what is above
// it, the closing line 12 below the last, the section closing under it.
TEST_F(AccountSmartRecognitionTest, SectionGeometryWithBothOneAndNoRows) {
  struct Case {
    bool video, voice;
    // The view whose bottom edge the closing line is measured from: the lowest row that shows, or
    // the opening line when there is none.
    const char* lastAbove;
  };
  for (const auto& c : std::vector<Case>{{true, true, "audioRecognitionView"},
                                         {true, false, "videoRecognitionView"},
                                         {false, true, "audioRecognitionView"},
                                         {false, false, "smartRecognitionBeginLine"}}) {
    SCOPED_TRACE(c.lastAbove + std::string(c.video ? " video" : "") + (c.voice ? " voice" : ""));
    // With neither row wanted, the video answer is still set to on, because the section has to be
    // offered before it can be laid out. For {false, false} this gives video on and voice off, and
    // the video row is then hidden by hand below.
    setFacts({{"IsSmartRecognitionEnabled", true},
              {"IsSmartRecognitionForVideoEnabled", c.video || !c.voice},
              {"IsShowSmartRecognitionForVoiceEnabled", c.voice}});
    auto page = sectionPage();
    auto& p = *page;
    // The flags never offer the section without a row; shown so anyway,
    // the closing line's rule wins over the least height.
    if (!c.video && !c.voice) {
      page->videoRecognitionView()->setHidden(true);
      page->layoutSmartRecognitionSection();
    }
    auto root = page->view();
    // Frames are empty of meaning until the constraints are solved, so this comes before the first
    // frame() call. Any change to hidden states has to be made above this line.
    vl_layoutConstraints(root);
    // All frames are converted to the root's coordinates, so edges of views with different parents
    // can be compared directly. The y axis grows downwards here, which is why bottom() adds the
    // height.
    auto frame = [&](const char* name) { return frameInPage(view(p, name), root); };
    auto bottom = [&](const char* name) { return frame(name).origin.y + frame(name).size.height; };
    auto endLine = frame("smartRecognitionEndLine");
    EXPECT_EQ(endLine.origin.y, bottom(c.lastAbove) + 12);
    // The closing line is 1 high and the section ends with it: a line at y 300 puts the section's
    // bottom at 301.
    EXPECT_EQ(bottom("smartRecognitionView"), endLine.origin.y + 1);
    if (c.video && c.voice) {
      EXPECT_EQ(frame("audioRecognitionView").origin.y, bottom("videoRecognitionView") + 12);
    }
    // Without the video row the voice row hangs from the section's label. If it stayed tied to the
    // hidden row, a gap of that row's size would remain.
    if (!c.video && c.voice) {
      EXPECT_EQ(frame("audioRecognitionView").origin.y, bottom("smartRecognitionLabel") + 12);
    }
    EXPECT_EQ(frame("smartRecognitionBeginLine").origin.y, bottom("accountAdvanceFeatureButton") + 40);
    // In Auto Layout 1000 means required, so 999 is the strongest priority that can still give
    // way. With a row present the minimum is required; with none it must yield, or it would clash
    // with the fixed distance to the closing line.
    EXPECT_EQ(constraints(p, page->smartRecognitionView()).back(),
              !c.video && !c.voice ? "height >= 24 @999" : "height >= 24");
  }
}

// The row states of the table, the banner texts, the buttons' titles and
// the place of the delete button and banner.
TEST_F(AccountSmartRecognitionTest, RowStatesAndBanners) {
  struct Case {
    const char* what;
    // Offered and on are separate answers and work differently by enrolment. A new voice gets the
    // reuse banner once a kind is on; an enrolled voice gets a banner for a kind that is offered
    // but still off, and none when both are on.
    bool registered, vhOffered, vhOn, orchardOffered, orchardOn, inMeeting;
    const char* voiceBanner;  // "" hidden
    const char* voiceButton;  // "" hidden
    bool voiceDelete;
  };
  for (const auto& c : std::vector<Case>{
           {"new, no SNT", false, false, false, false, false, false, "", "LN_Create_Voice_Recording_740471", false},
           {"new, SNT on", false, true, true, true, true, false, "LN_Reuse_SNT_Voice_Recording_Desc_740471", "", false},
           {"new, Orchard on", false, false, false, true, true, false, "LN_Reuse_SNT_Voice_Recording_Desc_740471", "",
            false},
           {"enrolled, both offered and off", true, true, false, true, false, false,
            "LN_VH_Orchard_SNT_Avaliable_740471", "", true},
           {"enrolled, VH available", true, true, false, false, false, false, "LN_VH_SNT_Avaliable_740471", "", true},
           {"enrolled, Orchard available", true, false, false, true, false, false,
            "LN_VELT_Orchard_SNT_Aavaliable_740471", "", true},
           {"enrolled, both on", true, true, true, true, true, false, "", "LN_Update_Voice_Recording_740471", true},
           {"enrolled, in a meeting", true, false, false, false, false, true, "", "LN_Update_Voice_Recording_740471",
            true},
       }) {
    SCOPED_TRACE(c.what);
    smartRecognitionOn();
    // Each row sets all five voice answers, on or off, so none depends on what the row before it
    // left behind. They follow smartRecognitionOn() so that they have the last word over its base
    // answers.
    setFacts({{"IsSmartRecognitionVoiceRegistered", c.registered},
              {"IsVHSNTEnrollmentForVoiceEnabled", c.vhOffered},
              {"IsVHSNTForVoiceEnabled", c.vhOn},
              {"IsOrchardSNTEnrollmentForVoiceEnabled", c.orchardOffered},
              {"IsOrchardSNTForVoiceEnabled", c.orchardOn}});
    app_controls::ptAppFacts().inMeeting = c.inMeeting;
    auto page = sectionPage();
    // Copies into std::string make the comparisons below compare text; two const char pointers
    // would be compared by address.
    std::string banner = c.voiceBanner, button = c.voiceButton;
    EXPECT_EQ(page->voiceBannerView()->isHidden(), banner.empty());
    EXPECT_EQ(page->voiceBannerView()->body(), banner);
    EXPECT_EQ(page->uploadVoiceButton()->isHidden(), button.empty());
    if (!button.empty()) {
      EXPECT_EQ(page->uploadVoiceButton()->title(), button);
    }
    EXPECT_EQ(page->uploadVoiceButton()->isEnabled(), !c.inMeeting);
    EXPECT_EQ(page->deleteVoiceButton()->isHidden(), !c.voiceDelete);
    EXPECT_EQ(page->downloadSmartRecognitionButton()->isHidden(), !c.registered);
    // front() and back() rely on the order in which the page makes these constraints, top first
    // and bottom last. A constraint added at either end of that list breaks the checks without any
    // change on screen.
    auto set = constraints(*page, page->voiceBannerView());
    if (!banner.empty()) {
      EXPECT_EQ(set.front(),
                c.voiceDelete ? "top = deleteVoiceButton.bottom + 8" : "top = voiceRecognitionDescription.bottom + 8");
      EXPECT_EQ(set.back(), "bottom = audioRecognitionView.bottom");
    }
    // The delete button stands beside the upload button only when that button shows. With a banner
    // the upload button is hidden, and the banner hangs below the delete button instead.
    if (c.voiceDelete && banner.empty()) {
      EXPECT_EQ(constraints(*page, page->deleteVoiceButton()).front(), "left = uploadVoiceButton.right + 8");
    }
  }

  // The face row: the reuse banner in place of the upload button, with its
  // bottom at medium priority; after enrolment the button shows again.
  smartRecognitionOn();
  setFacts({{"IsVHSNTEnrollmentForVideoEnabled", true}, {"IsVHSNTForVideoEnabled", true}});
  auto page = sectionPage();
  EXPECT_FALSE(page->videoBannerView()->isHidden());
  EXPECT_TRUE(page->uploadImageButton()->isHidden());
  EXPECT_EQ(page->videoBannerView()->body(), "LN_Reuse_Exist_Image_Desc_740471");
  EXPECT_EQ(constraints(*page, page->videoBannerView()).back(), "bottom = videoRecognitionView.bottom @500");
  setFacts({{"IsSmartRecognitionImageRegistered", true}});
  page->updateSmartRecognitionView();
  EXPECT_TRUE(page->videoBannerView()->isHidden());
  EXPECT_FALSE(page->uploadImageButton()->isHidden());
  EXPECT_EQ(page->uploadImageButton()->title(), "LN_Update_Enrolled_Image_1109433");
  EXPECT_EQ(page->videoBannerView()->body(), "LN_Reuse_Exist_Image_Desc_740471");  // texts stay as built
}

// The end line hides while the older list's line shows; the badge follows
// its flag; the section hides, its constraints kept, when not offered.
TEST_F(AccountSmartRecognitionTest, EndLineBadgeAndAHiddenSection) {
  smartRecognitionOn();
  auto page = sectionPage(true);  // the older list: its line shows
  EXPECT_TRUE(page->smartRecognitionEndLine()->isHidden());
  plover_controls::setFeatureToggle("web", "device_management_feature_toggle", "true");
  // The argument is the same as in the first call, so the line's return comes from the toggle
  // alone.
  page->toggleUIWithAllowMultiLogin(true);
  EXPECT_FALSE(page->smartRecognitionEndLine()->isHidden());
  // Compared with the tab's own rule and not with a fixed value, so the check holds for whatever
  // client version the fixture sets.
  EXPECT_EQ(page->badgeView()->isHidden(), !VLSettingAccountTab::isAvaliableVersionForNewBadge());
  EXPECT_EQ(page->badgeView()->text(), "NEW");
  EXPECT_EQ(page->downloadSmartRecognitionButton()->accessibilityTitle(), "downlaod smart recognition button");

  auto kept = constraints(*page, page->smartRecognitionView());
  ps_controls::setAnswer("IsSmartRecognitionEnabled", 0);
  page->updateSmartRecognitionView();
  EXPECT_TRUE(page->smartRecognitionView()->isHidden());
  EXPECT_EQ(constraints(*page, page->smartRecognitionView()), kept);
}

// Eight presses give eight entries in the order pressed. The second action of the face banner
// leads to the same method as the upload button, while that of the voice banner asks for a new
// recording.
TEST_F(AccountSmartRecognitionTest, ButtonsAndBannersForwardAndHoldThePageWeakly) {
  smartRecognitionOn();
  auto page = sectionPage();
  page->uploadImageButton()->performClick();
  page->deleteImageButton()->performClick();
  page->uploadVoiceButton()->performClick();
  page->deleteVoiceButton()->performClick();
  page->videoBannerView()->pressPrimaryForTesting();
  page->videoBannerView()->pressSecondaryForTesting();
  page->voiceBannerView()->pressPrimaryForTesting();
  page->voiceBannerView()->pressSecondaryForTesting();
  EXPECT_EQ(page->calls,
            (std::vector<std::string>{"uploadVideoImage", "deletVideoImage", "updateVoiceRecording",
                                      "deletVoiceRecording", "showSmartRecognitionImageDisclaimer", "uploadVideoImage",
                                      "reuseVoiceRecordingForOthers", "updateVoiceRecording new"}));
  EXPECT_EQ(page->voiceBannerView()->primaryActionLabel(), "LN_Use_Existing_740471");
  EXPECT_EQ(page->voiceBannerView()->preferredMaxLayoutWidth(), 492);
  // These references keep the two views alive after the page is gone, so that they can still be
  // pressed.
  auto banner = page->voiceBannerView();
  auto button = page->uploadImageButton();
  std::weak_ptr<EnrolmentPage> weak = page;
  page->cleanUp();
  page.reset();
  // The banner and button are alive at this point, so expiry shows that their handlers do not own
  // the page. A strong capture would close a cycle from page to view to handler and back, and the
  // page would never be freed.
  EXPECT_TRUE(weak.expired());
  // No expectation follows: the test passes when both presses return without reaching the released
  // page.
  banner->pressSecondaryForTesting();
  button->performClick();
}

// The export: a folder chooser in Downloads; confirmed, one save per
// enrolled kind; cancelled, no agent, or cancelled when nothing is left.
TEST_F(AccountSmartRecognitionTest, ExportToAChosenFolder) {
  // Moves the home directory into the test's own folder, so that the chooser starts in a Downloads
  // folder there. It has to be set before the button is clicked.
  NSSetHomeDirectoryForTesting(env.tempDirectory().string());
  smartRecognitionOn();
  setFacts({{"IsSmartRecognitionImageRegistered", true}, {"IsSmartRecognitionVoiceRegistered", true}});
  auto page = sectionPage();
  auto window = NSWindow::make({{0, 0}, {800, 600}}, NSWindowStyleMaskTitled);
  // The chooser opens as a sheet, so the page's view needs a window to attach it to.
  window->setContentView(page->view());
  auto folder = env.tempDirectory() / "export";

  page->downloadSmartRecognitionButton()->performClick();
  auto chooser = NSOpenPanel::runningPanelForTesting();
  ASSERT_TRUE(chooser);
  EXPECT_EQ(page->downloadSmartRecognitionPanel(), chooser);
  EXPECT_EQ(chooser->sheetParentForTesting(), window);
  EXPECT_TRUE(chooser->canChooseDirectories);
  EXPECT_FALSE(chooser->canChooseFiles);
  EXPECT_TRUE(chooser->canCreateDirectories);
  EXPECT_EQ(chooser->prompt, "Download");
  EXPECT_EQ(chooser->directoryURL(), env.tempDirectory() / "Downloads");
  chooser->moveToDirectoryForTesting(folder);
  ASSERT_TRUE(chooser->pressOKForTesting());
  EXPECT_EQ(page->downloadSmartRecognitionPanel(), nullptr);
  auto f = "\"" + folder.string() + "\"";
  EXPECT_EQ(saves(), (std::vector<std::string>{"SaveSmartRecognitionData 0 " + f + " \"\"",
                                               "SaveSmartRecognitionData 1 " + f + " \"\""}));

  // A failing save changes nothing the user sees.
  ps_controls::setAnswer("SaveSmartRecognitionData", 0);
  page->downloadSmartRecognition();
  NSOpenPanel::runningPanelForTesting()->moveToDirectoryForTesting(folder);
  NSOpenPanel::runningPanelForTesting()->pressOKForTesting();
  // The total goes from 2 to 4: the second kind is still tried after the first save has failed.
  EXPECT_EQ(saves().size(), 4u);

  // Cancelled, or without the agent: nothing saved.
  page->downloadSmartRecognition();
  NSOpenPanel::runningPanelForTesting()->pressCancelForTesting();
  // The agent goes away before the chooser opens, yet the chooser still appears; its absence shows
  // only after OK, when no save is made.
  ps_controls::setInterfaceAvailable("IPSSmartRecognitionAgent", false);
  page->downloadSmartRecognition();
  NSOpenPanel::runningPanelForTesting()->moveToDirectoryForTesting(folder);
  NSOpenPanel::runningPanelForTesting()->pressOKForTesting();
  EXPECT_EQ(saves().size(), 4u);

  // Nothing left to export: the open chooser is cancelled and dropped.
  page->downloadSmartRecognition();
  // Keeps the chooser reachable, because the page drops its own reference below and isRunning() is
  // asked after that.
  auto open = NSOpenPanel::runningPanelForTesting();
  setFacts({{"IsSmartRecognitionImageRegistered", false}, {"IsSmartRecognitionVoiceRegistered", false}});
  page->updateSmartRecognitionView();
  EXPECT_TRUE(page->downloadSmartRecognitionButton()->isHidden());
  EXPECT_EQ(page->downloadSmartRecognitionPanel(), nullptr);
  EXPECT_FALSE(open->isRunning());
  EXPECT_EQ(saves().size(), 4u);
}

// Only a loaded page of a showing tab relayouts.
TEST_F(AccountSmartRecognitionTest, RelayoutNeedsTheViewAndTheShowingTab) {
  // The call must not load the view as a side effect, which merely asking a view controller for
  // its view would do.
  auto unloaded = Page::make();
  unloaded->relayoutSmartRecognition();
  EXPECT_FALSE(unloaded->isViewLoaded());
  auto page = loadedPage();
  page->viewWillAppear();
  // A rebuild would make a new text field, so the same pointer afterwards means that the page was
  // left as it was.
  auto name = page->nameTextField();
  page->relayoutSmartRecognition();
  EXPECT_EQ(page->nameTextField(), name);  // the tab is not showing
}

}  // namespace
