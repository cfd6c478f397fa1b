/*
 * Drives the profile menu against a simulated host and checks what a chosen row asks of that host
 * and which usage events it reports. The tests set facts through app_controls and osprey_controls,
 * build the menu with open() or choose(), act on it, then read the recorded calls back. Those
 * facts and records are shared state outside the controller, so they have to be in place before
 * the menu is built, and loops that reuse them reset them between passes. The later tests send
 * account, credit, sign-out and phone changes into an open menu and check that it refreshes,
 * collapses or closes.
 */
#include <gtest/gtest.h>

#include "App/AccountHostControls.h"
#include "App/IVLPTUIHelper.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSTextField.h"
#include "Helper/VLCreditsPopOutWndHelper.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "Plover/Controls.h"
#include "Plover/UnifyWebViewStore.h"
#include "ProfileMenuHostTest.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Setting/Profile/Menu/VLUpgradeView.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "Starling/VLButton.h"

namespace {
using Calls = std::vector<std::string>;
using Events = std::vector<std::vector<int>>;

// Takes the place of the settings window in the router. Its queries return inert values, so the
// count in shows is the one trace a test can read from it.
class RecordingSettingWindow : public IVLSettingWindow {
 public:
  std::shared_ptr<VLSettingItemViewController> selectedItem() const override { return nullptr; }
  bool isWindowLoadedAndVisible() const override { return false; }
  bool reloadTabs(bool) override { return false; }
  void showAccordingToMainTabs() override { ++shows; }
  int shows = 0;
};

// Publishes a credit record whose used and total amounts stay at 3 and 10, so tests vary just what
// decides the row and the popup: the state (1 gives a working record below, 0 a withdrawn one) and
// the detail address.
void setCredits(std::int32_t state, const std::string& url) {
  AICreditInfo_s info;
  info.state = state;
  info.used = 3;
  info.total = 10;
  info.detailUrl = url;
  plover_controls::setAICreditInfo(info);
}

// The credits popup signs in with the main application's web session.
void allowCreditsPopup() {
  app_controls::ptAppFacts().webAccessToken = "token";
  app_controls::ptAppFacts().webHostAddress = "https://www.example.com";
}
}  // namespace

