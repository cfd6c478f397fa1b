/*
 * Drives the header of the My Account page through simulated app facts and checks its second line,
 * plan badge, popover and picture editing. Tests that need facts before the page is filled write
 * them to ptAppFacts(), which the whole simulated app shares, and then call shownPage(). A fact
 * changed later reaches the views through another update call or through the click that reads it.
 * The popover test moves the fixture's clock by hand, and the picture test reads the list of
 * uploads that the simulated app keeps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "App/PTAppControls.h"
#include "App/VLProductBuildMgr.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSOpenPanel.h"
#include "Kestrel/VLEditAvatarPanel.h"
#include "Kestrel/VLPopoverController.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLTextLabel.h"

namespace {

using app_controls::ptAppFacts;

class AccountHeaderTest : public AccountPageTest {
 protected:
  // A page of one device, built and filled.
  std::shared_ptr<Page> shownPage() {
    auto page = loadedPage();
    // The toggle must come before update(): it builds new header views, and a rebuilt header has
    // an empty name until update() fills it.
    page->toggleUIWithAllowMultiLogin(false);
    page->update();
    return page;
  }
  static void chatOn(bool on) {
    // messengerMode is the same both ways, so imEnabled and chatOptionValue make the difference
    // between chat on and off.
    ptAppFacts().imEnabled = on;
    ptAppFacts().messengerMode = 1;
    ptAppFacts().chatOptionValue = on ? 2 : 0;
  }
};

// The second line by sign-in kind, chat, status text, mask option and the
// mask button's clicks. The address is masked whenever the line shows it
// and the option is on; a status text on show stays in clear.
TEST_F(AccountHeaderTest, SecondLineTable) {
  struct Case {
    // Goes to loginType. In the rows, 0, 2 and 101 give a fixed account text with no mask button,
    // while 100 and 11 show the address with e-mail or phone tooltips.
    std::int32_t kind;
    bool chat;
    const char* status;
    bool mask;
    int clicks;
    const char* line;
    const char* tip;  // "" with the mask button hidden
  };
  for (const auto& c : std::vector<Case>{
           {0, false, "", true, 0, "Facebook Account", ""},
           {2, true, "", true, 0, "Gmail Account", ""},
           {101, false, "", true, 0, "Single Sign On", ""},
           {100, false, "", false, 0, "ann@example.com", ""},
           {100, false, "", true, 0, "a**************", "LN_Show_Email_152928"},
           {100, false, "", true, 1, "ann@example.com", "LN_Hide_Email_152928"},
           {100, false, "", true, 2, "a**************", "LN_Show_Email_152928"},
           {11, false, "", true, 0, "a**************", "LN_Show_Phone_152928"},
           {11, false, "", true, 1, "ann@example.com", "LN_Hide_Phone_152928"},
           {100, true, "In a workshop", true, 0, "In a workshop", ""},
           {100, true, "", true, 0, "a**************", "LN_Show_Email_152928"},
           // Chat off: the status text is not shown, so the address is masked.
           {100, false, "In a workshop", true, 0, "a**************", "LN_Show_Email_152928"},
       }) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.status + " " + std::to_string(c.clicks));
    ptAppFacts().loginType = c.kind;
    ptAppFacts().email = "ann@example.com";
    ptAppFacts().myStatus = c.status;
    ptAppFacts().maskInfoEnabled = c.mask;
    chatOn(c.chat);
    auto page = shownPage();
    // No update() follows the clicks, so the click itself has to rewrite the line, the tooltip and
    // the image.
    for (int i = 0; i < c.clicks; ++i) page->maskEmailButton()->performClick();
    EXPECT_EQ(page->emailTextField()->stringValue(), c.line);
    EXPECT_EQ(page->maskEmailButton()->isHidden(), std::string(c.tip).empty());
    if (!std::string(c.tip).empty()) {
      EXPECT_EQ(page->maskEmailButton()->toolTip(), c.tip);
      EXPECT_EQ(page->maskEmailButton()->accessibilityDescription(), c.tip);
      // Clicks alternate from the masked start: after 0 or 2 the address is covered and the button
      // offers to show it, after 1 it is clear and the button offers to hide it.
      bool clear = c.clicks % 2 == 1;
      // The name is compared when the button has an image; without one both sides are empty
      // strings, so the check passes.
      EXPECT_EQ(page->maskEmailButton()->image() ? page->maskEmailButton()->image()->name() : "",
                page->maskEmailButton()->image() ? (clear ? "NewUI_hide_email" : "NewUI_show_email") : "");
    }
  }
}

// The rest of the header refresh, and the header a rebuild leaves empty.
TEST_F(AccountHeaderTest, UpdateFillsTheHeader) {
  ptAppFacts().firstName = "Ann";
  ptAppFacts().lastName = "Lee";
  ptAppFacts().imEnabled = 1;
  ptAppFacts().canUpgrade = 1;
  // A static switch of the editor panel, not one of the app facts. With the editor disabled, the
  // edit button over the picture is expected to be hidden below.
  VLEditAvatarPanel::setDisbled(true);
  auto page = shownPage();
  EXPECT_EQ(page->nameTextField()->stringValue(), "Ann Lee");
  EXPECT_FALSE(page->presenceImageView()->isHidden());
  EXPECT_TRUE(page->avatarEditButton()->isHidden());
  EXPECT_EQ(page->updateAccountButton()->title(), "Upgrade to Pro");
  EXPECT_TRUE(page->avatarImageView()->isRound());
  EXPECT_EQ(page->avatarImageView()->cornerRadius(), 20);
  EXPECT_EQ(page->avatarImageView()->image()->name(), "VQDefaultAvatar");

  ptAppFacts().canUpgrade = 0;
  // With this build flag on and no upgrade on offer, the filled button takes the subscription
  // title but is hidden, and so is the second line.
  VLProductBuildMgr::setBuildForQRVForTesting(true);
  page->toggleUIWithAllowMultiLogin(false);
  EXPECT_EQ(page->updateAccountButton()->title(), "Update to PRO");  // as built, until filled
  EXPECT_EQ(page->nameTextField()->stringValue(), "");
  page->update();
  EXPECT_EQ(page->updateAccountButton()->title(), "LN_Setting_ViewSubscription_234250");
  EXPECT_TRUE(page->updateAccountButton()->isHidden());
  EXPECT_TRUE(page->emailTextField()->isHidden());

  // DLP: hidden unless on; the tooltip names the modules.
  page->updateDLP();
  EXPECT_TRUE(page->dlpIcon()->isHidden());
  ptAppFacts().dlpApp = 1;
  page->updateDLP();
  EXPECT_FALSE(page->dlpIcon()->isHidden());
  EXPECT_EQ(page->dlpIcon()->toolTip(), "LN_DLP_Policy_Enabled_Tooltip_431828");
}

TEST_F(AccountHeaderTest, PlanBadgeRowsAndTheGradient) {
  struct Case {
    int dod, gov, paid;
    // nullptr stands for a badge without a picture; the check below turns it into an empty name.
    const char* image;
    const char* label;
  };
  // The first row sets paid as well, which shows that the DoD badge is used even for a paid user.
  // Paid alone gives neither picture nor label.
  for (const auto& c : std::vector<Case>{
           {1, 0, 1, "Setting_dod_badge@1.2", "Department of Defense User"},
           {0, 1, 0, "Setting_gov_badge@1.2", "Government User"},
           {0, 0, 1, nullptr, ""},
       }) {
    ptAppFacts().dodUser = c.dod;
    ptAppFacts().govUser = c.gov;
    ptAppFacts().paidUser = c.paid;
    auto page = shownPage();
    // A stale label goes in first. The last row expects an empty label, so it passes only if
    // updateUserType() really clears the old one.
    page->btnUserInfoType()->setAccessibilityLabel("old");
    page->updateUserType();
    auto& badge = *page->btnUserInfoType();
    EXPECT_EQ(badge.accessibilityLabel(), c.label);
    EXPECT_EQ(badge.title(), "");
    EXPECT_EQ(badge.image() ? badge.image()->name() : std::string(), c.image ? c.image : "") << c.label;
    // A change of picture changes the badge's natural size, so the frame has to be fitted again
    // after the update.
    EXPECT_EQ(badge.frame().size, badge.intrinsicContentSize());
    EXPECT_TRUE(env.logContains("isPaidUser: " + std::to_string(c.paid)));
  }
  // Without the profile nothing changes.
  auto page = shownPage();
  page->btnUserInfoType()->setAccessibilityLabel("kept");
  // The source is removed after the page has been filled, so the label is one that
  // updateUserType() would otherwise overwrite, as the rows above show.
  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::AccountProfile, false);
  page->updateUserType();
  EXPECT_EQ(page->btnUserInfoType()->accessibilityLabel(), "kept");

  // The gradient picture takes its size from the badge's current frame, so the odd size set here
  // must come back from the image.
  page->btnUserInfoType()->setFrameSize({60, 18});
  auto image = page->gradientImageFroUserInfo();
  EXPECT_EQ(image->size(), (NSSize{60, 18}));
  NSGraphicsContext context;
  ASSERT_TRUE(image->drawInContext(context));
  // Asserted, not just expected, because the next two lines index both operations.
  ASSERT_EQ(context.operations().size(), 2u);
  EXPECT_EQ(context.operations()[0].color, NSColorFromHex(0x2E8CFF));
  EXPECT_EQ(context.operations()[1].color, NSColorFromHex(0xFA6E26));
}

// The popover's texts by plan; the Learn More link stands where its tag was.
TEST_F(AccountHeaderTest, PopoverTexts) {
  struct Case {
    const char* what;
    std::string limit;
    int paid, onPrem, noLicence, notice, dod, gov;
    const char* text;
    bool link, shown;
  };
  // The blank limits separate the text from the showing: one space leaves just the space in front
  // of the link, two spaces give the full trial text, and neither opens the popover. The trailing
  // space in the linked texts keeps the link apart from the words.
  for (const auto& c : std::vector<Case>{
           {"trial", "40 minutes", 0, 0, 0, 0, 0, 0, "LN_BasicInfo_Trial_Extend_997504 ", true, true},
           {"one space", " ", 0, 0, 0, 0, 0, 0, " ", true, false},
           {"two spaces", "  ", 0, 0, 0, 0, 0, 0, "LN_BasicInfo_Trial_Extend_997504 ", true, false},
           {"on-premises", "40", 1, 1, 0, 0, 0, 0, "LN_OnPremInfo_122471 ", true, true},
           {"licensed", "40", 1, 0, 0, 0, 0, 0, "LN_LicensedInfo_122471 ", true, true},
           {"collaboration", "40", 0, 0, 1, 0, 0, 0, "LN_Collaboration_Prompt_662926 ", true, true},
           {"notice", "40", 0, 0, 0, 1, 0, 0, "LN_Profile_Epidemic_Tip_145391", false, true},
           {"DoD, paid", "40", 1, 0, 0, 0, 1, 0, "LN_MIL_DoD_Title_1012212", false, true},
           {"Gov", "40", 0, 0, 0, 0, 0, 1, "LN_Gov_Meeting_Title_235256", false, true},
       }) {
    SCOPED_TRACE(c.what);
    ptAppFacts().freeMeetingDurationLimit = c.limit;
    ptAppFacts().paidUser = c.paid;
    ptAppFacts().onPremUser = c.onPrem;
    ptAppFacts().noMeetingLicense = c.noLicence;
    ptAppFacts().noticeTip = c.notice;
    ptAppFacts().dodUser = c.dod;
    ptAppFacts().govUser = c.gov;
    auto page = shownPage();
    // Called directly, which skips the hover wait that the next test covers.
    page->showUserInfoPopover();
    auto popover = page->popoverController();
    const auto& runs = page->textField()->attributedStringValue().runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].text, c.text);
    // The link counts as placed when the last run carries the button as its attachment and the
    // button sits inside the text field. The middle test guards against a null attachment equal to
    // a null button, which would otherwise count as a link and then be dereferenced.
    bool linked = runs.back().attributes.attachment == page->btnLearnMore() && page->btnLearnMore() &&
                  page->btnLearnMore()->superview() == page->textField();
    EXPECT_EQ(linked, c.link);
    EXPECT_EQ(popover->isVisible(), c.shown);
    if (c.shown) {
      EXPECT_EQ(popover->positioningView(), page->btnUserInfoType());
    }
  }
}

// The clock is moved by fastForwardBySeconds, so both sides of the 0.2 s wait can be checked
// without really waiting.
TEST_F(AccountHeaderTest, PopoverHoverAfterAFifthOfASecondAndClickToClose) {
  ptAppFacts().freeMeetingDurationLimit = "40 minutes";
  auto page = shownPage();
  auto& badge = *page->btnUserInfoType();
  auto popover = page->popoverController();
  EXPECT_FALSE(popover->autoClosePopover());
  EXPECT_TRUE(popover->isChildWindow());

  // Leaving before 0.2 s shows nothing.
  badge.hoverForTesting(true);
  env.fastForwardBySeconds(0.1);
  badge.hoverForTesting(false);
  env.fastForwardBySeconds(1);
  // The show count would also reveal a popover that opened and closed again during the second that
  // has passed, which isVisible() would miss.
  EXPECT_EQ(popover->showCountForTesting(), 0);

  // A second hover within 0.2 s starts the wait again.
  badge.hoverForTesting(true);
  env.fastForwardBySeconds(0.15);
  page->onUserInfoHover(badge);
  // Now 0.3 s after the first hover but 0.15 s after the second, so the popover must still be
  // closed. Another 0.05 s completes the 0.2 s of the second hover, and a show count of 1 proves
  // that the first wait was replaced, not added to.
  env.fastForwardBySeconds(0.15);
  EXPECT_FALSE(popover->isVisible());
  env.fastForwardBySeconds(0.05);
  EXPECT_TRUE(popover->isVisible());
  EXPECT_EQ(popover->showCountForTesting(), 1);

  // Leaving closes it after the popover's own delay; a click toggles it.
  badge.hoverForTesting(false);
  env.fastForwardBySeconds(VLPopoverController::kCloseDelay);
  EXPECT_FALSE(popover->isVisible());
  // The clock does not move between the clicks and the checks: a click opens and closes at once,
  // without the hover wait or the close delay.
  badge.performClick();
  EXPECT_TRUE(popover->isVisible());
  badge.performClick();
  EXPECT_FALSE(popover->isVisible());

  page->btnLearnMore()->performClick();
  ASSERT_FALSE(app_controls::navWebCalls().empty());
  EXPECT_EQ(app_controls::navWebCalls().back(), (std::pair<std::int32_t, std::string>{19, ""}));
}

// A PNG header of the given size; the kit reads only that.
void writePng(const std::filesystem::path& path, unsigned width, unsigned height) {
  unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // Width goes to bytes 16 to 19 and height to bytes 20 to 23, highest byte first. A width of 300
  // is written as 0, 0, 1, 44.
  for (int i = 0; i < 4; ++i) {
    header[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
    header[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
  }
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a test hands the path to the picker.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
}

// The current picture goes to the editor at its own size; without one the
// picker's choice goes in as a new picture; the edited one is uploaded.
TEST_F(AccountHeaderTest, PictureFlows) {
  auto window = std::make_shared<VLPlainWindow>(NSRect{{0, 0}, {800, 600}}, NSWindowStyleMaskTitled);
  auto page = shownPage();
  window->setContentView(page->view());
  // Without a key window the picker answers nil at once, as the end of this test shows, and there
  // would be no running panel to inspect.
  window->makeKeyAndOrderFront();

  // No picture: the picker, a sheet on the key window.
  page->avatarEditButton()->performClick();
  auto picker = NSOpenPanel::runningPanelForTesting();
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->sheetParentForTesting(), window);
  EXPECT_EQ(picker->allowedFileTypes, (std::vector<std::string>{"png", "jpeg", "jpg"}));
  EXPECT_FALSE(picker->allowsMultipleSelection);
  EXPECT_FALSE(picker->canChooseDirectories);
  EXPECT_TRUE(picker->resolvesAliases);
  auto picked = env.tempDirectory() / "picked.png";
  writePng(picked, 300, 200);
  std::ofstream(env.tempDirectory() / "broken.png") << "no";
  // The picker itself accepts the file, since it matches by name; the page then finds no image in
  // it and leaves the editor without one.
  ASSERT_TRUE(picker->chooseFilesForTesting({env.tempDirectory() / "broken.png"}));
  EXPECT_FALSE(page->editAvatarPanel()->inputImage());  // unreadable: no editor
  page->avatarEditButton()->performClick();
  ASSERT_TRUE(NSOpenPanel::runningPanelForTesting()->chooseFilesForTesting({picked}));
  auto panel = page->editAvatarPanel();
  EXPECT_EQ(panel->title(), "LN_Add_Profile_Picture_123364");
  EXPECT_EQ(panel->inputImage()->size(), (NSSize{300, 200}));
  EXPECT_FALSE(panel->displaysWithOriginSize());
  EXPECT_EQ(window->alertWindow(), panel);
  EXPECT_FALSE(panel->isMovableByWindowBackground());
  // Confirms the edit, which must upload exactly one picture, here still 300 by 200.
  ASSERT_TRUE(panel->finishEditForTesting(true));
  ASSERT_EQ(app_controls::uploadedAvatars().size(), 1u);
  EXPECT_EQ(app_controls::uploadedAvatars()[0]->size(), (NSSize{300, 200}));

  // The current picture; a cancelled edit uploads nothing.
  auto current = env.tempDirectory() / "me.png";
  writePng(current, 64, 64);
  // The path is set after the page was filled and no update() follows, so the click has to look up
  // the current picture itself.
  ptAppFacts().picturePath = current.string();
  page->clickOnEditAvatar();
  // The same panel object as before takes the new title: the page keeps one editor and reuses it
  // for new and current pictures.
  EXPECT_EQ(panel->title(), "LN_Edit_Profile_Picture_123364");
  EXPECT_TRUE(panel->displaysWithOriginSize());
  ASSERT_TRUE(panel->finishEditForTesting(false));
  // Still the one upload from the first edit.
  EXPECT_EQ(app_controls::uploadedAvatars().size(), 1u);
  // One layout across two edits: reopening the panel must not lay it out again.
  EXPECT_EQ(panel->layoutCountForTesting(), 1);

  // Without any window the picker answers nil at once.
  for (const auto& w : NSApplication::shared().windows())
    if (w->isKeyWindow()) w->orderOut();
  auto lone = loadedPage();
  // Collected in a list, so the checks prove that the completion ran once, before the call
  // returned, and not merely that no image arrived.
  std::vector<std::shared_ptr<NSImage>> answers;
  lone->openImagePickerWithCompletion([&](std::shared_ptr<NSImage> image) { answers.push_back(image); });
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], nullptr);
}

}  // namespace
