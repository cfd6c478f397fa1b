/*
 * Drives the theme manager and checks what comes out of it: the selected name, the policy value
 * written, the themes applied, the redraws and the user's appearance. Tests usually store a value
 * with setPolicy and then call policyUpdate(634), which makes the manager read the selection and
 * apply it. The application facts, the policy store and the display themes are shared state that
 * stays between table rows, so a row sets the facts it depends on before acting. Small recording
 * views and a listener put redraws and broadcasts into one ordered log.
 */
#include <gtest/gtest.h>

#include "App/VQApplication.h"
#include "AppKit/NSAppearance.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "SettingDialog/SideBar/VLSettingSideBarRowView.h"
#include "SettingDialog/Window/VLSettingModule.h"
#include "Starling/NSAppearance+VLAppearance.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLPigment.h"
#include "Starling/VLTheme.h"
#include "Starling/VLUtil.h"
#include "Theme/VLSTThemeHelper.h"
#include "Theme/VLThemeObject.h"
#include "ThemeTestSupport.h"

namespace {

using app_controls::PTAppSource;

// Notes, in order, every view marked for redrawing and every theme-changed
// broadcast.
struct RedrawLog {
  std::vector<std::string> entries;
};

// Logs a call whatever its argument, after passing it to NSView so that the view's own state still
// changes. The log is held by reference and therefore has to outlive the view.
class RecordingView : public NSView {
 public:
  RecordingView(std::string name, RedrawLog& log) : name_(std::move(name)), log_(log) {}
  void setNeedsDisplay(bool on) override {
    NSView::setNeedsDisplay(on);
    log_.entries.push_back(name_);
  }

 private:
  std::string name_;
  RedrawLog& log_;
};

// Writes to the same log as the views, which is what makes the order of redraws and broadcast
// visible; a separate counter would lose it.
class LoggingListener : public NSObject, public VLThemeProtocol {
 public:
  explicit LoggingListener(RedrawLog& log) : log_(log) {}
  void themeDidChanged() override { log_.entries.push_back("themeDidChanged"); }

 private:
  RedrawLog& log_;
};

// Returns a reference to the shared facts, so an assignment through it changes what the code under
// test reads next.
app_controls::PTAppFacts& facts() { return app_controls::ptAppFacts(); }

TEST_F(ThemeTest, PolicyValuesSelectNames) {
  struct Case {
    std::optional<std::int32_t> policy;
    VLThemeName name;
    const char* stringName;
  };
  // Policy values and theme names are numbered differently, and the last two are crossed: policy 2
  // is rose, name 5, while policy 3 is agave, name 4. A missing value and numbers outside 1 to 3
  // select classic.
  const Case cases[] = {
      {std::nullopt, 2, "classic"},
      {0, 2, "classic"},
      {1, 3, "bloom"},
      {2, 5, "rose"},
      {3, 4, "agave"},
      {4, 2, "classic"},
      {-1, 2, "classic"},
      {0x7FFFFFFF, 2, "classic"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.policy.value_or(-99));
    // The row without a policy relies on an empty store; a value left by the row before would be
    // read in its place.
    PolicyStore::shared().clear();
    if (c.policy) setPolicy(*c.policy);
    EXPECT_EQ(mgr()->selectedThemeName(), c.name);
    EXPECT_EQ(mgr()->selectedThemeStringName(), c.stringName);
    bool flag = true;
    EXPECT_EQ(mgr()->selectedThemeName(&flag), c.name);
    EXPECT_FALSE(flag) << "the flag is the store's, read with the value";
  }
}

TEST_F(ThemeTest, SelectingWritesThePolicyValue) {
  struct Case {
    VLThemeName name;
    std::int32_t written;
  };
  // The reverse mapping, with the same crossing: name 4 writes 3 and name 5 writes 2. Names that
  // cannot be chosen, such as 7, 8, 0 and 9, write 0 and so select classic.
  const Case cases[] = {{2, 0}, {3, 1}, {4, 3}, {5, 2}, {7, 0}, {8, 0}, {0, 0}, {9, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PolicyStore::shared().clear();
    mgr()->selectThemeWithName(c.name);
    auto writes = PolicyStore::shared().userWrites();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].id, 634);
    EXPECT_EQ(writes[0].value, c.written);
    EXPECT_EQ(writes[0].flag, 1);
  }
}

