/*
 * Drives the meeting's appearance tile, with its rows, sliders and low-light pop-up, against a
 * meeting whose settings, locks and answers the tests control. A test sets those first and then
 * calls appear(), which makes the tile read them and lays it out; a later change shows only after
 * another appear() or an action on the tile itself. Toggles, slider moves and pop-up choices are
 * then made through testing hooks, and their effect is read from the meeting's settings, the
 * tracker's events, the download panels or the frames. The plain row is also tested alone, in both
 * the meeting's and the main process's form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "AppKit/NSAppearance.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSCollectionViewFlowLayout.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSWindow.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLContentCollectionView.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/View/VLVirtualEffectsFrameTiles.h"
#include "support/DownloadDoubles.h"
#include "support/VeltModuleTest.h"

namespace {

// Virtual key codes, which is what NSEvent's keyCode carries, not characters.
constexpr std::uint16_t kSpace = 49, kLeftArrow = 123, kDownArrow = 125, kTab = 48;

// A window that records the keys handed to it.
class KeyWindow : public NSWindow {
 public:
  KeyWindow() : NSWindow({{0, 0}, {500, 500}}, NSWindowStyleMaskTitled) {}
  static std::shared_ptr<KeyWindow> make() {
    auto window = std::make_shared<KeyWindow>();
    window->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, {500, 500}}));
    return window;
  }
  // The key is recorded and goes no further.
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};

// A responder above a view, hearing what the view passes up.
class Above : public NSView {
 public:
  // Does not call the base, so a key that climbs the responder chain ends here. A key found in the
  // window's list was therefore sent to the window directly.
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};

using Tile = VLVECollectionViewAppearanceItem;

// Each test gets a fresh tile that already has a place in a collection view but has not read the
// meeting yet.
class AppearanceTileTest : public MeetingCopyTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MeetingCopyTest::SetUp());
    // The tile's height changes are seen as invalidations of this layout, so the collection needs
    // one before the tile is placed.
    collection->setCollectionViewLayout(std::make_shared<NSCollectionViewFlowLayout>());
    tile->setPlace(collection, {0, 0});
    tile->loadViewIfNeeded();
  }
  // The tile comes on screen: it reads the meeting, then is laid out.
  void appear() {
    // The order matters: the reading decides which views are hidden, and the layout then stacks
    // what is left.
    tile->viewWillAppear();
    tile->view()->setFrame({{0, 0}, {400, 400}});
    vl_layoutConstraints(tile->view());
  }
  static void set(const std::string& option, int value) { egret_controls::setVideoSetting(option, value); }
  static void answer(const std::string& query, std::int64_t value) { egret_controls::setAnswer(query, value); }
  // Makes pose correction available, with its model ready or not. It also turns the setting off,
  // so a test that wants it on must set it after this call.
  static void offerPose(bool ready) {
    answer("CanSupportPoseCorrection", 1);
    answer("IsPoseCorrectionEnabled", 1);
    set("PoseCorrection", 0);
    answer("GetStatusByName pose_correction", ready ? 1 : 0);
  }
  std::vector<nlohmann::json> interactions() {
    // Keeps the tracker's order, which lets a test check the sequence of reports. Events without a
    // method read as an empty one and are passed over instead of throwing.
    std::vector<nlohmann::json> out;
    for (const auto& e : app_controls::tracker()->events())
      if (e.value("method", "") == "trackSettingInteractionWithSource") out.push_back(e);
    return out;
  }
  // Tops grow downwards in this tile, so a larger value means further down the stack.
  double top(const std::shared_ptr<NSView>& v) const { return v->frame().minY(); }
  // The meeting's row and the main process's, built alike.
  static std::vector<std::shared_ptr<VLVEVideoSettingItem>> bothRows() {
    return {VLVEVideoSettingItem::make(), VLVEVideoSettingItem::make<VLSTVirtualEffectsVideoSettingItem>()};
  }

  // Declared before the tile, so it is destroyed after it.
  std::shared_ptr<VLContentCollectionView> collection =
      std::make_shared<VLContentCollectionView>(NSRect{{0, 0}, {400, 600}});
  std::shared_ptr<Tile> tile = std::make_shared<Tile>();
};

// The row: its title greys and its toggle and icon stop while disabled, but
// its help stays usable; accessibility sees the help only while it shows;
// the hidden help is still a key view.
TEST_F(AppearanceTileTest, RowGreysWhenDisabledAndListsItsChildren) {
  for (const auto& row : bothRows()) {
    SCOPED_TRACE(row->className());
    EXPECT_EQ(row->titleLabel()->textColor(), StarlingColor::colorWithTokenName("textStrongerNeutral"));
    EXPECT_EQ(row->vlBackgroundColor(), NSColor::withToken("vlBackgroundColor"));
    // From here on the row is disabled, and the checks separate what follows that state from what
    // does not.
    row->setEnabled(false);
    EXPECT_EQ(row->titleLabel()->textColor(), StarlingColor::colorWithTokenName("disable"));
    EXPECT_FALSE(row->toggleView()->isEnabled());
    EXPECT_FALSE(row->iconImageView()->isEnabled());
    EXPECT_TRUE(row->helpButton()->isEnabled());
    EXPECT_TRUE(row->badgeView()->isHidden());
    // The text is there even though the badge is hidden, so showing the badge needs no further
    // setup.
    EXPECT_EQ(row->badgeView()->text(), "NEW");

    // The lists hold shared pointers, so the comparisons are by identity and order: the very same
    // views, help before toggle.
    std::vector<std::shared_ptr<NSView>> toggleOnly = {row->toggleView()};
    std::vector<std::shared_ptr<NSView>> both = {row->helpButton(), row->toggleView()};
    EXPECT_EQ(row->accessibilityChildren(), toggleOnly);
    EXPECT_EQ(row->canBecomeKeySubViews(), both);
    // Only visibility changes here. The accessibility list grows from one view to two, while the
    // key views had both from the start.
    row->helpButton()->setHidden(false);
    EXPECT_EQ(row->accessibilityChildren(), both);
  }
}

// Space goes to the window; other keys go up the responder chain.
TEST_F(AppearanceTileTest, SpaceOnARowOrTheTileGoesToTheWindow) {
  auto window = KeyWindow::make();
  auto above = std::make_shared<Above>();
  // Above sits between the window and the row, so it catches what is passed up the chain.
  window->contentView()->addSubview(above);
  auto row = VLVEVideoSettingItem::make();
  above->addSubview(row);
  row->keyDown(NSEvent::keyDown(kSpace, 0));
  row->keyDown(NSEvent::keyDown(kTab, 0));
  EXPECT_EQ(window->keys, (std::vector<std::uint16_t>{kSpace}));
  EXPECT_EQ(above->keys, (std::vector<std::uint16_t>{kTab}));

  window->keys.clear();
  above->keys.clear();
  tile->viewWillAppear();
  above->addSubview(tile->view());
  // The tile hands over the two arrows as well as Space, in the order they came. Tab alone is left
  // to the chain.
  for (auto key : {kLeftArrow, kDownArrow, kSpace, kTab}) tile->keyDown(NSEvent::keyDown(key, 0));
  EXPECT_EQ(window->keys, (std::vector<std::uint16_t>{kLeftArrow, kDownArrow, kSpace}));
  EXPECT_EQ(above->keys, (std::vector<std::uint16_t>{kTab}));
}

// A long title is cut before the icon is, ending 4 points before the toggle.
TEST_F(AppearanceTileTest, RowLaysOutIconTitleHelpAndToggle) {
  for (const auto& row : bothRows()) {
    SCOPED_TRACE(row->className());
    row->iconImageView()->setImage(resourceSvgImage("setting_touch_up"));
    // 200 wide letters cannot fit a row of 300 points, so something has to give way.
    row->titleLabel()->setStringValue(std::string(200, 'W'));
    row->setFrame({{0, 0}, {300, 24}});
    vl_layoutConstraints(row);
    // 1000 is the required priority, so the layout may not squeeze the icon and the title has to
    // be cut.
    EXPECT_EQ(row->iconImageView()->contentCompressionResistancePriority(NSLayoutConstraintOrientationHorizontal),
              1000);
    EXPECT_DOUBLE_EQ(row->toggleView()->frame().maxX(), 300);
    EXPECT_DOUBLE_EQ(row->titleLabel()->frame().minX(), row->iconImageView()->frame().maxX() + 4);
    EXPECT_DOUBLE_EQ(row->iconImageView()->frame().width(), 16);
    EXPECT_DOUBLE_EQ(row->titleLabel()->frame().maxX(), row->toggleView()->frame().minX() - 4);

    // A short title: the hidden help keeps its place 4 after it.
    row->titleLabel()->setStringValue("Touch");
    // The new text changes the title's own width, so the frames are stale until the constraints
    // are solved again.
    vl_layoutConstraints(row);
    // Auto Layout still places hidden views, which is why a hidden button has a frame to check.
    // Showing it later moves nothing.
    EXPECT_DOUBLE_EQ(row->helpButton()->frame().minX(), row->titleLabel()->frame().maxX() + 4);
  }
}

// Rows, sliders and the pop-up as made: icons, texts, help, labels.
TEST_F(AppearanceTileTest, BuildsItsRowsSlidersAndPopUp) {
  tile->viewWillAppear();
  EXPECT_EQ(tile->view()->accessibilityIdentifier(), "VLVECollectionViewAppearanceItem");
  auto root = std::dynamic_pointer_cast<VLBaseView>(tile->view());
  ASSERT_TRUE(root);
  EXPECT_DOUBLE_EQ(root->borderWidth(), 1);
  EXPECT_DOUBLE_EQ(root->cornerRadius(), 10);
  struct Case {
    std::shared_ptr<VLVEVideoSettingItem> row;
    std::string icon, label;
    bool help;
  };
  // The label holds a text key and, for auto framing, a spoken ", new" after a comma. The badge of
  // that row is hidden all the same, so the two are separate.
  std::vector<Case> cases = {
      {tile->touchUpItem(), "setting_touch_up", "Touch up my appearance", false},
      {tile->lightAdaptionItem(), "setting_adjust_low_light", "LN_AdjustLowLight_167945", false},
      {tile->portraitLightingItem(), "setting_portrait_light", "LN_Setting_Portrait_Lighting_623945", true},
      {tile->autoFrameItem(), "setting_auto_framing", "LN_Setting_Auto_Framing_923864, new", true},
      {tile->poseCorrectionItem(), "setting_pose_correction", "LN_Setting_Pose_Correction_1299415", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icon);
    ASSERT_TRUE(c.row->iconImageView()->image());
    EXPECT_EQ(c.row->iconImageView()->image()->name(), c.icon);
    // Only the part before the comma is localized. Without a comma find() gives npos, and substr()
    // then takes the whole label.
    EXPECT_EQ(c.row->toggleView()->accessibilityLabel(), localizedString(c.label.substr(0, c.label.find(','))) +
                                                             (c.label.find(',') == std::string::npos ? "" : ", new"));
    EXPECT_EQ(c.row->helpButton()->isHidden(), !c.help);
    EXPECT_TRUE(c.row->badgeView()->isHidden());
  }
  const auto& popUp = tile->lightAdaptionPopUpButton();
  // Fatal, because the lines below index into the items.
  ASSERT_EQ(popUp->numberOfItems(), 2);
  EXPECT_EQ(popUp->itemAtIndex(0)->title(), localizedString("LN_Auto_114898"));
  EXPECT_EQ(popUp->itemAtIndex(0)->toolTip(), localizedString("LN_AutoAdjustVideoBrightness_167945"));
  EXPECT_EQ(popUp->itemAtIndex(1)->title(), localizedString("Manual"));
  EXPECT_EQ(popUp->arrowPosition(), 2);
  EXPECT_EQ(popUp->bezelStyle(), NSBezelStyle::TexturedSquare);
  EXPECT_EQ(popUp->cell().titleColor, StarlingColor::vlPriTextColor());
  for (const auto& slider : {tile->touchUpSlider(), tile->lightAdaptionSlider(), tile->poseCorrectionSlider()}) {
    // Also fatal, to keep the two lookups below within the list.
    ASSERT_EQ(slider->decorations().size(), 2u);
    EXPECT_EQ(slider->decorations()[0].text, localizedString("LN_SettingsLow_167323"));
    EXPECT_EQ(slider->decorations()[1].text, localizedString("LN_SettingsHigh_167323"));
  }
}

// For each visibility case the rows stack to the manager's height.
TEST_F(AppearanceTileTest, StackedRowsMatchTheManagersHeight) {
  struct Case {
    const char* name;
    int touchUp, lowLight, automatic;
    bool portrait, pose, poseOn, avatar;
    double height;
  };
  // The heights add up from a base of 136. Touch up adds 40 for its slider, low light 42 for its
  // pop-up and 40 more for its slider in manual mode, portrait lighting 40, and pose correction 40
  // for its row and 40 for its slider. With everything shown that is 136 + 40 + 82 + 40 + 80 =
  // 378. An avatar takes away the pose slider but not its row, hence 176.
  const Case cases[] = {
      {"low light off", 0, 0, 0, false, false, false, false, 136},
      {"automatic", 0, 1, 1, false, false, false, false, 178},
      {"manual", 0, 1, 0, false, false, false, false, 218},
      {"touch up on", 1, 0, 0, false, false, false, false, 176},
      {"portrait supported", 0, 0, 0, true, false, false, false, 176},
      {"pose offered", 0, 0, 0, false, true, false, false, 176},
      {"pose on", 0, 0, 0, false, true, true, false, 216},
      {"pose on under an avatar", 0, 0, 0, false, true, true, true, 176},
      {"everything", 1, 1, 0, true, true, true, false, 378},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the last case left behind. That includes the meeting, so it has to be made
    // present again.
    egret_controls::reset();
    egret_controls::setMeetingPresent(true);
    set("TouchUp", c.touchUp);
    set("LowLight", c.lowLight);
    set("AutoLowLight", c.automatic);
    answer("CanSupportPortraitLighting", c.portrait);
    // Must come before the pose setting is written, because offerPose() turns it off.
    if (c.pose) offerPose(true);
    set("PoseCorrection", c.poseOn);
    answer("Is3DAvatarApplied", c.avatar);
    // A new tile for each case, so no view keeps a state from the one before.
    auto fresh = std::make_shared<Tile>();
    fresh->viewWillAppear();
    fresh->view()->setFrame({{0, 0}, {400, 400}});
    vl_layoutConstraints(fresh->view());
    // The tile's stack and the manager's calculation are held to the same number. A change to a
    // row's size or spacing has to be made in both, or the space given to the tile no longer fits
    // its rows.
    EXPECT_DOUBLE_EQ(fresh->stackedHeight(), c.height);
    EXPECT_DOUBLE_EQ(mgr()->calculateVideoSettingHeight(), c.height);
  }
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  // Without the video interface the manager answers 0, not the base height.
  EXPECT_DOUBLE_EQ(mgr()->calculateVideoSettingHeight(), 0);
}

// The anchors: low light under the touch-up slider when shown, portrait
// lighting under the low-light slider, else the pop-up, else the row.
TEST_F(AppearanceTileTest, RelayoutStacksBelowTheLastShownView) {
  answer("CanSupportPortraitLighting", 1);
  appear();
  // With both sliders and the pop-up hidden the rows follow one another in steps of 40: 56, 96,
  // 136. The hidden views take no room.
  EXPECT_DOUBLE_EQ(top(tile->lightAdaptionItem()), 56);
  EXPECT_DOUBLE_EQ(top(tile->portraitLightingItem()), 96);
  EXPECT_DOUBLE_EQ(top(tile->autoFrameItem()), 136);

  set("TouchUp", 1);
  set("LowLight", 1);
  set("AutoLowLight", 1);
  appear();
  // The touch-up slider now takes the place at 56 that low light had and pushes it down to 96. The
  // pop-up follows at 136 and needs 42, which puts portrait lighting at 178.
  EXPECT_DOUBLE_EQ(top(tile->touchUpSlider()), 56);
  EXPECT_DOUBLE_EQ(top(tile->lightAdaptionItem()), 96);
  EXPECT_DOUBLE_EQ(top(tile->lightAdaptionPopUpButton()), 136);
  EXPECT_DOUBLE_EQ(tile->lightAdaptionPopUpButton()->frame().maxX(), 200);
  EXPECT_DOUBLE_EQ(top(tile->portraitLightingItem()), 178);
  EXPECT_TRUE(tile->lightAdaptionSlider()->isHidden());

  set("AutoLowLight", 0);
  appear();
  EXPECT_FALSE(tile->lightAdaptionSlider()->isHidden());
  // In manual mode the slider comes in below the pop-up and moves portrait lighting by another 40,
  // from 178 to 218.
  EXPECT_DOUBLE_EQ(top(tile->portraitLightingItem()), 218);
}

// A lock disables its control but keeps its value showing.
TEST_F(AppearanceTileTest, ALockDisablesWithoutHiding) {
  set("TouchUp", 1);
  set("TouchUpLevel", 70);
  set("LowLight", 1);
  set("AutoFraming", 1);
  // The settings are on and locked together, so a view that is hidden or shows off would have
  // taken the lock for the value.
  for (const char* option : {"TouchUp", "LowLight", "AutoLowLight", "AutoFraming"})
    egret_controls::setVideoSettingLocked(option, true);
  appear();
  EXPECT_TRUE(tile->touchUpItem()->toggleView()->boolValue());
  EXPECT_FALSE(tile->touchUpItem()->enabled());
  // The slider's visibility follows the value and its usability the lock: shown, because touch up
  // is on, but not movable.
  EXPECT_FALSE(tile->touchUpSlider()->isHidden());
  EXPECT_FALSE(tile->touchUpSlider()->isEnabled());
  EXPECT_EQ(tile->touchUpSlider()->intValue(), 70);
  EXPECT_FALSE(tile->lightAdaptionItem()->enabled());
  EXPECT_FALSE(tile->lightAdaptionPopUpButton()->isHidden());
  EXPECT_FALSE(tile->lightAdaptionPopUpButton()->isEnabled());
  EXPECT_TRUE(tile->autoFrameItem()->toggleView()->boolValue());
  EXPECT_FALSE(tile->autoFrameItem()->enabled());

  // One lock is lifted, and the next reading enables that row again. Nothing in the tile remembers
  // the lock.
  egret_controls::setVideoSettingLocked("TouchUp", false);
  appear();
  EXPECT_TRUE(tile->touchUpItem()->enabled());
}

// Portrait lighting stops under a lock, a cut-out video or an avatar; it
// is hidden on a machine without it.
TEST_F(AppearanceTileTest, PortraitLightingIsDisabledByLockCutoutOrAvatar) {
  egret_controls::setConfUIPresent(true);
  struct Case {
    const char* name;
    bool supported, locked, cutout, avatar, enabled;
  };
  // The middle three rows each add a single reason to the usable case. The unsupported row is
  // hidden yet still counts as enabled, because hiding and disabling are separate.
  const Case cases[] = {
      {"usable", true, false, false, false, true},       {"locked", true, true, false, false, false},
      {"cut out", true, false, true, false, false},      {"avatar", true, false, false, true, false},
      {"unsupported", false, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each input is written on each pass, since there is no reset between the cases.
    answer("CanSupportPortraitLighting", c.supported);
    egret_controls::setVideoSettingLocked("PortraitLighting", c.locked);
    answer("isVideoCutout", c.cutout);
    answer("Is3DAvatarApplied", c.avatar);
    set("PortraitLighting", 1);
    appear();
    EXPECT_EQ(tile->portraitLightingItem()->isHidden(), !c.supported);
    EXPECT_EQ(tile->portraitLightingItem()->enabled(), c.enabled);
    // The setting is on throughout, and none of the reasons makes the toggle show off.
    EXPECT_TRUE(tile->portraitLightingItem()->toggleView()->boolValue());
  }
}

// The pose row: shown only when offered and the meeting is there; off and
// disabled until its model is ready, and under an avatar with its help.
TEST_F(AppearanceTileTest, PoseRowFollowsOfferModelAndAvatar) {
  appear();
  EXPECT_TRUE(tile->poseCorrectionItem()->isHidden());

  // The row is offered but its model is not ready. The setting is turned on after the offer, which
  // had cleared it.
  offerPose(false);
  set("PoseCorrection", 1);
  appear();
  EXPECT_FALSE(tile->poseCorrectionItem()->isHidden());
  EXPECT_FALSE(tile->poseCorrectionItem()->enabled());
  // Unlike a lock, a missing model makes the toggle show off even though the setting is on.
  EXPECT_FALSE(tile->poseCorrectionItem()->toggleView()->boolValue());
  EXPECT_TRUE(tile->poseCorrectionSlider()->isHidden());

  // Only the model's status changes, and the setting of 1 from above now shows.
  answer("GetStatusByName pose_correction", 1);
  set("PoseCorrectionLevel", 30);
  appear();
  EXPECT_TRUE(tile->poseCorrectionItem()->enabled());
  EXPECT_TRUE(tile->poseCorrectionItem()->toggleView()->boolValue());
  EXPECT_FALSE(tile->poseCorrectionSlider()->isHidden());
  EXPECT_EQ(tile->poseCorrectionSlider()->intValue(), 30);
  EXPECT_DOUBLE_EQ(top(tile->poseCorrectionSlider()), tile->poseCorrectionItem()->frame().maxY() + 16);
  EXPECT_EQ(tile->poseCorrectionItem()->helpButton()->helpString(),
            localizedString("LN_Setting_Pose_Correction_Tip_1299415"));

  // The toggle shows off again and the slider goes, although the test has not turned the setting
  // off. The help text changes to give the reason.
  answer("Is3DAvatarApplied", 1);
  appear();
  EXPECT_FALSE(tile->poseCorrectionItem()->enabled());
  EXPECT_FALSE(tile->poseCorrectionItem()->toggleView()->boolValue());
  EXPECT_TRUE(tile->poseCorrectionSlider()->isHidden());
  EXPECT_EQ(tile->poseCorrectionItem()->helpButton()->helpString(),
            localizedString("LN_Setting_Pose_Correction_Disabled_By_Avatar_Tip_1299415"));

  // The offer and the model still stand, so the missing settings interface alone hides the row.
  egret_controls::setInterfacePresent("IBskVideoSettingAPI", false);
  appear();
  EXPECT_TRUE(tile->poseCorrectionItem()->isHidden());
}

// The toggles and the pop-up write at once; touch up, low light and its
// mode are reported by names 176, 178, 179, and nothing else is.
TEST_F(AppearanceTileTest, TogglesWriteAtOnceAndReportTheirNames) {
  set("TouchUpLevel", 64);
  set("LowLight", 1);
  set("AutoLowLight", 1);
  answer("CanSupportPortraitLighting", 1);
  appear();
  // Touch up goes from off to on. The slider appears in the same step, without another appear(),
  // and shows the stored 64.
  tile->touchUpItem()->toggleView()->toggleForTesting();
  EXPECT_EQ(egret_controls::videoSetting("TouchUp"), 1);
  EXPECT_FALSE(tile->touchUpSlider()->isHidden());
  EXPECT_EQ(tile->touchUpSlider()->intValue(), 64);
  // The false flag does not stop this slider from writing. The pose slider treats the same flag
  // differently.
  tile->touchUpSlider()->moveForTesting(80, false);
  EXPECT_EQ(egret_controls::videoSetting("TouchUpLevel"), 80);

  // Picking Manual writes 0 to the automatic mode and brings up the low-light slider.
  ASSERT_TRUE(tile->lightAdaptionPopUpButton()->chooseItemForTesting(localizedString("Manual")));
  EXPECT_EQ(egret_controls::videoSetting("AutoLowLight"), 0);
  EXPECT_FALSE(tile->lightAdaptionSlider()->isHidden());
  tile->lightAdaptionSlider()->moveForTesting(20, false);
  EXPECT_EQ(egret_controls::videoSetting("LowLightLevel"), 20);
  // Low light was on, so this switches it off, and the pop-up goes with it.
  tile->lightAdaptionItem()->toggleView()->toggleForTesting();
  EXPECT_EQ(egret_controls::videoSetting("LowLight"), 0);
  EXPECT_TRUE(tile->lightAdaptionPopUpButton()->isHidden());

  tile->autoFrameItem()->toggleView()->toggleForTesting();
  EXPECT_EQ(egret_controls::videoSetting("AutoFraming"), 1);
  tile->portraitLightingItem()->toggleView()->toggleForTesting();
  EXPECT_EQ(egret_controls::videoSetting("PortraitLighting"), 1);

  auto reports = interactions();
  // Five choices and two slider moves were made, but only three are reported: auto framing,
  // portrait lighting and the sliders stay silent. They come in the order made, so 179 stands
  // before 178.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0]["name"], 176);
  // A toggle reports "check" or "uncheck" for its new state, while the pop-up reports the title of
  // the chosen item.
  EXPECT_EQ(reports[0]["context"], "check");
  EXPECT_EQ(reports[1]["name"], 179);
  EXPECT_EQ(reports[1]["context"], localizedString("Manual"));
  EXPECT_EQ(reports[2]["name"], 178);
  EXPECT_EQ(reports[2]["context"], "uncheck");
}

// Without the meeting the reports are still made, and nothing is written.
TEST_F(AppearanceTileTest, WithoutTheMeetingOnlyTheReportsAreMade) {
  appear();
  // Taken away after the tile has appeared, so the tile meets the loss in its toggle handlers.
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  // Forgets the calls made while the tile was reading the meeting, so the list holds only what the
  // toggles cause.
  egret_controls::clearCalls();
  tile->touchUpItem()->toggleView()->toggleForTesting();
  tile->lightAdaptionItem()->toggleView()->toggleForTesting();
  EXPECT_EQ(interactions().size(), 2u);
  EXPECT_TRUE(egret_controls::calls().empty());
}

// Only a move the kit flags writes the pose level; a refused one puts the
// slider back to the meeting's level.
TEST_F(AppearanceTileTest, PoseSliderWritesFlaggedMovesAndReturnsOnRefusal) {
  offerPose(true);
  set("PoseCorrection", 1);
  set("PoseCorrectionLevel", 40);
  appear();
  // The false flag marks a move the kit does not report as one to write, so the meeting stays at
  // 40.
  tile->poseCorrectionSlider()->moveForTesting(55, false);
  EXPECT_EQ(egret_controls::videoSetting("PoseCorrectionLevel"), 40);
  tile->poseCorrectionSlider()->moveForTesting(60, true);
  EXPECT_EQ(egret_controls::videoSetting("PoseCorrectionLevel"), 60);

  // The meeting now turns the write down and the level is locked as well.
  answer("SetPoseCorrectionLevel", 0);
  egret_controls::setVideoSettingLocked("PoseCorrectionLevel", true);
  tile->poseCorrectionSlider()->moveForTesting(90, true);
  // The slider was dragged to 90 and returns to 60, the last level accepted. It does not fall back
  // to the 40 it first showed.
  EXPECT_EQ(tile->poseCorrectionSlider()->intValue(), 60);
  // No appear() came in between, so the refusal itself made the slider pick up the lock.
  EXPECT_FALSE(tile->poseCorrectionSlider()->isEnabled());
}

// Switching portrait lighting or pose correction on without the component
// asks first (kinds 21, 22; no parent in a host page); cancel leaves the
// toggle off and writes nothing; a failure then a successful retry ends
// ticked and written.
TEST_F(AppearanceTileTest, DownloadGateOffersTheComponent) {
  auto doubles = download_doubles::install();
  // One missing component holds back both features, and each asks through its own panel.
  doubles.ondemand->setInstalled(4, false);
  answer("CanSupportPortraitLighting", 1);
  offerPose(true);
  // The tile needs a real window here, because the portrait prompt is expected to have it as
  // parent.
  auto window = NSWindow::make({{0, 0}, {500, 500}}, NSWindowStyleMaskTitled);
  window->contentView()->addSubview(tile->view());
  appear();

  tile->portraitLightingItem()->toggleView()->toggleForTesting();
  auto portrait = doubles.panels->panel(21);
  ASSERT_EQ(portrait->requests, 1);
  EXPECT_EQ(portrait->parent.lock(), window);
  // The question is still open at this point, so nothing may have been written yet.
  EXPECT_EQ(egret_controls::videoSetting("PortraitLighting"), 0);
  portrait->finish({VLDownloadResultCancelled});
  EXPECT_FALSE(tile->portraitLightingItem()->toggleView()->boolValue());
  EXPECT_EQ(egret_controls::videoSetting("PortraitLighting"), 0);

  // Scene 3 changes only the parent: the prompt is still made, but belongs to no window.
  tile->setScene(3);
  tile->poseCorrectionItem()->toggleView()->toggleForTesting();
  auto pose = doubles.panels->panel(22);
  ASSERT_EQ(pose->requests, 1);
  EXPECT_EQ(pose->parent.lock(), nullptr);
  // The panel reports a failure and then a success, so the tile must keep waiting after the first
  // result for the retry to count.
  pose->finish({VLDownloadResultFailed, VLDownloadResultSucceeded});
  EXPECT_TRUE(tile->poseCorrectionItem()->toggleView()->boolValue());
  EXPECT_EQ(egret_controls::videoSetting("PoseCorrection"), 1);
  EXPECT_FALSE(tile->poseCorrectionSlider()->isHidden());

  // Switching off never asks.
  tile->poseCorrectionItem()->toggleView()->toggleForTesting();
  // The test never marks the component as installed, yet the count stays at 1, so the check is
  // made only on the way on.
  EXPECT_EQ(pose->requests, 1);
  EXPECT_EQ(egret_controls::videoSetting("PoseCorrection"), 0);
}

// The pop-up's menu follows the appearance, at refresh and on a change.
TEST_F(AppearanceTileTest, MenuAppearanceFollowsTheSystem) {
  set("LowLight", 1);
  appear();
  const auto& menu = tile->lightAdaptionPopUpButton()->cell().hMenu;
  // 1 is the value for a light appearance and 2 the one for a dark appearance.
  EXPECT_EQ(menu->config().appearance, 1);
  NSApplication::shared().setAppearance(NSAppearance::appearanceNamed(NSAppearanceNameDarkAqua));
  // This is the first way to an update: the view is told of the change, with no new reading of the
  // meeting.
  std::static_pointer_cast<VLBaseView>(tile->view())->viewDidChangeEffectiveAppearance();
  EXPECT_EQ(menu->config().appearance, 2);
  // A null appearance lets the application follow the system again. The view is not told this
  // time, so the reading in viewWillAppear() has to correct the menu.
  NSApplication::shared().setAppearance(nullptr);
  tile->viewWillAppear();
  EXPECT_EQ(menu->config().appearance, 1);
}

// Re-measuring asks the page for the tile's size again.
TEST_F(AppearanceTileTest, AWriteThatChangesTheHeightInvalidatesTheLayout) {
  appear();
  // Read after appear(), so whatever the first layout caused is not counted.
  int before = collection->collectionViewLayout()->invalidationCountForTesting();
  tile->lightAdaptionItem()->toggleView()->toggleForTesting();
  // Switching low light on brings in its pop-up and makes the tile taller, which must ask for
  // exactly one new layout.
  EXPECT_EQ(collection->collectionViewLayout()->invalidationCountForTesting(), before + 1);
  tile->autoFrameItem()->toggleView()->toggleForTesting();
  // Auto framing has no slider or pop-up, so the height stays the same and the count must not
  // move.
  EXPECT_EQ(collection->collectionViewLayout()->invalidationCountForTesting(), before + 1);
}

}  // namespace
