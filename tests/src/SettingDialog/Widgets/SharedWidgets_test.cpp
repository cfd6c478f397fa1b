/*
 * Exercises four small pieces of the settings dialog: presence icons and texts, a table scroll
 * view that sizes itself by its rows, arrow-key movement along a row of buttons, and a text anchor
 * kept per view. The presence cases need the simulated host, icon files and string table that
 * their fixture installs before a test body runs. The scroll and button cases build local fixtures
 * that record what reaches the page or a button's action. They can therefore check both the new
 * state and where the event went.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSWindow.h"
#include "SettingDialog/Widgets/NSMutableArray+VQResponderButtons.h"
#include "SettingDialog/Widgets/NSView+VLSettingRouter.h"
#include "SettingDialog/Widgets/VLMyPresenceInfo.h"
#include "SettingDialog/Widgets/VLTableScrollView.h"
#include "Starling/Controls.h"
#include "support/TaskEnvironment.h"

using app_controls::PTAppSource;

namespace {

class PresenceInfoTest : public ::testing::Test {
 protected:
  PresenceInfoTest() {
    app_controls::installSimulatedHost();
    // The presence icons are the host's; give them a resource folder.
    auto images = env_.tempDirectory() / "res" / "images";
    std::filesystem::create_directories(images);
    for (const char* name : {"Away", "InCalendar", "Call", "InMeeting", "Active", "DND", "Busy", "OOO", "Offline"})
      std::ofstream(images / (std::string("NewUI_Chats_Presence_") + name + ".svg"))
          << R"(<svg width="12" height="12"></svg>)";
    // The folder passed here is the parent of "images", where the icon files were just written.
    starling_controls::setResourceDirectory(env_.tempDirectory() / "res");
    // The two LN_ keys get texts that differ from the keys, so matching "Presenting" or "Offline"
    // proves a lookup took place. The other LN_ names in the expected texts have no entry and come
    // back as the key itself.
    starling_controls::loadStringTable(
        {{"LN_Presenting_93139", "Presenting"}, {"LN_Offline_19901", "Offline"}, {"Pro", "Pro"}, {"Basic", "Basic"}});
  }
  // As a member it is constructed before the constructor body, which already uses its temporary
  // directory.
  TaskEnvironment env_;
};

TEST_F(PresenceInfoTest, PresenceTablePicksIconAndText) {
  // Status changes the result only under presence 2: 2/2 is a calendar event, yet 3/2 is plain
  // Available and 1/4 is Away rather than Presenting. Values outside 1 to 6, such as 0, 7 and -1,
  // end as Offline whatever the status.
  struct Case {
    std::int32_t presence, status;
    const char* icon;
    const char* text;
  } cases[] = {
      {1, 4, "NewUI_Chats_Presence_Away", "Away"},
      {2, 2, "NewUI_Chats_Presence_InCalendar", "LN_In_Calendar_Event_69117"},
      {2, 3, "NewUI_Chats_Presence_Call", "LN_In_Call_Label_64477"},
      {2, 4, "NewUI_Chats_Presence_InMeeting", "Presenting"},
      {2, 0, "NewUI_Chats_Presence_InMeeting", "LN_In_Velt_Meeting_Label_19901"},
      {2, 1, "NewUI_Chats_Presence_InMeeting", "LN_In_Velt_Meeting_Label_19901"},
      {3, 2, "NewUI_Chats_Presence_Active", "Available"},
      {4, 0, "NewUI_Chats_Presence_DND", "LN_Do_Not_Disturb_19901"},
      {5, 0, "NewUI_Chats_Presence_Busy", "LN_Meetinglist_Busy_317027"},
      {6, 0, "NewUI_Chats_Presence_OOO", "LN_Out_of_Office_351920"},
      {0, 2, "NewUI_Chats_Presence_Offline", "Offline"},
      {7, 0, "NewUI_Chats_Presence_Offline", "Offline"},
      {-1, 3, "NewUI_Chats_Presence_Offline", "Offline"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.presence << "/" << c.status);
    VLMyPresenceInfo info(c.presence, c.status);
    // Must be the ASSERT form, because the next line dereferences the image; a null one ends the
    // whole test here.
    ASSERT_NE(info.presenceImage(), nullptr);
    EXPECT_EQ(info.presenceImage()->name(), c.icon);
    EXPECT_EQ(info.statusDescription(), c.text);
  }
}

TEST_F(PresenceInfoTest, AccessibilitySentenceNamesUserStatusAndPlan) {
  // With nobody signed in the name is empty but its separators stay, hence the ", ," in the
  // expected sentence.
  app_controls::ptAppFacts().paidUser = 1;
  EXPECT_EQ(VLMyPresenceInfo(2, 4).accessibilityString(), "Velt, , Presenting, Pro account");

  app_controls::ptAppFacts().paidUser = 0;
  app_controls::signIn("Ann", "Lee");
  EXPECT_EQ(VLMyPresenceInfo(0, 0).accessibilityString(), "Velt, Ann Lee, Offline, Basic account");

  // Ann Lee is still signed in, but without the profile source her name drops out, while the plan
  // part is unaffected.
  app_controls::setPTAppSourcePresent(PTAppSource::UserProfile, false);
  EXPECT_EQ(VLMyPresenceInfo(0, 0).accessibilityString(), "Velt, , Offline, Basic account");
}

class Rows : public NSTableViewDataSource {
 public:
  explicit Rows(std::int64_t n) : count(n) {}
  std::int64_t numberOfRowsInTableView(NSTableView&) override { return count; }
  std::int64_t count;
};

// Sits behind the scroll view in the responder chain, so its deltas are exactly the wheel events
// the scroll view passed on.
class WheelRecorder : public NSResponder {
 public:
  void scrollWheel(const NSEvent& event) override { deltas.push_back(event.scrollingDeltaY); }
  std::vector<double> deltas;
};

NSEvent wheel(double deltaY) {
  NSEvent event;
  event.type = NSEvent::Type::ScrollWheel;
  event.scrollingDeltaY = deltaY;
  return event;
}

// A table of 24-point rows, sized to show them all, in a table scroll view.
struct TableFixture {
  // The default height of 168 is seven rows of 24. In the initializer the inner "rows" is the
  // parameter; in the body the member needs "this->", since the parameter hides it.
  explicit TableFixture(std::int64_t rows, double visibleHeight = 168) : rows(std::make_shared<Rows>(rows)) {
    table = std::make_shared<NSTableView>(NSMakeRect(0, 0, 300, 0));
    table->setDataSource(this->rows);
    // Rows must be loaded before fittingSize is asked for: 20 rows then give a table 480 points
    // high.
    table->reloadData();
    table->setFrameSize(table->fittingSize());
    scroll = std::make_shared<VLTableScrollView>(NSMakeRect(0, 0, 300, visibleHeight));
    scroll->setTableView(table);
    scroll->setDocumentView(table);
    // The page already exists here although it is declared last, because default member
    // initializers run before the constructor body.
    scroll->setNextResponder(page);
  }
  double scrollY() { return scroll->documentVisibleRect().minY(); }

  std::shared_ptr<Rows> rows;
  std::shared_ptr<NSTableView> table;
  std::shared_ptr<VLTableScrollView> scroll;
  std::shared_ptr<WheelRecorder> page = std::make_shared<WheelRecorder>();
};

}  // namespace

TEST(TableScrollViewTest, GrowsWithItsRowsUpToMaxLines) {
  TaskEnvironment env;
  // The height is the smaller of rows and maxLines, times 24: 8 rows with a maximum of 3 give 72.
  // No rows give 0, and a maximum of 0 still leaves one row, 24.
  struct Case {
    std::int64_t rows;
    std::uint64_t maxLines;
    double height;
  } cases[] = {{3, 7, 72}, {7, 7, 168}, {8, 7, 168}, {20, 7, 168}, {8, 3, 72}, {0, 7, 0}, {2, 0, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, max " << c.maxLines);
    TableFixture f(c.rows);
    // Cases with 7 leave the setter alone, so they also cover the default limit.
    if (c.maxLines != 7) f.scroll->setMaxLines(c.maxLines);
    EXPECT_EQ(f.scroll->intrinsicContentSize(), (NSSize{300, c.height}));
  }
  EXPECT_EQ(VLTableScrollView().maxLines(), 7u);
  EXPECT_EQ(VLTableScrollView().intrinsicContentSize(), (NSSize{0, 0}));
}

TEST(TableScrollViewTest, WheelPastAnEndGoesToThePage) {
  TaskEnvironment env;
  TableFixture f(20);  // 480 points of rows, 168 visible

  f.scroll->scrollWheel(wheel(3));  // towards the top, already there
  EXPECT_EQ(f.page->deltas, std::vector<double>{3});
  EXPECT_EQ(f.scrollY(), 0);

  // A negative delta raises the offset, so -10 moves it from 0 to 10 and the following 4 brings it
  // back to 6. The page's count stays at 1 because the table consumed both.
  f.scroll->scrollWheel(wheel(-10));  // towards the bottom: the table scrolls
  EXPECT_EQ(f.scrollY(), 10);
  f.scroll->scrollWheel(wheel(4));
  EXPECT_EQ(f.scrollY(), 6);
  EXPECT_EQ(f.page->deltas.size(), 1u);

  // 480 - 168 = 312 is the largest offset; one more step down has nowhere to go and reaches the
  // page.
  f.scroll->scrollToPoint({0, 480 - 168});
  f.scroll->scrollWheel(wheel(-5));  // at the bottom
  EXPECT_EQ(f.page->deltas, (std::vector<double>{3, -5}));
  EXPECT_EQ(f.scrollY(), 312);

  // A table shorter than the view passes both directions on.
  TableFixture small(2);
  // Two rows take 48 of 168 points, so the view is at its top and its bottom at once.
  small.scroll->scrollWheel(wheel(1));
  small.scroll->scrollWheel(wheel(-1));
  EXPECT_EQ(small.page->deltas, (std::vector<double>{1, -1}));
}

namespace {
// Three buttons in a window with the middle one on; each action logs its button's index, so a test
// can tell a click from a mere state change.
struct RadioRow {
  RadioRow() {
    window->setContentView(std::make_shared<NSView>(NSMakeRect(0, 0, 300, 40)));
    for (int i = 0; i < 3; ++i) {
      auto button = std::make_shared<NSButton>();
      // The action captures this object's address, so a RadioRow must not be copied or moved while
      // its buttons are in use.
      button->setAction([this, i](NSControl&) { clicks.push_back(i); });
      window->contentView()->addSubview(button);
      buttons.push_back(button);
    }
    // Setting the state directly runs no action, so clicks starts empty.
    buttons[1]->setState(NSControlStateValueOn);
  }
  std::vector<long> states() const {
    std::vector<long> out;
    for (auto& b : buttons) out.push_back(b->state());
    return out;
  }
  std::shared_ptr<NSWindow> window = std::make_shared<NSWindow>(NSMakeRect(0, 0, 300, 40), NSWindowStyleMaskTitled);
  VQResponderButtons::Buttons buttons;
  std::vector<int> clicks;
  std::shared_ptr<NSObject> target = std::make_shared<NSObject>();
};
}  // namespace

TEST(ResponderButtonsTest, ArrowsMoveTheOnStateAndClickTheNewButton) {
  RadioRow row;
  VQResponderButtons::clickLeftOrRightKeyCode(row.buttons, 124, row.target);
  EXPECT_EQ(row.states(), (std::vector<long>{0, 0, 1}));
  EXPECT_EQ(row.clicks, std::vector<int>{2});

  // The move stops at the edge instead of wrapping, and the button already on is not clicked
  // again.
  VQResponderButtons::clickLeftOrRightKeyCode(row.buttons, 124, row.target);  // at the right edge
  EXPECT_EQ(row.states(), (std::vector<long>{0, 0, 1}));
  EXPECT_EQ(row.clicks.size(), 1u);

  // From index 2, three presses go to 1, then 0, then stay, which adds only two clicks.
  VQResponderButtons::clickLeftOrRightKeyCode(row.buttons, 123, row.target);
  VQResponderButtons::clickLeftOrRightKeyCode(row.buttons, 123, row.target);
  VQResponderButtons::clickLeftOrRightKeyCode(row.buttons, 123, row.target);  // at the left edge
  EXPECT_EQ(row.states(), (std::vector<long>{1, 0, 0}));
  EXPECT_EQ(row.clicks, (std::vector<int>{2, 1, 0}));

  VQResponderButtons::clickLeftOrRightKeyCode(row.buttons, 125, row.target);  // not an arrow it handles
  // With no button on there is no position to move from, so even a handled key changes nothing.
  row.buttons[0]->setState(NSControlStateValueOff);
  VQResponderButtons::clickLeftOrRightKeyCode(row.buttons, 124, row.target);  // nothing on
  EXPECT_EQ(row.states(), (std::vector<long>{0, 0, 0}));
  EXPECT_EQ(row.clicks.size(), 3u);
}

TEST(ResponderButtonsTest, KeyDownActsOnlyWhileAButtonHasTheFocus) {
  RadioRow row;
  // Unlike clickLeftOrRightKeyCode, which the test above calls without any focus, this entry point
  // first requires one of the buttons to be first responder.
  VQResponderButtons::clickKeyDonw(row.buttons, 123, row.target);
  EXPECT_FALSE(VQResponderButtons::isFirstResponder(row.buttons));
  EXPECT_EQ(row.states(), (std::vector<long>{0, 1, 0}));
  EXPECT_TRUE(row.clicks.empty());

  // Focus goes to button 2 while button 1 is on. The later left key ends at 0, which shows that
  // the move counts from the button that is on, not from the focused one.
  ASSERT_TRUE(row.window->makeFirstResponder(row.buttons[2]));
  EXPECT_TRUE(VQResponderButtons::isFirstResponder(row.buttons));
  VQResponderButtons::clickKeyDonw(row.buttons, 49, row.target);
  EXPECT_TRUE(row.clicks.empty());
  VQResponderButtons::clickKeyDonw(row.buttons, 123, row.target);
  EXPECT_EQ(row.states(), (std::vector<long>{1, 0, 0}));
  EXPECT_EQ(row.clicks, std::vector<int>{0});
}

TEST(SettingRouterAnchorTest, OnlyANonEmptyTextReplacesTheAnchor) {
  auto view = std::make_shared<NSView>();
  EXPECT_EQ(vl_getSettingRouterAnchor(*view), std::nullopt);
  vl_setSettingRouterAnchor(*view, std::string());
  EXPECT_EQ(vl_getSettingRouterAnchor(*view), std::nullopt);

  vl_setSettingRouterAnchor(*view, std::string("audio.mic"));
  // Neither an empty text nor nullopt clears a stored anchor; both leave "audio.mic" in place.
  vl_setSettingRouterAnchor(*view, std::string());
  vl_setSettingRouterAnchor(*view, std::nullopt);
  EXPECT_EQ(vl_getSettingRouterAnchor(*view), "audio.mic");
  vl_setSettingRouterAnchor(*view, std::string("audio.speaker"));
  EXPECT_EQ(vl_getSettingRouterAnchor(*view), "audio.speaker");
  // The anchor belongs to one view, so a new view has none even after another was given one.
  EXPECT_EQ(vl_getSettingRouterAnchor(NSView()), std::nullopt);
}
