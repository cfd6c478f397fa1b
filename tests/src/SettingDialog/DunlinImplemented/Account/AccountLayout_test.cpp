/*
 * Checks how the My Account page lays itself out for several devices and for one: constraint
 * texts, solved frames, keyboard order, the choice of device list and the page height. A test sets
 * the simulated answers first and then calls toggleUIWithAllowMultiLogin(), which rebuilds the
 * header, so header views fetched before a toggle are no longer the page's. Small page subclasses
 * record the list steps or replace the root view. The height tests set the sizes of the parts by
 * hand after the toggle and then call refreshViewHeight().
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "App/PTAppControls.h"
#include "AppKit/NSClipView.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSWindow.h"
#include "Plover/Controls.h"
#include "Starling/NSView+VLKeyView.h"

namespace {

using Sets = std::map<std::string, std::vector<std::string>>;

// Both arrangements' constraint sets, as the page records them.
TEST_F(AccountPageTest, ArrangementsAsConstraintData) {
  // These hold in both arrangements. The sets are compared as ordered lists, so a constraint
  // recorded in another order fails too.
  const Sets shared = {
      {"btnUserInfoType", {"centerX = nameTextField.centerX", "top = emailTextField.bottom + 8"}},
      {"dlpIcon",
       {"width = 16", "height = 16", "centerY = btnUserInfoType.centerY", "leading = btnUserInfoType.trailing + 8"}},
      {"maskEmailButton",
       {"centerY = emailTextField.centerY", "leading = emailTextField.trailing + 5", "width = 24", "height = 24"}},
      {"avatarEditButton",
       {"centerX = avatarImageView.centerX", "centerY = avatarImageView.centerY", "width = avatarImageView.width",
        "height = avatarImageView.height"}},
  };
  // The picture starts at 95 and is 70 wide, so its centre is at 130. Name and second line are
  // centred there and at most 180 wide, which keeps them between 40 and 220, with the same 40
  // margin that the buttons have on the right.
  const Sets multi = {
      {"avatarImageView", {"leading = page.leading + 95", "top = page.top + 40", "width = 70", "height = 70"}},
      {"nameTextField", {"top = avatarImageView.bottom + 8", "centerX = avatarImageView.centerX", "width <= 180"}},
      {"emailTextField",
       {"width <= 180", "centerX = nameTextField.centerX", "height <= 68", "top = nameTextField.bottom + 8"}},
      {"presenceImageView",
       {"trailing <= page.trailing - 32", "leading = nameTextField.trailing + 6", "width = 12", "height = 12",
        "centerY = nameTextField.centerY"}},
      {"viewMyProfileButton", {"width >= 256", "top = page.top + 40", "trailing = page.trailing - 40"}},
      {"updateAccountButton",
       {"width >= 256", "top = viewMyProfileButton.bottom + 16", "trailing = viewMyProfileButton.trailing"}},
      {"accountAdvanceFeatureButton",
       {"width >= 256", "top = updateAccountButton.bottom + 16", "trailing = updateAccountButton.trailing"}},
  };
  // There is no entry for the picture, because with one device its place depends on smart
  // recognition; the case rows supply it. The buttons hang from one another starting at the second
  // line: upgrade, edit profile, advanced.
  const Sets single = {
      {"nameTextField",
       {"centerX = page.centerX", "top = avatarImageView.bottom + 8", "leading >= page.leading + 36",
        "trailing <= page.trailing - 36"}},
      {"emailTextField",
       {"centerX = page.centerX", "top = nameTextField.bottom + 8", "leading >= page.leading + 36",
        "trailing <= page.trailing - 36"}},
      {"presenceImageView",
       {"leading = nameTextField.trailing + 8", "centerY = nameTextField.centerY", "width = 12", "height = 12"}},
      {"viewMyProfileButton", {"centerX = page.centerX", "top = updateAccountButton.bottom + 16", "width >= 256"}},
      {"updateAccountButton", {"centerX = page.centerX", "top = emailTextField.bottom + 36", "width >= 256"}},
      {"accountAdvanceFeatureButton",
       {"centerX = page.centerX", "top = viewMyProfileButton.bottom + 16", "width >= 256"}},
  };
  struct Case {
    bool multiLogin, smartRecognition;
    std::vector<std::string> picture;
    int emailAlignment;
  };
  for (const auto& c : std::vector<Case>{
           {true, false, multi.at("avatarImageView"), 1},
           {false, true, {"centerX = page.centerX", "top = page.top + 40", "width = 70", "height = 70"}, 4},
           {false, false, {"centerX = page.centerX", "centerY = page.centerY - 158", "width = 70", "height = 70"}, 4},
       }) {
    SCOPED_TRACE(std::string(c.multiLogin ? "multi" : "single") + (c.smartRecognition ? " with" : " without"));
    // Both answers are needed: with the feature enabled but neither face nor voice offered, the
    // page treats smart recognition as off.
    ps_controls::setAnswer("IsSmartRecognitionEnabled", c.smartRecognition);
    ps_controls::setAnswer("IsSmartRecognitionForVideoEnabled", c.smartRecognition);
    auto page = loadedPage();
    page->toggleUIWithAllowMultiLogin(c.multiLogin);
    Sets expected = shared;
    // The arrangement's sets are laid over the shared ones, and the picture's set goes in last so
    // that the row decides it.
    for (const auto& [name, set] : c.multiLogin ? multi : single) expected[name] = set;
    expected["avatarImageView"] = c.picture;
    for (const auto& [name, set] : expected) EXPECT_EQ(constraints(*page, view(*page, name)), set) << name;
    EXPECT_EQ(page->emailTextField()->alignment(), c.emailAlignment);
    EXPECT_EQ(page->isLayoutSingleLogin(), !c.multiLogin);
  }
}

// Evaluated, the buttons stand edit profile, upgrade, advanced at the right
// with several devices; upgrade, edit profile, advanced centred with one.
// The single-login picture without the section sits 158 above the centre.
TEST_F(AccountPageTest, ButtonOrdersAndThePictureWhenEvaluated) {
  for (bool multi : {true, false}) {
    auto page = loadedPage();
    page->toggleUIWithAllowMultiLogin(multi);
    // Solves the recorded constraints into frames; the frame checks below depend on it.
    vl_layoutConstraints(page->view());
    auto edit = page->viewMyProfileButton()->frame(), upgrade = page->updateAccountButton()->frame(),
         advanced = page->accountAdvanceFeatureButton()->frame();
    // The expected order from top to bottom. The page is flipped, so y grows downwards and a
    // button's bottom plus 16 is the next one's top.
    auto order = multi ? std::vector<NSRect>{edit, upgrade, advanced} : std::vector<NSRect>{upgrade, edit, advanced};
    EXPECT_EQ(order[0].origin.y + order[0].size.height + 16, order[1].origin.y) << multi;
    EXPECT_EQ(order[1].origin.y + order[1].size.height + 16, order[2].origin.y) << multi;
    for (const auto& f : order) {
      EXPECT_GE(f.size.width, 256) << multi;
      // With several devices the right edges meet at 600 - 40 = 560; with one the buttons are
      // centred at 300, half of the page width.
      EXPECT_EQ(multi ? f.origin.x + f.size.width : f.origin.x + f.size.width / 2, multi ? 600 - 40 : 300);
    }
    EXPECT_EQ(edit.size.width, 256);  // its title is shorter than the least width
    auto picture = page->avatarImageView()->frame();
    // The edit button covers the whole picture, so a click anywhere on the picture reaches it.
    EXPECT_EQ(page->avatarEditButton()->frame(), picture);
    if (!multi) {
      // 307.5 - 158 puts the centre at 149.5, so the 70 high picture runs from 114.5 to 184.5.
      EXPECT_EQ(picture.origin.y + picture.size.height / 2, 615 / 2.0 - 158);
    }
  }
}

// The key-view chain of several devices, and the five rules for the
// advanced button's next stop; one device removes every preference.
TEST_F(AccountPageTest, KeyViewChainAndTheAdvancedButtonsNextStop) {
  struct Case {
    bool video, voice, faceEnrolled;
    const char* next;
  };
  // The first three rows go down the section: the enrolled face's download button, else the face
  // row's help button, else the voice row's when face is not offered. The last row and the
  // switched-off case below skip the section.
  for (const auto& c : std::vector<Case>{
           {true, true, true, "downloadSmartRecognitionButton"},
           {true, true, false, "videoHelpBtn"},
           {false, true, false, "voiceHelpBtn"},
           {false, false, false, "refreshIconButton"},  // with neither row offered it counts as off
       }) {
    SCOPED_TRACE(c.next);
    // All four answers are written for each row, so nothing set by the row before can leak in.
    setFacts({{"IsSmartRecognitionEnabled", true},
              {"IsSmartRecognitionForVideoEnabled", c.video},
              {"IsShowSmartRecognitionForVoiceEnabled", c.voice},
              {"IsSmartRecognitionImageRegistered", c.faceEnrolled}});
    auto page = loadedPage();
    page->toggleUIWithAllowMultiLogin(true);
    EXPECT_EQ(nameOf(*page, vl_preferNextKeyView(*page->accountAdvanceFeatureButton()).get()), c.next);
  }

  // Off: the sessions list's refresh, even while the older list shows.
  ps_controls::setAnswer("IsSmartRecognitionEnabled", 0);
  auto page = loadedPage();
  page->toggleUIWithAllowMultiLogin(true);
  ASSERT_FALSE(page->enableNewDeviceManagementUI());
  auto& p = *page;
  // The view is looked up by name at each call, so the lambdas stay valid after a rebuild. A view
  // without a preference gives "nil".
  auto next = [&](const char* name) { return nameOf(p, vl_preferNextKeyView(*view(p, name)).get()); };
  auto previous = [&](const char* name) { return nameOf(p, vl_preferPreviousKeyView(*view(p, name)).get()); };
  EXPECT_EQ(next("accountAdvanceFeatureButton"), "refreshIconButton");
  const std::vector<std::vector<const char*>> chain = {{"avatarEditButton", "maskEmailButton", "btnUserInfoType",
                                                        "viewMyProfileButton", "updateAccountButton",
                                                        "accountAdvanceFeatureButton"}};
  // Six names make five links, and each is checked in both directions; stopping at i + 1 keeps the
  // last lookup inside the list.
  for (std::size_t i = 0; i + 1 < chain[0].size(); ++i) {
    EXPECT_EQ(next(chain[0][i]), chain[0][i + 1]);
    EXPECT_EQ(previous(chain[0][i + 1]), chain[0][i]);
  }
  EXPECT_EQ(page->updateAccountButton()->accessibilityTitle(), "LN_Accessibility_LinkButton_NewIM");

  page->toggleUIWithAllowMultiLogin(false);
  for (const char* name : chain[0]) {
    EXPECT_EQ(next(name), "nil") << name;
    EXPECT_EQ(previous(name), "nil") << name;
  }
}

// A page that writes down the list steps.
class ListPage : public VLSettingAccountViewController {
 public:
  // Records the call without passing it on, so a toggle in these tests reloads no device data.
  void reloadDeviceLlistInfo(bool reload) override { steps.push_back(reload ? "reload yes" : "reload no"); }
  void setDeviceListView() override {
    // Noted before the base class runs, which still has to build the older list because the test
    // checks its views.
    steps.push_back("older list");
    VLSettingAccountViewController::setDeviceListView();
  }
  std::vector<std::string> steps;
};

// Every toggle rebuilds the header; the arrangement and the interface
// switch choose the list.
TEST_F(AccountPageTest, ToggleRebuildsAndChoosesTheList) {
  auto page = loadedPage<ListPage>();
  page->toggleUIWithAllowMultiLogin(true);
  // Holding the old label keeps it alive, so the new one cannot reuse its address and the
  // inequality below is meaningful.
  auto oldName = page->nameTextField();
  // Leaves the mask button switched on, so the checks after the next toggle can tell a fresh
  // button from one carried over.
  page->maskEmailButton()->performClick();
  EXPECT_EQ(page->maskEmailButton()->state(), NSControlStateValueOn);
  page->toggleUIWithAllowMultiLogin(true);
  EXPECT_NE(page->nameTextField(), oldName);
  EXPECT_EQ(oldName->superview(), nullptr);
  EXPECT_EQ(page->maskEmailButton()->state(), NSControlStateValueOff);
  EXPECT_EQ(page->maskEmailButton()->buttonStyle(), 1);
  EXPECT_EQ(page->maskEmailButton()->accessibilityDescription(), "LN_Show_Email_152928");
  // The older list: reload first, its seven views shown, the sessions list hidden.
  EXPECT_EQ(page->steps, (std::vector<std::string>{"reload yes", "older list", "reload yes", "older list"}));
  EXPECT_TRUE(page->whereSignListView()->isHidden());
  EXPECT_FALSE(page->horizontalLine()->isHidden());
  EXPECT_FALSE(page->devicesListBaseView()->isHidden());
  EXPECT_EQ(page->whereSignListView()->superview(), nullptr);

  // One device without the new interface: no list.
  page->steps.clear();
  // The steps were cleared just before, so an empty list now means that this toggle touched
  // neither the device data nor the older list.
  page->toggleUIWithAllowMultiLogin(false);
  EXPECT_TRUE(page->steps.empty());
  EXPECT_TRUE(page->horizontalLine()->isHidden());
  EXPECT_TRUE(page->devicesListBaseView()->isHidden());
  EXPECT_EQ(page->whereSignListView()->superview(), nullptr);

  // The new interface, either arrangement: the sessions list placed, shown, refreshed.
  plover_controls::setFeatureToggle("web", "device_management_feature_toggle", "true");
  for (bool multi : {false, true}) {
    // Counted before the toggle, so the check is on one refresh per toggle whatever earlier
    // toggles added.
    auto refreshes = app_controls::refreshDataItemsCalls().size();
    page->toggleUIWithAllowMultiLogin(multi);
    auto list = page->whereSignListView();
    EXPECT_EQ(list->superview(), page->view()) << multi;
    EXPECT_FALSE(list->isHidden());
    EXPECT_TRUE(page->horizontalLine()->isHidden());
    EXPECT_EQ(app_controls::refreshDataItemsCalls().size(), refreshes + 1);
    // Smart recognition is off here, so the list hangs 40 below the advanced button in both
    // arrangements.
    EXPECT_EQ(constraints(*page, list),
              (std::vector<std::string>{"leading = page.leading + 40", "trailing = page.trailing - 40",
                                        "bottom = page.bottom", "top = accountAdvanceFeatureButton.bottom + 40"}));
  }
  smartRecognitionOn();
  page->toggleUIWithAllowMultiLogin(true);
  // The top constraint is recorded last, so back() picks the one that moves: with the section
  // present the list hangs 16 below it instead.
  EXPECT_EQ(constraints(*page, page->whereSignListView()).back(), "top = smartRecognitionView.bottom + 16");
}

// A page whose view is not flipped.
class PlainPage : public VLSettingAccountViewController {
 public:
  void loadView() override { setView(std::make_shared<VLBaseView>(NSRect{{0, 0}, {600, 615}})); }
};

TEST_F(AccountPageTest, PageHeightTable) {
  struct Case {
    const char* what;
    bool multi, smartRecognition, sessionsShown;
    double section, olderList, window;  // 0: none
    bool encryption;
    double height;
  };
  // Written as sums, the heights show their parts: 373 above the section with one device, 200 with
  // several, then the older list plus 180, or 8 with no list. The fifth row is 373 + 300 + 8 =
  // 681. 755 and 655 are the window heights 800 and 700 less 45, and 615 is the height the page
  // started with.
  for (const auto& c : std::vector<Case>{
           {"single, sessions list, section 200, window 800", false, true, true, 200, 0, 800, false, 961},
           {"multi, sessions list: at least window - 45", true, true, true, 100, 0, 800, false, 755},
           {"multi, older list", true, true, false, 150, 300, 0, false, 200 + 300 + 150 + 180},
           {"multi, no list view", true, true, false, 100, 0, 0, false, 615},
           {"single, no list view", false, true, false, 300, 0, 0, false, 373 + 300 + 8},
           {"off, no encryption entrance", true, false, false, 0, 300, 700, false, 655},
           {"off, encryption entrance and older list", false, false, false, 0, 300, 0, true, 373 + 300 + 180},
       }) {
    SCOPED_TRACE(c.what);
    ps_controls::setAnswer("IsSmartRecognitionEnabled", c.smartRecognition);
    ps_controls::setAnswer("IsSmartRecognitionForVideoEnabled", c.smartRecognition);
    auto page = loadedPage<PlainPage>();
    page->toggleUIWithAllowMultiLogin(c.multi);
    // Set after the toggle, because the toggle chooses the list and sets this flag itself.
    page->whereSignListView()->setHidden(!c.sessionsShown);
    page->smartRecognitionView()->setFrameSize({600, c.section});
    if (c.olderList) {
      // Called directly, since with one device the toggle does not build the older list, yet the
      // last row needs it.
      page->setDeviceListView();
      page->devicesListBaseView()->setFrameSize({520, c.olderList});
    }
    if (c.encryption) {
      // The entrance counts once the page has the button and the button is among its views.
      page->setEncryptButton(std::make_shared<VLButton>());
      page->view()->addSubview(page->encryptButton());
    }
    // Declared outside the if, so the window is still alive when refreshViewHeight() measures the
    // page inside it.
    std::shared_ptr<NSWindow> window;
    if (c.window) {
      window = NSWindow::make({{0, 0}, {800, c.window}}, NSWindowStyleMaskTitled);
      window->setContentView(page->view());
    }
    page->refreshViewHeight();
    EXPECT_EQ(page->view()->frame().height(), c.height);
  }
}

// Growing by d in a non-flipped page keeps the visible content:
// y = clamp(v.y + d, 0, h - v.height); a change under 0.5 does nothing.
TEST_F(AccountPageTest, NonFlippedPageKeepsItsVisiblePart) {
  smartRecognitionOn();
  plover_controls::setFeatureToggle("web", "device_management_feature_toggle", "true");
  struct Case {
    double startHeight, scrollY, section, height, y;
  };
  // First row: 615 to 961 grows by 346, so y goes from 100 to 446. Second: 961 to 861 shrinks by
  // 100, and 50 - 100 is clamped to 0. Third: y stops at 661, the last place for a visible part
  // 400 high. Fourth: the new height would be 961, only 0.3 away, so height and position both
  // stay.
  for (const auto& c : std::vector<Case>{
           {615, 100, 200, 961, 100 + 346},
           {961, 50, 100, 861, 0},
           {700, 400, 300, 1061, 1061 - 400},
           {961.3, 50, 200, 961.3, 50},
       }) {
    SCOPED_TRACE(c.height);
    auto page = loadedPage<PlainPage>();
    page->toggleUIWithAllowMultiLogin(false);
    auto scroll = std::make_shared<NSScrollView>(NSRect{{0, 0}, {600, 400}});
    // The starting height comes after the toggle and before the scrolling, so the position refers
    // to this height.
    page->view()->setFrameSize({600, c.startHeight});
    scroll->setDocumentView(page->view());
    scroll->scrollToPoint({0, c.scrollY});
    // Changed after the scrolling, so the move checked below comes from refreshViewHeight()
    // adjusting to the new section.
    page->smartRecognitionView()->setFrameSize({600, c.section});
    page->refreshViewHeight();
    EXPECT_EQ(page->view()->frame().height(), c.height);
    EXPECT_EQ(scroll->documentVisibleRect().origin.y, c.y);
  }
}

// Repeated rebuilds must release the views they replace and must not pile up constraints on the
// page.
TEST_F(AccountPageTest, AThousandRelayoutsLeaveNoOldViewsAlive) {
  smartRecognitionOn();
  auto page = loadedPage();
  page->toggleUIWithAllowMultiLogin(true);
  std::vector<std::weak_ptr<NSView>> first;
  // Weak pointers are kept, so the test itself holds no view alive. The page, the sessions list
  // and its refresh button are left out, as they are not expected to go away with a rebuild.
  for (const auto& [name, v] : named(*page))
    if (name != "page" && name != "whereSignListView" && name != "refreshIconButton") first.push_back(v);
  auto constraintsBefore = page->view()->constraints().size();
  // Even counts give several devices and odd ones a single device, so both arrangements are torn
  // down 500 times. The last round, 999, ends with one device.
  for (int i = 0; i < 1000; ++i) page->toggleUIWithAllowMultiLogin(i % 2 == 0);
  // Back to the arrangement in which the constraints were counted, since the two arrangements have
  // different sets and the totals could not be compared otherwise.
  page->toggleUIWithAllowMultiLogin(true);
  for (const auto& v : first) EXPECT_TRUE(v.expired());
  EXPECT_EQ(page->view()->constraints().size(), constraintsBefore);
}

}  // namespace
