#include <gtest/gtest.h>

#include "App/EventTrackerControls.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "ProfileMenuTestSupport.h"
#include "Setting/Profile/Menu/VLProfileMenuTrackHelper.h"
#include "Setting/Profile/Menu/VLProfileMenuUserInfoView.h"
#include "Setting/Profile/Menu/VLStatusMessageField.h"
#include "Starling/VLButton.h"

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
    EXPECT_EQ(c->imgUser()->frame(), (NSRect{{105.5, 16}, {40, 40}}));
    auto name = c->txtUserInfoName()->frame(), email = c->txtUserEmail()->frame();
    EXPECT_EQ(name, (NSRect{{(251 - nameWidth) / 2, 64}, {nameWidth, kLine}}));
    EXPECT_EQ(c->txtUserPronoun()->isHidden(), !pronoun);
    double emailTop = pronoun ? 64 + kLine + 2 + kLine + 2 : 64 + kLine + 4;
    EXPECT_EQ(email, (NSRect{{26, emailTop}, {199, kLine}}));
    EXPECT_EQ(c->imgTailMark()->frame(), (NSRect{{229, emailTop + kLine / 2 - 8}, {16, 16}}));
    EXPECT_EQ(c->viewUserInfo()->frame().height(), emailTop + kLine + 16);
    // The click area covers the e-mail and the arrow.
    EXPECT_EQ(c->emailClickButton()->frame(), (NSRect{{26, emailTop}, {219, kLine}}));
  }

  // In a menu row: the row's height follows only beyond half a point.
  auto row = std::make_shared<NSView>(NSRect{{0, 0}, {251, 100}});
  row->addSubview(c->viewUserInfo());
  double wanted = 64 + kLine + 4 + kLine + 16;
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
  header->setOnExpandSubmenu([&] { heard.push_back("expand"); });
  header->setOnCollapseSubmenu([&] { heard.push_back("collapse"); });
  struct Case {
    std::uint16_t key;
    const char* heard;
    int previous, next;
  };
  for (auto k : {Case{124, "expand", 0, 0}, Case{49, "expand", 0, 0}, Case{36, "expand", 0, 0},
                 Case{123, "collapse", 0, 0}, Case{126, nullptr, 1, 0}, Case{125, nullptr, 1, 1},
                 Case{0, nullptr, 1, 1}}) {
    heard.clear();
    header->keyDown(NSEvent::keyDown(k.key));
    EXPECT_EQ(heard, k.heard ? std::vector<std::string>{k.heard} : std::vector<std::string>{}) << k.key;
    EXPECT_EQ(menu->selectPreviousCount(), k.previous) << k.key;
    EXPECT_EQ(menu->selectNextCount(), k.next) << k.key;
  }
  header->setOnCollapseSubmenu(nullptr);
  header->keyDown(NSEvent::keyDown(123));  // nothing to collapse
  EXPECT_TRUE(menu->shown());
  header->keyDown(NSEvent::keyDown(53));
  EXPECT_FALSE(menu->shown());
}

TEST_F(ProfileMenuTest, StatusFieldRunsItsBlockOnlyFromAnEnabledRow) {
  controller()->setIsStatusMessageEditable(true);
  open();
  auto field = controller()->statusMessageField();
  auto menu = controller()->profileMenu();
  auto row = menu->items()[1];
  ASSERT_EQ(row->view()->subviews()[0]->subviews()[0], field);

  for (std::uint16_t key : {49, 36}) field->keyDown(NSEvent::keyDown(key));
  field->keyDown(NSEvent::keyDown(125));
  EXPECT_EQ(menu->selectNextCount(), 1);
  row->setEnable(false);
  field->mouseDown(NSEvent::keyDown(0));
  row->setEnable(true);
  field->mouseDown(NSEvent::keyDown(0));
  EXPECT_EQ(host_.calls, (std::vector<std::string>(3, "note view")));

  EXPECT_EQ(field->accessibilityValue(), "LN_Set_Status_Message_460683");
  field->setStringValue("Out until 3");
  EXPECT_EQ(field->accessibilityValue(), "Personal note, Out until 3");
}

TEST_F(ProfileMenuTest, TrackerRecordsOfThePlansRowAndTheAIProduct) {
  VLProfileMenuTrackHelper::trackPlansAndBillingProfileMenuItemShowAndClick(true);
  VLProfileMenuTrackHelper::trackPlansAndBillingProfileMenuItemShowAndClick(false);
  auto general = app_controls::trackedGeneralEvents();
  ASSERT_EQ(general.size(), 2u);
  EXPECT_EQ(general[0].values, (std::array<std::int32_t, 9>{6, 17, 1, 318, 26, 1, 1, 1, 1}));
  EXPECT_EQ(general[1].values, (std::array<std::int32_t, 9>{6, 17, 2, 319, 26, 1, 1, 1, 1}));

  VLProfileMenuTrackHelper::trackAIKProductType(4, 11, 7, 555, 2, 9, "Title", "");
  auto ai = app_controls::trackedAIEvents();
  ASSERT_EQ(ai.size(), 1u);
  // The location has no field; 96 is fixed.
  EXPECT_EQ(ai[0].values, (std::array<std::int32_t, 7>{11, 0, 4, 96, 2, 9, 7}));
  EXPECT_EQ(ai[0].texts[3].str(), "Title");
  EXPECT_EQ(ai[0].texts[4].str(), "");
}