// Runs one table of rows through the same steps. A case with a removeHost function runs twice,
// first with the host whole and then with the part it depends on taken away; 11 of the 14 cases
// have one, which makes 25 passes.
TEST_F(ProfileMenuHostTest, EveryActionHandsItsChoiceToTheHostAndReportsItsEvent) {
  // Every row the table names offered at once.
  auto& f = app_controls::ptAppFacts();
  f.veltDomain = "https://velt.example";
  f.surveyFeedback = true;
  f.canUpgrade = 1;
  osprey_controls::userAvatarFacts().showPlansBilling = true;
  osprey_controls::setTabVisible("Crewlink", true);
  app_controls::callingModuleFacts().callForwardingFeature = true;
  app_controls::callingModuleFacts().mitelCallForward = true;
  // The path holds menu titles joined by slashes. An empty removeHost means there is no host part
  // to take away, so that case has no second pass. Empty calls or events are expectations too: the
  // row must leave nothing in that record.
  struct Case {
    const char* path;
    Calls calls;
    Events events;
    std::function<void()> removeHost;
  };
  using app_controls::ProfileMenuHostPart;
  // The inner lambda copies p, because it is stored in the table and runs long after part() has
  // returned.
  auto part = [](ProfileMenuHostPart p) { return [p] { app_controls::setProfileMenuHostPartPresent(p, false); }; };
  auto noTabs = [] { osprey_controls::setMainTabsMgrPresent(false); };
  auto noPhone = [] { app_controls::setCallingModulePresent(false); };
  auto noApp = [] { app_controls::setPTAppSourcePresent(app_controls::PTAppSource::AppApi, false); };
  auto noUI = [] { app_controls::setPTAppSourcePresent(app_controls::PTAppSource::PTUIHelper, false); };
  const Case cases[] = {
      {"LN_Setting_Tab_Profile_123364/My Profile", {"navWeb 1 "}, {{721, 327}}, noApp},
      {"LN_Setting_Tab_Profile_123364/LN_PlansAndBilling_487886",
       {"navWeb 5 https://velt.example/billing"},
       {{722, 328}},
       noApp},
      {"LN_Setting_Tab_Profile_123364/LN_Copy_My_Chat_Link_770244",
       {"makeMyDirectChatLinkWithCallback"},
       {{723, 329}},
       part(ProfileMenuHostPart::DeepLink)},
      {"LN_CheckForUpdates_NewIM", {"requestUserUpdateCheckWithMode 0"}, {{725, 331}}, nullptr},
      {"LN_Uppercase_Discover_whats_New_582577",
       {"openReleaseNotes 1"},
       {{727, 333}},
       part(ProfileMenuHostPart::CheckUpdate)},
      {"LN_Profile_Menu_970439", {"showDownloadMobileDialog"}, {{728, 334}}, nullptr},
      {"LN_Sip_Forward_Calls_356261", {"showCallForwardingSetting"}, {{724, 330}}, noPhone},
      {"LN_Help_NewIM/About Velt Orchard", {"showAboutView"}, {{711, 323}}, noUI},
      {"LN_Help_NewIM/LN_VeltSupport_703731", {"navWeb 0 "}, {}, noApp},
      {"LN_Help_NewIM/LN_CrewlinkHelpCenter_584116", {"onCrewlinkHelp"}, {{716, 323}}, noTabs},
      {"LN_Help_NewIM/LN_VeltCommunity_828197", {"navWeb 60 "}, {{713, 323}}, noApp},
      {"LN_Help_NewIM/LN_GiveFeedback492322",
       {"showWindow"},
       {{714, 323}},
       [] { osprey_controls::setFeedbackMgrPresent(false); }},
      {"LN_Help_NewIM/LN_ReportProblem_150701", {"onReport"}, {{715, 323}}, noTabs},
      {"LN_Help_NewIM/Run Velt Client Healthcheck", {}, {}, nullptr},
  };
  for (const auto& c : cases) {
    for (bool hostMissing : {false, true}) {
      if (hostMissing && !c.removeHost) continue;
      app_controls::clearAudioHostRecords();
      app_controls::resetProfileMenuHost();
      app_controls::resetSimulatedPTApp();
      osprey_controls::reset();
      app_controls::installSimulatedHost();
      // The resets above wipe state shared with the previous pass, so the facts the rows depend on
      // are set again before open() builds the menu. A fact needed by a new row belongs here as
      // well as at the top of the test.
      f.veltDomain = "https://velt.example";
      f.surveyFeedback = true;
      f.chatUILoaded = true;
      osprey_controls::userAvatarFacts().showPlansBilling = true;
      osprey_controls::setTabVisible("Crewlink", true);
      VLClientV2EventTracker::resetForTesting();
      open();  // built while the host is whole
      // Taking the part away after the menu is built leaves the row in place, so the pass
      // exercises the action without its host and not a menu that lacks the row.
      if (hostMissing) c.removeHost();
      auto path = std::string(c.path);
      std::vector<std::string> parts;
      // Splits the path at its slashes. For "LN_Help_NewIM/About Velt Orchard" the first slash is
      // at 13, giving "LN_Help_NewIM" and a new start of 14; the next find returns npos, so the
      // rest is pushed and the loop ends. Starting slash at 0 lets the first pass in, so a path
      // without a slash gives one part.
      for (std::size_t start = 0, slash = 0; slash != std::string::npos; start = slash + 1) {
        slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      }
      ASSERT_TRUE(menu()->chooseItemAtPathForTesting(parts)) << c.path;
      EXPECT_FALSE(menu()->shown());
      // With the host part gone the action has to end quietly, leaving no call at all, and not
      // fall back to some other call.
      EXPECT_EQ(hostCalls(), hostMissing ? Calls{} : c.calls) << c.path << (hostMissing ? " without its host" : "");
      // The usage event goes out with or without the host.
      EXPECT_EQ(actionEvents(), c.events) << c.path;
    }
  }
  // The health check asks for the diagnostics window, which the capability (off by default) keeps shut.
  EXPECT_FALSE(VLNetworkDiagnosticManager::sharedInstance()->show());
}