// The policy observer brings a written selection back to the manager, which
// applies it to the meeting theme, the main application's theme and the kit.
TEST_F(ThemeTest, WrittenSelectionComesBackAndIsApplied) {
  VLSettingModule::initModule();
  // Fetched before the selection changes. A display theme first built afterwards would take agave
  // straight from the policy, and the test would pass even if the change were not delivered.
  auto display = VLMTTheme::display();
  mgr()->selectThemeWithName(VLThemeNameAgave);
  EXPECT_EQ(display->name(), VLThemeNameAgave);
  EXPECT_EQ(VLPTTheme::display()->name(), VLThemeNameAgave);
  ASSERT_TRUE(VQApplication::vlTheme());
  EXPECT_EQ(VQApplication::vlTheme()->name(), VLThemeNameAgave);
  EXPECT_TRUE(env.logContains("policy = 634"));
  EXPECT_TRUE(env.logContains("name = 4"));
  EXPECT_EQ(listener->heard, 1);
}

TEST_F(ThemeTest, SwitchingDisabledKeepsClassic) {
  struct Case {
    const char* what;
    bool standalone;
    bool confContext;
    int confAnswer;
    bool profile;
    int profileAnswer;
    bool disabled;
  };
  // A stand-alone meeting asks the conference, another process the account profile. A missing
  // source counts differently: no conference disables switching, no profile allows it. Where both
  // sources are present they give opposite answers, so asking the wrong one fails the row. The
  // answer 7 shows that a nonzero value means disabled.
  const Case cases[] = {
      {"account allows", false, true, 1, true, 0, false},
      {"account disables", false, true, 0, true, 1, true},
      {"no account profile", false, true, 1, false, 1, false},
      {"meeting without a conference", true, false, 0, true, 0, true},
      {"meeting allows", true, true, 0, true, 1, false},
      {"meeting disables", true, true, 7, true, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    facts().runAsStandaloneMeeting = c.standalone;
    egret_controls::setConfContextPresent(c.confContext);
    egret_controls::setSwitchThemeDisabled(c.confAnswer);
    app_controls::setPTAppSourcePresent(PTAppSource::AccountProfile, c.profile);
    facts().switchThemeDisabled = c.profileAnswer;
    // The stored policy is bloom in each row, so reading classic can come from the disabled switch
    // and not from an unset value.
    setPolicy(1);
    EXPECT_EQ(VLSTThemeHelper::disableSwitchColorTheme(), c.disabled);
    bool flag = true;
    EXPECT_EQ(mgr()->selectedThemeName(&flag), c.disabled ? 2u : 3u);
    EXPECT_EQ(flag, c.disabled) << "left untouched only while disabled";
    EXPECT_EQ(mgr()->selectedThemeStringName(), c.disabled ? "classic" : "bloom");
  }
}

// Every window's frame view and its subviews, depth first with the parent
// before its children, window by window; then one broadcast. It happens on
// every reaction, even when the selection is unchanged.
TEST_F(ThemeTest, ReactionsRedrawEveryWindowThenBroadcast) {
  RedrawLog log;
  auto tree = [&log](const std::string& w) {
    auto content = std::make_shared<RecordingView>(w + " content", log);
    auto a = std::make_shared<RecordingView>(w + " a", log);
    a->addSubview(std::make_shared<RecordingView>(w + " a1", log));
    content->addSubview(a);
    content->addSubview(std::make_shared<RecordingView>(w + " b", log));
    return content;
  };
  auto first = NSWindow::make(NSMakeRect(0, 0, 100, 100), 0);
  first->setContentView(tree("1"));
  // A window without a content view sits between the other two; it adds no entry and must not stop
  // the walk before the second window.
  auto bare = NSWindow::make(NSMakeRect(0, 0, 100, 100), 0);
  auto second = NSWindow::make(NSMakeRect(0, 0, 100, 100), 0);
  second->setContentView(tree("2"));
  auto logging = std::make_shared<LoggingListener>(log);
  VLRouterCenter::shared().registerTartget<VLThemeProtocol>(logging);
  const std::vector<std::string> expected = {"1 content", "1 a", "1 a1",           "1 b", "2 content", "2 a",
                                             "2 a1",      "2 b", "themeDidChanged"};

  struct Trigger {
    const char* what;
    std::function<void()> fire;
  };
  // Five different ways in lead to the same redraw. The last passes false to the manager, yet the
  // windows are still marked and the broadcast is still sent.
  const Trigger triggers[] = {
      {"colour-theme policy", [] { mgr()->policyUpdate(634); }},
      {"log-in", [] { mgr()->didLogin(); }},
      {"log-out", [] { mgr()->didLogout(); }},
      {"appearance change",
       [] { NSNotificationCenter::defaultCenter().postNotificationName("VeltAppearanceDidChange"); }},
      {"asked directly", [] { mgr()->setNeedsDisplay(false); }},
  };
  for (const auto& t : triggers) {
    SCOPED_TRACE(t.what);
    log.entries.clear();
    // The frame view is not a recording view and does not show up in the log. Its flag is cleared
    // here so that the check after the trigger proves it was set again.
    first->contentView()->superview()->setNeedsDisplay(false);
    t.fire();
    EXPECT_EQ(log.entries, expected);
    EXPECT_TRUE(first->contentView()->superview()->needsDisplay());
  }

  log.entries.clear();
  // A policy other than 634 is logged but causes neither redraw nor broadcast.
  mgr()->policyUpdate(425);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_TRUE(env.logContains("policy = 425"));
}

TEST_F(ThemeTest, ReactionsFollowTheSelection) {
  auto display = VLMTTheme::display();
  struct Case {
    const char* what;
    std::int32_t policy;
    bool dark;
    bool mainApp;
    VLThemeName selected;
    std::optional<VLThemeName> kitTheme;
  };
  const Case cases[] = {
      {"rose in light mode", 2, false, true, 5, 5},
      {"dark mode keeps the classic kit theme", 1, true, true, 3, 2},
      {"outside the main application the kit theme is not set", 3, false, false, 4, std::nullopt},
      {"back to classic", 0, false, true, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the kit theme left by the previous row. Otherwise the row that expects none to be set
    // would still find the old one.
    VQApplication::setVlTheme(nullptr);
    facts().darkMode = c.dark;
    facts().runAsVeltApp = c.mainApp;
    setPolicy(c.policy);
    mgr()->policyUpdate(634);
    EXPECT_EQ(display->name(), c.selected);
    EXPECT_EQ(VLPTTheme::display()->name(), c.selected);
    auto kit = VQApplication::vlTheme();
    // Stops the test when a kit theme is present without being expected, before the block below
    // reads the optional.
    ASSERT_EQ(kit != nullptr, c.kitTheme.has_value());
    if (kit) {
      EXPECT_EQ(kit->name(), *c.kitTheme);
    }
    if (c.dark) {
      EXPECT_EQ(kit, VLTheme::classic());
    }
  }
  // A locked meeting theme stays, while the main application's theme follows.
  VLMTTheme::lockThemeWithName(VLThemeNameCustom);
  // Facts from the last row still hold here: light mode, main application. Only the policy
  // changes, from classic to bloom, and the lock keeps the meeting theme on name 7.
  setPolicy(1);
  mgr()->policyUpdate(634);
  EXPECT_EQ(display->name(), VLThemeNameCustom);
  EXPECT_EQ(VLPTTheme::display()->name(), VLThemeNameBloom);
}

TEST_F(ThemeTest, UserAppearance) {
  struct Case {
    const char* what;
    bool mainApp, supported, standalone;
    long current, asked;
    long after;
    std::shared_ptr<NSAppearance> appearance;
  };
  // Serves as a marker: it is installed before the call, and finding the same pointer afterwards
  // shows that the appearance was left alone. The system choice differs from that by clearing it
  // to null.
  const auto keep = NSAppearance::appearanceNamed("NSAppearanceNameAqua");
  // A request takes effect when it lies in 0 to 2, differs from the current choice, and comes in
  // the main application with support on and outside a stand-alone meeting. Each rejected row
  // breaks one of these conditions.
  const Case cases[] = {
      {"dark", true, true, false, 0, 2, 2, vl_darkAppearance()},
      {"light", true, true, false, 2, 1, 1, vl_lightAppearance()},
      {"system", true, true, false, 1, 0, 0, nullptr},
      {"unchanged does nothing", true, true, false, 2, 2, 2, keep},
      {"out of range", true, true, false, 0, 3, 0, keep},
      {"negative", true, true, false, 0, -1, 0, keep},
      {"not the main application", false, true, false, 0, 2, 0, keep},
      {"not supported", true, false, false, 0, 2, 0, keep},
      {"stand-alone meeting", true, true, true, 0, 2, 0, keep},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    facts().runAsVeltApp = c.mainApp;
    facts().supportUserAppearance = c.supported;
    facts().runAsStandaloneMeeting = c.standalone;
    facts().userAppearance = c.current;
    NSApplication::shared().setAppearance(keep);
    mgr()->applyUserAppearance(c.asked);
    EXPECT_EQ(VQApplication::userAppearance(), c.after);
    EXPECT_EQ(NSApplication::shared().appearance(), c.appearance);
  }
}

// A stand-alone meeting forwards the user's choice over the bus.
TEST_F(ThemeTest, AppearanceFromAnotherProcess) {
  struct Case {
    nlohmann::json payload;
    long after;
  };
  // Numbers lose their fraction, so 1.9 becomes 1, and true counts as 1. A string, a null, another
  // key or a payload that is no object leaves the starting 0. So do 1e300, far beyond the integer
  // range, and -2.5, which falls below the accepted choices.
  const Case cases[] = {
      {{{"userAppearance", 2}}, 2},       {{{"userAppearance", 1.9}}, 1},
      {{{"userAppearance", true}}, 1},    {{{"userAppearance", "2"}}, 0},
      {{{"userAppearance", nullptr}}, 0}, {{{"other", 2}}, 0},
      {nlohmann::json::array({2}), 0},    {nullptr, 0},
      {{{"userAppearance", 1e300}}, 0},   {{{"userAppearance", -2.5}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payload.dump());
    facts().userAppearance = 0;
    VLXProcEventBus::toPTBus()->publishCallToPath("theme/apply-user-appearance", c.payload);
    // Drains the test's loop first, so that a delivery queued on it has run before the choice is
    // read.
    env.runUntilIdle();
    EXPECT_EQ(VQApplication::userAppearance(), c.after);
  }
}

TEST_F(ThemeTest, CurrentThemeColourCallsOneBlock) {
  for (std::int32_t policy : {0, 1, 2}) {
    SCOPED_TRACE(policy);
    setPolicy(policy);
    mgr()->policyUpdate(634);
    // Both callbacks append to one list, so comparing it with a single entry proves that one of
    // them ran, once, and the other did not.
    std::vector<std::string> calls;
    mgr()->getCurrentThemeColor([&](const NSColor& c) { calls.push_back(c.description()); },
                                [&] { calls.push_back("classic"); });
    const std::string expected = policy == 0   ? "classic"
                                 : policy == 1 ? NSColorFromHex(0x0F5CFF).description()
                                               : NSColorFromHex(0xC15E7A).description();
    EXPECT_EQ(calls, std::vector<std::string>{expected});
  }
}

TEST_F(ThemeTest, ChooserEntries) {
  struct Entry {
    VLThemeName name;
    std::uint32_t colour;
    std::string stem;
    std::string nameKey;
  };
  const Entry expected[] = {
      {2, 0xF1F1F1, "classic", "LN_Theme_Name_Classic_643379"},
      {3, 0x0F5CFF, "bloom", "LN_Theme_Name_Bloom_643379"},
      {4, 0x407676, "agave", "LN_Theme_Name_Agave_643379"},
      {5, 0xC15E7A, "rose", "LN_Theme_Name_Rose_643379"},
  };
  auto entries = mgr()->themeArray();
  // Has to stop the test on a mismatch, because the loop below uses the same index for both lists.
  ASSERT_EQ(entries.size(), std::size(expected));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i]->name(), expected[i].name);
    EXPECT_EQ(entries[i]->color(), NSColorFromHex(expected[i].colour));
    ASSERT_TRUE(entries[i]->image());
    EXPECT_EQ(entries[i]->image()->name(), "theme_colors_" + expected[i].stem);
    ASSERT_TRUE(entries[i]->selectedImage());
    EXPECT_EQ(entries[i]->selectedImage()->name(), "theme_colors_" + expected[i].stem + "_selected");
    EXPECT_EQ(entries[i]->nameString(), localizedString(expected[i].nameKey));
  }
  EXPECT_NE(mgr()->themeArray()[0], entries[0]) << "new entries on every call";
}

