/*
 * Tests the views inside the profile menu: the header with name, pronoun and e-mail, the status
 * row and its field, the upgrade row, the icon buttons and the tracker records. Layout checks
 * compute the expected frames from measured text sizes, so they do not depend on one font. The
 * focus and key tests need an open menu, because selection and the keyboard pass through the
 * window that holds the rows. An edit in the status field travels from the field's end-of-editing
 * action through the controller to the host.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "App/EventTrackerControls.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSCursor.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "ProfileMenuTestSupport.h"
#include "Setting/Profile/Menu/VLProfileMenuPersonalNoteView.h"
#include "Setting/Profile/Menu/VLProfileMenuTrackHelper.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Setting/Profile/Menu/VLUpgradeView.h"
#include "Starling/Controls.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLButton.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTypography.h"

// Lays the header out with and without a pronoun, then inside a row, to check the stacking of the
// texts and the resulting height.
TEST_F(ProfileMenuTest, HeaderCentresItsTextsAndGrowsWithTheEmail) {
  auto c = controller();
  c->txtUserInfoName()->setStringValue("Ada Lovelace");
  c->txtUserEmail()->setStringValue(std::string(40, 'e') + "@x");  // wider than 199
  // The stand-in's text metric gives each label its size.
  const double kLine = c->txtUserInfoName()->intrinsicContentSize().height;
  const double nameWidth = c->txtUserInfoName()->intrinsicContentSize().width;
  ASSERT_LT(nameWidth, 199);
  for (bool pronoun : {true, false}) {
    c->txtUserPronoun()->setStringValue(pronoun ? "she/her" : "");
    c->layoutViewUserInfo();
    // The header is 251 wide, so a 40-wide picture starts at (251 - 40) / 2 = 105.5. It ends at
    // 56, and the name follows 8 below it, at 64.
    EXPECT_EQ(c->imgUser()->frame(), (NSRect{{105.5, 16}, {40, 40}}));
    auto name = c->txtUserInfoName()->frame(), email = c->txtUserEmail()->frame();
    EXPECT_EQ(name, (NSRect{{(251 - nameWidth) / 2, 64}, {nameWidth, kLine}}));
    EXPECT_EQ(c->txtUserPronoun()->isHidden(), !pronoun);
    // A pronoun adds a line with gaps of 2 around it; without one there is a single gap of 4. For
    // a line height of 16 the e-mail starts at 100 with a pronoun and at 84 without.
    double emailTop = pronoun ? 64 + kLine + 2 + kLine + 2 : 64 + kLine + 4;
    // The long e-mail is held to 199, which centres at (251 - 199) / 2 = 26. It ends at 225, the
    // arrow starts 4 further on at 229 and ends at 245, hence the click area's width of 219.
    EXPECT_EQ(email, (NSRect{{26, emailTop}, {199, kLine}}));
    EXPECT_EQ(c->imgTailMark()->frame(), (NSRect{{229, emailTop + kLine / 2 - 8}, {16, 16}}));
    EXPECT_EQ(c->viewUserInfo()->frame().height(), emailTop + kLine + 16);
    // The click area covers the e-mail and the arrow.
    EXPECT_EQ(c->emailClickButton()->frame(), (NSRect{{26, emailTop}, {219, kLine}}));
  }

  // In a menu row: the row's height follows only beyond half a point.
  auto row = std::make_shared<NSView>(NSRect{{0, 0}, {251, 100}});
  row->addSubview(c->viewUserInfo());
  // The loop above ended without a pronoun, so this is the shorter form: one gap of 4 and 16 below
  // the e-mail.
  double wanted = 64 + kLine + 4 + kLine + 16;
  // The comparison is strict: rows 0.4 too high or exactly 0.5 too low keep their height, and 0.6
  // too high is set to the wanted height. In all three cases the header fills its row.
  for (double start : {wanted + 0.4, wanted - 0.5, wanted + 0.6}) {
    row->setFrameSize({251, start});
    c->layoutViewUserInfo();
    double expected = std::fabs(start - wanted) > 0.5 ? wanted : start;
    EXPECT_EQ(row->frame().height(), expected) << start;
    EXPECT_EQ(c->viewUserInfo()->frame(), row->bounds());
  }
}

TEST_F(ProfileMenuTest, HeaderKeysExpandCollapseMoveAndClose) {
  open();
  auto c = controller();
  auto menu = c->profileMenu();
  auto header = c->viewUserInfo();
  std::vector<std::string> heard;
  // The test's own blocks replace the ones set by the controller, so the keys are recorded here
  // and do not open the account menu.
  header->setOnExpandSubmenu([&] { heard.push_back("expand"); });
  header->setOnCollapseSubmenu([&] { heard.push_back("collapse"); });
  struct Case {
    std::uint16_t key;
    const char* heard;
    int previous, next;
  };
  // The two counts are running totals over the loop, not amounts per key: key 126 raises the first
  // to 1, key 125 raises the second to 1, and key 0 leaves both as they were.
  for (auto k :
       {Case{124, "expand", 0, 0}, Case{49, "expand", 0, 0}, Case{36, "expand", 0, 0}, Case{123, "collapse", 0, 0},
        Case{126, nullptr, 1, 0}, Case{125, nullptr, 1, 1}, Case{0, nullptr, 1, 1}}) {
    heard.clear();
    header->keyDown(NSEvent::keyDown(k.key));
    EXPECT_EQ(heard, k.heard ? std::vector<std::string>{k.heard} : std::vector<std::string>{}) << k.key;
    EXPECT_EQ(menu->selectPreviousCount(), k.previous) << k.key;
    EXPECT_EQ(menu->selectNextCount(), k.next) << k.key;
  }
  // With the collapse block removed, the key must do nothing, neither fail nor close the menu. Key
  // 53 then does close it.
  header->setOnCollapseSubmenu(nullptr);
  header->keyDown(NSEvent::keyDown(123));  // nothing to collapse
  EXPECT_TRUE(menu->shown());
  header->keyDown(NSEvent::keyDown(53));
  EXPECT_FALSE(menu->shown());
}

TEST_F(ProfileMenuTest, SelectingTheHeaderTakesTheKeyboardAndRecoloursItsTexts) {
  open();
  auto c = controller();
  auto menu = c->profileMenu();
  auto header = c->viewUserInfo();
  auto window = menu->rootWindow();
  ASSERT_EQ(header->window(), window);  // in a row of the menu's window
  EXPECT_EQ(c->txtUserInfoName()->textColor(), StarlingColor::vlDark());
  ASSERT_TRUE(c->imgTailMark()->image());
  // The arrow image is removed and the e-mail given a wrong colour on purpose, so the checks below
  // pass only if the selection change sets both again.
  c->imgTailMark()->setImage(nullptr);
  c->txtUserEmail()->setTextColor(StarlingColor::vlDark());

  // Unselecting leaves the keyboard where it is; either way the texts get
  // the row's colours, the name its primary one.
  struct Case {
    bool selected, headerHasKeyboard;
  };
  // The order matters: the last case unselects a header that has the keyboard and expects it to
  // keep it, which needs the selecting case just before.
  for (auto k : {Case{false, false}, Case{true, true}, Case{false, true}}) {
    menu->selectItemForTesting(menu->items()[0], k.selected);
    EXPECT_EQ(header->selected(), k.selected);
    EXPECT_EQ(window->firstResponder() == header, k.headerHasKeyboard) << k.selected;
    EXPECT_EQ(header->vlBackgroundColor(), StarlingColor::vlBackgroundColor());
    EXPECT_EQ(c->txtUserInfoName()->textColor(), StarlingColor::vlPriTextColor());
    EXPECT_EQ(c->txtUserPronoun()->textColor(), StarlingColor::vlTertiaryTextColor());
    EXPECT_EQ(c->txtUserEmail()->textColor(), StarlingColor::vlBlue());
    ASSERT_TRUE(c->imgTailMark()->image());
    EXPECT_EQ(c->imgTailMark()->image()->name(), "NewUI_Chats_Reply_Arrow_Down@2x");
  }
}

// Checks the upgrade row from top to bottom, each piece placed 6 below the one before it, with 10
// above the button and 10 below the last text.
TEST_F(ProfileMenuTest, UpgradeRowStacksItsButtonAndTextsAndHandsTheKeyboardToItsButton) {
  // A text wider than the row's 210 is held to it.
  starling_controls::loadStringTable({{"LN_GetMoreFromVelt_478007", std::string(40, 'g')}});
  app_controls::ptAppFacts().canUpgrade = 1;
  open();
  auto row = controller()->viewUpgrade();
  auto menu = controller()->profileMenu();
  ASSERT_EQ(menu->items().back()->view(), row);
  auto button = row->button();
  ASSERT_TRUE(button);
  // The subviews are in drawing order: the button at index 0, then the two texts. The casts below
  // yield null for other view types, so the assertion after them guards the later dereferences.
  ASSERT_EQ(row->subviews().size(), 3u);
  auto first = std::dynamic_pointer_cast<NSTextField>(row->subviews()[1]);
  auto second = std::dynamic_pointer_cast<NSTextField>(row->subviews()[2]);
  ASSERT_TRUE(first && second);

  EXPECT_EQ(button->frame().origin, (NSPoint{16, 10}));
  EXPECT_EQ(button->title(), "LN_Upgrade_Now_41323");
  EXPECT_EQ(row->accessibilityLabel(), "LN_Upgrade_Now_41323");
  EXPECT_EQ(row->accessibilityRoleDescription(), "Menu item");
  EXPECT_EQ(row->vlBackgroundColor(), VLHexColor(0xF2F8FF, 0x001F45));
  // The first text was measured in the font it had before its style.
  auto measured = NSAttributedString(first->stringValue(), NSFont()).size();
  EXPECT_EQ(first->frame(), (NSRect{{16, button->frame().maxY() + 6}, measured}));
  EXPECT_EQ(first->font(), fontWithTypograph(8, false));
  EXPECT_EQ(second->frame().origin, (NSPoint{16, first->frame().maxY() + 6}));
  // The 40 letters loaded at the start are too wide for the row, so this text shows the limit of
  // 210, while the first one above keeps its measured size.
  EXPECT_EQ(second->frame().width(), 210);
  EXPECT_EQ(second->font(), NSFont::boldSystemFontOfSize(12));
  EXPECT_EQ(row->frame().height(), second->frame().maxY() + 10);

  auto window = menu->rootWindow();
  // Unselecting comes first to show that it does not take the keyboard; selecting then passes it
  // to the button and not to the row.
  menu->selectItemForTesting(menu->items().back(), false);
  EXPECT_EQ(window->firstResponder(), nullptr);
  menu->selectItemForTesting(menu->items().back(), true);
  EXPECT_EQ(window->firstResponder(), button);
}

TEST_F(ProfileMenuTest, SelectingTheStatusRowFocusesTheFieldUnlessVoiceOverRuns) {
  open();
  auto menu = controller()->profileMenu();
  auto field = controller()->statusMessageField();
  auto row = controller()->statusMessageView();
  auto window = menu->rootWindow();
  ASSERT_EQ(field->window(), window);
  EXPECT_EQ(row->txtInput(), field);
  EXPECT_EQ(field->containerView(), row);
  EXPECT_TRUE(row->isAccessibilityElement());
  EXPECT_EQ(row->accessibilityRoleDescription(), "Menu item");
  EXPECT_EQ(row->accessibilityLabel(), "LN_Status_Message_460683");
  struct Case {
    bool voiceOver, selected, focused;
  };
  // With VoiceOver running the row is marked as selected but the field is not focused. An
  // unselected row does not focus it either.
  for (auto k : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
    // Focus left over from the previous case would make the next check meaningless, so it is
    // cleared in each pass.
    window->makeFirstResponder(nullptr);
    NSApplication::shared().setVoiceOverRunningForTesting(k.voiceOver);
    menu->selectItemForTesting(menu->items()[2], k.selected);  // under the presence row
    EXPECT_EQ(row->selected(), k.selected);
    EXPECT_EQ(vlIsFirstResponder(*field), k.focused) << k.voiceOver << k.selected;
  }
}

// Mouse events are sent to the window and not to the field, so the test covers the decision
// whether a press belongs to the field at all.
TEST_F(ProfileMenuTest, APressOnTheStatusFieldFocusesItAndClosingTheMenuCommitsTheEdit) {
  open();
  auto menu = controller()->profileMenu();
  auto field = controller()->statusMessageField();
  auto window = menu->rootWindow();
  // Converting to a null view gives window coordinates, which is what a mouse event carries. The
  // second point lies 10 left of the field's edge, at the same height.
  NSPoint inside = field->convertPointToView({5, 5}, nullptr);
  NSPoint besideField = field->convertPointToView({-10, 5}, nullptr);
  using T = NSEvent::Type;
  struct Case {
    T type;
    NSPoint at;
    bool focused;
  };
  // The button and the place both count: a right press inside and a left press beside the field
  // leave it alone. A left release inside leaves it focused as well, even though focus was cleared
  // just before.
  for (auto k : {Case{T::RightMouseDown, inside, false}, Case{T::LeftMouseDown, besideField, false},
                 Case{T::LeftMouseDown, inside, true}, Case{T::LeftMouseUp, inside, true}}) {
    window->makeFirstResponder(nullptr);
    window->sendEvent(NSEvent::mouse(k.type, k.at));
    EXPECT_EQ(vlIsFirstResponder(*field), k.focused) << static_cast<int>(k.type);
    EXPECT_EQ(field->currentEditor() != nullptr, k.focused);
  }
  // The window must not hold on to an event once sendEvent has returned.
  EXPECT_FALSE(window->currentEvent());

  // The field sends its action when editing ends, as it does when the menu closes.
  field->typeTextForTesting("Back soon");
  // The last pass left the field focused, so closing the menu ends a live edit. That sends the
  // field's action, which carries the text to the host and reports the usage event.
  controller()->close();
  EXPECT_FALSE(field->currentEditor());
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"signature Back soon"}));
  EXPECT_EQ(events().back(), (std::vector<int>{726, 332, 19}));
}

// Reads the field's look straight from the controller, without opening a menu. Sending the action
// on end of editing is part of this setup; without it a typed message would be lost when the menu
// closes.
TEST_F(ProfileMenuTest, StatusFieldLooksAsTheMenuWantsAndShowsAHandOverIt) {
  auto field = controller()->statusMessageField();
  EXPECT_FALSE(field->isEditable());
  EXPECT_FALSE(field->isBordered() || field->isBezeled() || field->drawsBackground());
  EXPECT_EQ(field->margins(), NSEdgeInsets{});
  EXPECT_EQ(field->focusRingType(), NSFocusRingTypeExterior);
  EXPECT_TRUE(field->cell().usesSingleLineMode);
  EXPECT_TRUE(field->cell().sendsActionOnEndEditing);
  EXPECT_EQ(field->lineBreakMode(), NSLineBreakByTruncatingTail);
  ASSERT_TRUE(field->placeholderAttributedString());
  // The assertion above must hold before these lines, since they dereference the placeholder.
  EXPECT_EQ(field->placeholderAttributedString()->color(), StarlingColor::vlPriTextColor());
  EXPECT_EQ(field->placeholderAttributedString()->font(), fontWithTypograph(6, false));

  field->mouseEntered(NSEvent::mouse(NSEvent::Type::MouseEntered, {}));
  EXPECT_EQ(NSCursor::currentCursor(), NSCursor::pointingHandCursor());
  field->mouseExited(NSEvent::mouse(NSEvent::Type::MouseExited, {}));
  EXPECT_EQ(NSCursor::currentCursor(), NSCursor::arrowCursor());
}

// One base name yields three images, by adding "_hover" and "_press" to it.
TEST_F(ProfileMenuTest, IconButtonTakesItsThreeImagesAndBackgrounds) {
  // The process id keeps test runs going on at the same time from writing to or deleting each
  // other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("profile-menu-icons-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "images");
  for (const char* name : {"bell", "bell_hover", "bell_press"})
    std::ofstream(dir / "images" / (std::string(name) + ".svg")) << "<svg width=\"20\" height=\"16\"/>";
  // The directory has to be set before the button is created, because the images are looked up at
  // that point.
  starling_controls::setResourceDirectory(dir);
  int clicks = 0;
  auto button =
      controller()->createButtonWithImageName("bell", [&](VLProfileMenuController&, const NSControl&) { ++clicks; });
  // The files are gone before the checks below, so the button must already have read its images,
  // including the 20 by 16 size.
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(button->image() && button->hoverImage() && button->pressImage());
  EXPECT_EQ(button->image()->name(), "bell");
  EXPECT_EQ(button->hoverImage()->name(), "bell_hover");
  EXPECT_EQ(button->pressImage()->name(), "bell_press");
  EXPECT_EQ(button->image()->size(), (NSSize{20, 16}));
  EXPECT_EQ(button->imageScaling(), NSImageScaleNone);
  EXPECT_EQ(button->buttonStyle(), 1);
  EXPECT_EQ(button->title(), "");
  EXPECT_EQ(button->hoverBackgroundColor(), VLHexColorWithAlpha(0x525280, 0xFFFFFF, 0.09, 0.09));
  EXPECT_EQ(button->pressBackgroundColor(), VLHexColorWithAlpha(0xE7F1FD, 0xFFFFFF, 1.0, 0.18));
  button->performClick();
  EXPECT_EQ(clicks, 1);
}

// The status field acts through its block for a click and for keys 49 and 36, while key 125 moves
// the menu's selection on. The host-edits flag is set first, so that a run of the block shows up
// as "note view".
TEST_F(ProfileMenuTest, StatusFieldRunsItsBlockOnlyFromAnEnabledRow) {
  controller()->setIsStatusMessageEditable(true);
  open();
  auto field = controller()->statusMessageField();
  auto menu = controller()->profileMenu();
  auto row = menu->items()[2];  // under the presence row
  // The field sits two levels below the row's view. The assertion makes sure that the row disabled
  // further down is the one that holds this field.
  ASSERT_EQ(row->view()->subviews()[0]->subviews()[0], field);

  for (std::uint16_t key : {49, 36}) field->keyDown(NSEvent::keyDown(key));
  field->keyDown(NSEvent::keyDown(125));
  EXPECT_EQ(menu->selectNextCount(), 1);
  row->setEnable(false);
  field->mouseDown(NSEvent::keyDown(0));
  row->setEnable(true);
  field->mouseDown(NSEvent::keyDown(0));
  // Three entries: one for each of the two keys and one for the click after the row is enabled
  // again. The click on the disabled row adds none.
  EXPECT_EQ(host_.calls, (std::vector<std::string>(3, "note view")));

  // An empty field is read out with its prompt, a filled one as "Personal note, " followed by its
  // text.
  EXPECT_EQ(field->accessibilityValue(), "LN_Set_Status_Message_460683");
  field->setStringValue("Out until 3");
  EXPECT_EQ(field->accessibilityValue(), "Personal note, Out until 3");
}

// Pins the field order of the tracker records, where a swapped pair of numbers would otherwise go
// unnoticed.
TEST_F(ProfileMenuTest, TrackerRecordsOfThePlansRowAndTheAIProduct) {
  VLProfileMenuTrackHelper::trackPlansAndBillingProfileMenuItemShowAndClick(true);
  VLProfileMenuTrackHelper::trackPlansAndBillingProfileMenuItemShowAndClick(false);
  auto general = app_controls::trackedGeneralEvents();
  ASSERT_EQ(general.size(), 2u);
  // The show and click records differ in two places: index 2 is 1 or 2, and index 3 is 318 or 319.
  // The rest is the same for both.
  EXPECT_EQ(general[0].values, (std::array<std::int32_t, 9>{6, 17, 1, 318, 26, 1, 1, 1, 1}));
  EXPECT_EQ(general[1].values, (std::array<std::int32_t, 9>{6, 17, 2, 319, 26, 1, 1, 1, 1}));

  VLProfileMenuTrackHelper::trackAIKProductType(4, 11, 7, 555, 2, 9, "Title", "");
  // The arguments all differ, so each can be followed to its place: 11 comes first, 4 is at index
  // 2, 2 and 9 are at 4 and 5, and 7 is last. 555 does not appear in the record.
  auto ai = app_controls::trackedAIEvents();
  ASSERT_EQ(ai.size(), 1u);
  // The location has no field; 96 is fixed.
  EXPECT_EQ(ai[0].values, (std::array<std::int32_t, 7>{11, 0, 4, 96, 2, 9, 7}));
  EXPECT_EQ(ai[0].texts[3].str(), "Title");
  EXPECT_EQ(ai[0].texts[4].str(), "");
}