// Covers variants the table leaves out: forwarding that is already active, a billing row with no
// domain, and the upgrade button, which is a view of its own and not a titled row.
TEST_F(ProfileMenuHostTest, MitelForwardingPlansWithoutADomainAndTheUpgradeButton) {
  app_controls::callingModuleFacts().mitelCallForward = true;
  // This flag changes both the row and its action: the row shows "On" at its tail, and performing
  // it records showPSICallForwardingSetting where the table test expects
  // showCallForwardingSetting.
  app_controls::callingModuleFacts().psiCallForwardingActive = true;
  open();
  auto mitel = row("LN_Sip_Forward_Calls_356261");
  EXPECT_EQ(mitel->tailTitleText(), "On");
  mitel->perform();
  EXPECT_EQ(app_controls::callingModuleCalls(), Calls{"showPSICallForwardingSetting"});

  osprey_controls::userAvatarFacts().showPlansBilling = true;
  // Without a domain the row still navigates with code 5, but the address is empty; a bare
  // "/billing" would be wrong.
  app_controls::ptAppFacts().veltDomain.clear();
  EXPECT_TRUE(choose("LN_Setting_Tab_Profile_123364/LN_PlansAndBilling_487886"));
  EXPECT_EQ(app_controls::navWebCalls(), (std::vector<std::pair<std::int32_t, std::string>>{{5, ""}}));

  app_controls::ptAppFacts().canUpgrade = 1;
  // The menu is opened again because canUpgrade has just changed and the upgrade view belongs to
  // the menu as it is built.
  open();
  controller()->viewUpgrade()->button()->performClick();
  // The YES record comes from the opening with canUpgrade set and the NO record from the click.
  // The openings before canUpgrade was set leave no upgrade record, which is why there is a single
  // YES.
  EXPECT_EQ(app_controls::profileMenuHostCalls(),
            (Calls{"eventTrackingFrom 2 YES", "eventTrackingFrom 2 NO", "showUpgradeWindowIn Main window"}));
}

// A missing address and an empty one must behave alike: both go to navWeb with code 0, and a
// filled address alone loads the chat page.
TEST_F(ProfileMenuHostTest, SupportOpensTheWebChatWhenTheHostHasOne) {
  for (auto url : {std::optional<std::string>(), std::optional<std::string>(""),
                   std::optional<std::string>("https://support.example/chat")}) {
    // This clears the menu host's own calls but not the navWeb list, so the two fallback passes
    // add up there to two entries.
    app_controls::resetProfileMenuHost();
    app_controls::setWebChatBrowserUrl(url);
    EXPECT_TRUE(choose("LN_Help_NewIM/LN_VeltSupport_703731"));
  }
  EXPECT_EQ(app_controls::navWebCalls(), (std::vector<std::pair<std::int32_t, std::string>>{{0, ""}, {0, ""}}));
  EXPECT_EQ(app_controls::profileMenuHostCalls(), Calls{"loadWebChatPage https://support.example/chat"});
}

// The window is registered with the router before the row is chosen, since the action finds it by
// protocol. The shows count proves that the window came up through showAccordingToMainTabs.
TEST_F(ProfileMenuHostTest, SettingsReportsBothEventsThenOpensOnTheMainWindowsTab) {
  auto window = std::make_shared<RecordingSettingWindow>();
  VLRouterCenter::shared().registerSingletonForProtocol<IVLSettingWindow>(window);
  EXPECT_TRUE(choose("Settings"));
  EXPECT_EQ(window->shows, 1);
  auto events = VLClientV2EventTracker::trackedEventsForTesting();
  // Opening the menu may report events of its own, so the pair is read from the end of the list.
  // The assertion has to come first: with fewer than two events, size() - 2 would wrap around and
  // index far outside the vector.
  ASSERT_GE(events.size(), 2u);
  auto last = events.back(), first = events[events.size() - 2];
  EXPECT_EQ(first, (VLClientV2EventTelemetry{179, 102, std::nullopt, 19, 729, 335}));
  EXPECT_EQ(last, (VLClientV2EventTelemetry{93, 61, 75, 19, 280, 99}));
}