TEST_F(ThemeTest, ManagerIsTheRouterSingletonAndServesTheThemeAction) {
  auto routed = VLRouterCenter::shared().singletonForProtocol<IVLThemeMgr>();
  EXPECT_EQ(std::dynamic_pointer_cast<VLThemeMgr>(routed), mgr());
  facts().userAppearance = 0;
  // The action's effect is read right after the call, without running the loop. Starting from 0
  // shows that the 2 came from this action.
  EXPECT_TRUE(VLURLInvocationCenter::shared().invoke(VLURLInvocationModuleNamePT, "theme/apply-user-appearance",
                                                     {{"userAppearance", 2}}));
  EXPECT_EQ(VQApplication::userAppearance(), 2);
}

// The Settings side bar's strong selection takes the colour theme in light mode.
TEST_F(ThemeTest, SideBarSelectionFollowsTheColourTheme) {
  struct Case {
    std::int32_t policy;
    bool dark;
    NSColor fill;
  };
  // Bloom and agave use their chooser colours at 0.85 alpha. In dark mode the stored bloom is
  // ignored and the row gets the same fill as under classic.
  const Case cases[] = {
      {0, false, StarlingColor::vlBtnPriHoverBgColor()},
      {1, false, NSColorFromHexWithAlpha(0x0F5CFF, 0.85)},
      {3, false, NSColorFromHexWithAlpha(0x407676, 0.85)},
      {1, true, StarlingColor::vlBtnPriHoverBgColor()},
  };
  auto row = std::make_shared<VLSettingSideBarRowView>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.policy);
    facts().darkMode = c.dark;
    setPolicy(c.policy);
    mgr()->policyUpdate(634);
    NSGraphicsContext context;
    // The row refreshes against whichever context is on top of the stack. The pop has to come
    // before the local context goes out of scope, or the stack would keep a dangling pointer.
    NSGraphicsContext::push(&context);
    row->themeRefresh();
    NSGraphicsContext::pop();
    EXPECT_EQ(context.fillColor(), c.fill);
    // The refresh sets the fill colour but draws nothing, so the operation list stays empty.
    EXPECT_TRUE(context.operations().empty());
  }
}

}  // namespace