// Follows the channel list from the loaded fixture to the submenu and on to the host call. The
// loading has to succeed first, with nullopt as its result, or the rows below would have nothing
// to show.
TEST_F(ProfileMenuHostTest, UpdateChannelsListTheHostsChannelsAndHistoryBuilds) {
  ASSERT_EQ(app_controls::loadUpdateChannels(app_controls::defaultUpdateChannelsFixture()), std::nullopt);
  app_controls::updateFacts().dogfoodChannel = true;
  app_controls::ptAppFacts().displayVersion = "6.4.0 (31010)";
  open();
  auto dogfood = row("Dogfood");
  ASSERT_TRUE(dogfood);
  EXPECT_EQ(dogfood->tailTitleText(), "Developer (Nightly)");
  EXPECT_EQ(ids(dogfood->subItems()), (std::vector<std::string>{"LN_Updater_Dialog_Current_748834:6.4.0 (31010)", "-",
                                                                "Release", "Beta", "Developer (Nightly)"}));
  // The submenu starts with the running version and a separator, so the channels begin at index 2.
  // The version row is for information and stays disabled; index 4 is the nightly channel, which
  // has history builds, and index 2 is Release, which has none.
  EXPECT_FALSE(dogfood->subItems()[0]->enable());
  auto nightly = dogfood->subItems()[4];
  EXPECT_EQ(ids(nightly->subItems()), (std::vector<std::string>{"6.4.0 (31005)", "6.4.0 (30998)", "6.3.9 (30870)"}));
  // A history build carries its channel in representedString, because its own title holds just the
  // build. The host call needs both.
  EXPECT_EQ(nightly->subItems()[0]->representedString(), "Developer (Nightly)");
  EXPECT_TRUE(dogfood->subItems()[2]->subItems().empty());

  EXPECT_TRUE(menu()->chooseItemAtPathForTesting({"Dogfood", "Beta"}));
  EXPECT_TRUE(choose("Dogfood/Developer (Nightly)/6.4.0 (30998)"));
  // The sender must be a menu item with a title.
  controller()->onSetDGUpdateChannel(nullptr);
  controller()->onSetDGUpdateChannel(controller().get());
  controller()->onSetHistoryChannel(VLHMenuItem::itemWithTitle("").get());
  // Two entries for five attempts: the null sender, the controller as sender and the untitled item
  // are dropped. A channel row sends its name alone, while a build row sends its channel followed
  // by the build, as in "Developer (Nightly) YES 6.4.0 (30998)".
  EXPECT_EQ(app_controls::profileMenuHostCalls(),
            (Calls{"setAU2UpdatingChannel Beta YES", "setAU2UpdatingChannel Developer (Nightly) YES 6.4.0 (30998)"}));

  app_controls::setProfileMenuHostPartPresent(app_controls::ProfileMenuHostPart::CheckUpdate, false);
  // The dogfood flag is still set here, so the missing update part alone is enough to leave the
  // item out.
  EXPECT_FALSE(controller()->dogfoodUpdateChannelItem());
}

// Follows the e-mail line between its collapsed and expanded text, first by setting the state
// directly, then by click, by account choice and by key. The collapsed text depends on the mask
// setting; the expanded text shows the full address.
TEST_F(ProfileMenuHostTest, EmailLineMaskedUntilExpandedIntoTheAccountMenu) {
  osprey_controls::userAvatarFacts().email = "ada@example.com";
  auto c = controller();
  // The slot fields are the two results of updateEmailAndEnableMask. With masking on, login type
  // 11 sets both and type 100 sets just the first; with masking off both stay false.
  struct Case {
    bool mask;
    std::int32_t loginType;
    bool slotMask, slotPhone;
    const char* collapsed;
  };
  for (auto k : {Case{true, 11, true, true, "a**************"}, Case{true, 100, true, false, "a**************"},
                 Case{false, 11, false, false, "ada@example.com"}}) {
    app_controls::ptAppFacts().maskInfoEnabled = k.mask;
    osprey_controls::userAvatarFacts().loginType = k.loginType;
    open();
    EXPECT_EQ(c->txtUserEmail()->stringValue(), k.collapsed);
    // Both start as false, so a true afterwards can only have been written by the call.
    bool slotMask = false, slotPhone = false;
    c->updateEmailAndEnableMask(&slotMask, &slotPhone);
    EXPECT_EQ(slotMask, k.slotMask);
    EXPECT_EQ(slotPhone, k.slotPhone);
    c->setIsEmailExpand(true);
    EXPECT_EQ(c->txtUserEmail()->stringValue(), "ada@example.com");
    c->setIsEmailExpand(false);
    EXPECT_EQ(c->txtUserEmail()->stringValue(), k.collapsed);
  }

  // A click expands the line into the account menu, a child window at the label's bottom centre.
  app_controls::ptAppFacts().maskInfoEnabled = true;
  // The loop ended with masking off, so the menu is built again to bring back the masked line. The
  // tracker is cleared after that, which leaves the event list at the end to the clicks alone.
  open();
  VLClientV2EventTracker::resetForTesting();
  c->emailClickButton()->performClick();
  EXPECT_TRUE(c->isEmailExpand());
  EXPECT_EQ(c->txtUserEmail()->stringValue(), "ada@example.com");
  auto accounts = c->switchAccountInfoMenu();
  ASSERT_TRUE(accounts->shown());
  // The account menu hangs from corner 3, unlike the profile menu, so the two must not share one
  // anchor setting.
  EXPECT_EQ(accounts->anchorCorner(), 3);
  EXPECT_TRUE(accounts->isChildWindow());
  EXPECT_EQ(accounts->config().appearance, 0);
  auto bounds = c->txtUserEmail()->bounds();
  EXPECT_EQ(accounts->popupPosition(), (NSPoint{bounds.width() / 2, bounds.height()}));
  EXPECT_EQ(ids(accounts->items()), (std::vector<std::string>{"avery@work.example", "avery@home.example"}));
  EXPECT_EQ(VLHMenu::topShownMenuForTesting(), accounts);
  EXPECT_TRUE(accounts->chooseItemAtPathForTesting({"avery@home.example"}));
  EXPECT_EQ(app_controls::switchAccountCalls(), Calls{"switchTo avery@home.example"});
  // The account menu's closing collapses the line.
  EXPECT_FALSE(c->isEmailExpand());
  EXPECT_EQ(c->txtUserEmail()->stringValue(), "a**************");
  // A second click while expanded collapses without a menu; the event goes out both times.
  c->emailClickButton()->performClick();
  c->onEmailClicked();
  EXPECT_FALSE(c->isEmailExpand());
  // One record belongs to the first click and two to the pair just above. Choosing an account and
  // the collapse that follows it add none.
  EXPECT_EQ(actionEvents(), (Events{{706, 319}, {706, 319}, {706, 319}}));

  // The header's collapse block closes the account menu.
  c->viewUserInfo()->keyDown(NSEvent::keyDown(VLProfileMenuUserInfoView::kKeyRight));
  ASSERT_TRUE(accounts->shown());
  c->viewUserInfo()->keyDown(NSEvent::keyDown(VLProfileMenuUserInfoView::kKeyLeft));
  EXPECT_FALSE(accounts->shown());
  EXPECT_FALSE(c->isEmailExpand());
}

// Checks the popup against the record's life: no address means no window, a valid record keeps an
// open window, and a withdrawn record closes it.
TEST_F(ProfileMenuHostTest, CreditsPopupOpensForAValidRecordAndClosesWhenTheRecordGoes) {
  allowCreditsPopup();
  auto& webViews = UnifyWebViewStore::shared();
  setCredits(1, "");
  // The row can be chosen although the record has no address; the action then stops before a
  // window is opened.
  EXPECT_TRUE(choose("LN_AI_Credits_1269532"));
  EXPECT_TRUE(webViews.openWindows().empty());
  setCredits(1, "https://credits.example/ai");
  EXPECT_TRUE(choose("LN_AI_Credits_1269532"));
  ASSERT_EQ(webViews.openWindows().size(), 1u);
  EXPECT_EQ(webViews.openWindows()[0].config.title, "LN_AI_Credits_1269532");

  // A valid record keeps it open and refreshes the open menu.
  open();
  // Reload counts are compared with this starting value because openings may already have added to
  // the count.
  int reloads = menu()->reloadCount();
  controller()->onAICreditInfoUpdated();
  EXPECT_EQ(webViews.openWindows().size(), 1u);
  EXPECT_EQ(menu()->reloadCount(), reloads + 1);
  // State 0 withdraws the record although the address is still filled in, so the state alone has
  // to close the popup and remove the row. The menu reloads in this case too, or the old row would
  // stay on show.
  setCredits(0, "https://credits.example/ai");
  controller()->onAICreditInfoUpdated();
  EXPECT_TRUE(webViews.openWindows().empty());
  EXPECT_EQ(menu()->reloadCount(), reloads + 2);
  EXPECT_FALSE(row("LN_AI_Credits_1269532"));
}

// Puts the profile menu, the account menu and the credits popup on screen together, then signs out
// through the router, the way the controller hears of it in use.
TEST_F(ProfileMenuHostTest, SignOutClosesBothMenusThePopupAndItsThrottle) {
  allowCreditsPopup();
  setCredits(1, "https://credits.example/ai");
  EXPECT_TRUE(choose("LN_AI_Credits_1269532"));
  open();
  controller()->onEmailClicked();
  ASSERT_TRUE(controller()->switchAccountInfoMenu()->shown());
  // Counted after the last opening, so the difference at the end belongs to the opening that
  // follows the sign-out.
  auto requests = app_controls::webDataRequests().size();
  VLRouterCenter::shared().posterForProtocol<VLLoginProtocol>().post([](VLLoginProtocol& t) { t.willLogout(); });
  EXPECT_FALSE(controller()->shown());
  EXPECT_FALSE(controller()->switchAccountInfoMenu()->shown());
  EXPECT_TRUE(UnifyWebViewStore::shared().openWindows().empty());
  EXPECT_EQ(osprey_controls::mainApplicationCalls(), Calls{"closeDownloadMobileDialog"});
  EXPECT_TRUE(env_.logContains("stillVisible:0 profileWin:"));
  // The next opening asks for credits at once.
  open();
  // No time has been advanced since the earlier request. Without the reset on sign-out the
  // throttle would hold this request back and the count would not move.
  EXPECT_EQ(app_controls::webDataRequests().size(), requests + 1);
}

TEST_F(ProfileMenuHostTest, PhoneEventsRefreshTheOpenMenuOnlyWhenTheyMatter) {
  open();
  auto reloads = [this] { return menu()->reloadCount(); };
  struct Case {
    std::int64_t option;
    int added;
  };
  // Options 0, 7 and 103 each cost one reload of the open menu, while 8 is ignored. The count is
  // read again before each event because it keeps growing over the loop.
  for (auto c : {Case{0, 1}, Case{7, 1}, Case{103, 1}, Case{8, 0}}) {
    int before = reloads();
    VLRouterCenter::shared().posterForProtocol<VLSIPCallHelperProtocol>().post(
        [&](VLSIPCallHelperProtocol& t) { t.onFeatureOptionChanged(c.option, false); });
    EXPECT_EQ(reloads(), before + c.added) << c.option;
  }
  int before = reloads();
  // A failed result is logged but must not reload the menu; the same call with true does.
  controller()->onReceiveCallSettingUpdated(false);
  EXPECT_EQ(reloads(), before);
  EXPECT_TRUE(env_.logContains("event=profile.receive_calls.refresh.received successful=0 shown=1"));
  controller()->onReceiveCallSettingUpdated(true);
  EXPECT_EQ(reloads(), before + 1);
}

// Calls two actions directly on the controller instead of through a row. The first has to work
// with a null sender, and the mask is compared with its earlier value, so the test holds whatever
// the default is.
TEST_F(ProfileMenuHostTest, UnboundActionsReachTheMainWindowAndFlipTheMask) {
  controller()->onToggleWindowCompress(nullptr);
  EXPECT_EQ(osprey_controls::mainApplicationCalls(), Calls{"toggleCompress"});
  bool mask = controller()->maskEmail();
  controller()->onMaskEmailButtonClick();
  EXPECT_NE(controller()->maskEmail(), mask);
}
