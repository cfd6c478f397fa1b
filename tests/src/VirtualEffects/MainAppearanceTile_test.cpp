/*
 * Drives one settings tile against a simulated settings service. A test seeds the service with
 * set() or answer(), calls appear() so the tile reads it, then checks the controls, the manager's
 * height or the service's call log. User actions are simulated on the tile's switches, sliders and
 * pop-up, and value() reads the outcome back from the service, not from the tile. The service's
 * settings, answers and log last through a test, so table-driven cases reset what they depend on
 * and clear the log before the action they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "AppKit/NSCollectionViewFlowLayout.h"
#include "AppKit/NSWindow.h"
#include "EffectsFixture.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLContentCollectionView.h"
#include "VirtualEffects/View/VLVirtualEffectsFrameTiles.h"
#include "ps/Controls.h"
#include "ps/IPSVideoConfig.h"
#include "support/DownloadDoubles.h"

namespace {

using Tile = VLSTVirtualEffectsCollectionViewAppearanceItem;
// The scene the service is addressed with; it is the first number in the logged calls, so
// "EnableFaceBeauty 1 1" is scene 1 set to 1.
constexpr ps::PSScene kScene = 1;

// The main process's tile over the simulated settings service.
class MainAppearanceTileTest : public MainCopyTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp ends this one too, before the collection and tile are
    // touched.
    ASSERT_NO_FATAL_FAILURE(MainCopyTest::SetUp());
    // HandlersReportWriteAndRefreshInOrder counts the invalidations of this layout, so the
    // collection needs one before the tile is placed in it.
    collection->setCollectionViewLayout(std::make_shared<NSCollectionViewFlowLayout>());
    tile->setPlace(collection, {0, 0});
    tile->loadViewIfNeeded();
    // Avatar off is the baseline: an avatar greys portrait lighting and pose correction, which
    // would upset the tests that don't deal with avatars.
    answer("Is3DAvatarEffectOpened", 0);
  }
  void appear() { appear(*tile); }
  static void appear(Tile& t) {
    // The tile reads the service first and is laid out afterwards, so stackedHeight() measures
    // rows whose hiding is already decided. Calling this again on the same tile makes it read the
    // service anew.
    t.viewWillAppear();
    t.view()->setFrame({{0, 0}, {400, 400}});
    vl_layoutConstraints(t.view());
  }
  static void set(const char* setter, int value) { ps_controls::setVideoValue(setter, kScene, value); }
  // Reads the stored setting straight from the configuration, so a control that shows a value
  // without writing it is caught. The configuration must be available at the call, as its pointer
  // is used unchecked. An unknown name fails the test without stopping it and returns -1, which
  // matches none of the expected values.
  static int value(const char* query) {
    auto* config = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoConfig();
    std::string q = query;
    if (q == "touch-up") return config->IsFaceBeautyEnabled(kScene, nullptr);
    if (q == "touch-up-level") return config->GetFaceBeautyStrengthValue(kScene, nullptr);
    if (q == "low-light") return config->IsLightAdaptionEnabled(kScene, nullptr);
    if (q == "low-light-auto") return config->IsAutoLightAdaptionEnabled(kScene, nullptr);
    if (q == "low-light-level") return config->GetLightAdaptionManualValue(kScene, nullptr);
    if (q == "portrait") return config->IsPortraitLightingEnabled(kScene, nullptr);
    if (q == "pose") return config->IsPoseCorrectionEnabled(kScene, nullptr);
    if (q == "pose-level") return config->GetPoseCorrectionValue(kScene, nullptr);
    if (q == "auto-framing") return config->IsAutoFramingEnabled(kScene, 0, nullptr);
    ADD_FAILURE() << "no such value " << q;
    return -1;
  }
  // Fixes the service's reply to a call by name. It works for setters as well:
  // answer("SetPoseCorrectionValue", 0) makes the service refuse the write.
  static void answer(const char* query, std::int64_t v) { ps_controls::setAnswer(query, v); }
  // Pose correction offered by the machine and the service, its model present or not.
  static void offerPose(bool model) {
    // The answer to IsPoseCorrectionEnabled does not pin the stored switch: after offerPose(true)
    // value("pose") still reads 0 once the row is switched off.
    answer("IsSupportPoseCorrection", 1);
    answer("IsPoseCorrectionEnabled", 1);
    answer("IsVideoModelDownloaded", model ? 1 : 0);
  }
  static void meetingCutsOut(bool on) {
    // Callers run the environment until idle after this and before appear(), so the published
    // value has been delivered when the tile reads it.
    VLXProcEventBus::toPTBus()->publishCallToPath("xproc-value/meeting/video/vb/cutout", {{"value", on}});
  }
  // Filters the tracker's events down to setting reports, in the order they were made. An event
  // without a "method" is skipped through the empty default. clearEvents() empties the service's
  // log and not this one, so reports add up over a whole test.
  std::vector<nlohmann::json> interactions() {
    std::vector<nlohmann::json> out;
    for (const auto& e : app_controls::tracker()->events())
      if (e.value("method", "") == "trackSettingInteractionWithSource") out.push_back(e);
    return out;
  }
  // The service's calls since the last clear, each as "Name args".
  static std::vector<std::string> calls() { return ps_controls::events(); }
  // Matches the whole entry, arguments included, and returns -1 when the call was not made.
  static long indexOf(const std::vector<std::string>& calls, const std::string& call) {
    auto at = std::find(calls.begin(), calls.end(), call);
    return at == calls.end() ? -1 : at - calls.begin();
  }
  // rfind with position 0 tests the start of the entry alone. A negative from, such as indexOf's
  // -1, is raised to 0 so that the search never begins before the first entry; from must not
  // exceed the number of calls.
  static bool anyStartingWith(const std::vector<std::string>& calls, const std::string& prefix, long from = 0) {
    return std::any_of(calls.begin() + std::max(from, 0L), calls.end(),
                       [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }

  // As wide as the 400-point frame that appear() gives the tile.
  std::shared_ptr<VLContentCollectionView> collection =
      std::make_shared<VLContentCollectionView>(NSRect{{0, 0}, {400, 600}});
  std::shared_ptr<Tile> tile = std::make_shared<Tile>();
};

// Everything on, then one setting enforced at a time: only its control
// greys, with the service's value still shown. Touch-up's two queries
// share one flag, so an enforced switch greys its slider too.
TEST_F(MainAppearanceTileTest, AMandatorySettingGreysOnlyItsControl) {
  set("EnableFaceBeauty", 1);
  set("SetFaceBeautyStrengthValue", 70);
  set("EnableLightAdaption", 1);
  set("EnableAutoLightAdaption", 0);
  set("SetLightAdaptionManualValue", 20);
  set("EnablePortraitLighting", 1);
  set("EnableAutoFraming", 1);
  set("EnablePoseCorrection", 1);
  set("SetPoseCorrectionValue", 30);
  // Portrait lighting and pose correction are hidden unless offered, so both are offered before
  // their greying is compared.
  answer("IsSupportPortraitLighting", 1);
  offerPose(true);
  // An empty setter is the case with nothing enforced. The names in greyed are this test's own
  // labels and must match those passed to enabled() below.
  struct Case {
    const char* setter;
    std::set<std::string> greyed;
  };
  // Apart from touch-up, a switch and its slider or mode are enforced separately: enforcing
  // "EnableLightAdaption" leaves the mode and the slider usable.
  const Case cases[] = {
      {"", {}},
      {"EnableFaceBeauty", {"touch-up", "touch-up slider"}},
      {"SetFaceBeautyStrengthValue", {"touch-up slider"}},
      {"EnableLightAdaption", {"low-light"}},
      {"EnableAutoLightAdaption", {"mode"}},
      {"SetLightAdaptionManualValue", {"low-light slider"}},
      {"EnablePortraitLighting", {"portrait"}},
      {"EnableAutoFraming", {"auto-framing"}},
      {"EnablePoseCorrection", {"pose"}},
      {"SetPoseCorrectionValue", {"pose slider"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setter);
    // The mandatory marks stay in the service from case to case, so all are lifted before one is
    // set. Otherwise the third case would still show the touch-up switch greyed by the second.
    for (const auto& other : cases)
      if (*other.setter) ps_controls::setVideoMandatory(other.setter, kScene, false);
    if (*c.setter) ps_controls::setVideoMandatory(c.setter, kScene, true);
    appear();
    // A name missing from greyed counts as enabled, so a misspelt label makes the test expect a
    // usable control.
    auto enabled = [&](const std::string& name) { return !c.greyed.count(name); };
    EXPECT_EQ(tile->touchUpItem()->enabled(), enabled("touch-up"));
    EXPECT_EQ(tile->touchUpSlider()->isEnabled(), enabled("touch-up slider"));
    EXPECT_EQ(tile->lightAdaptionItem()->enabled(), enabled("low-light"));
    EXPECT_EQ(tile->lightAdaptionPopUpButton()->isEnabled(), enabled("mode"));
    EXPECT_EQ(tile->lightAdaptionSlider()->isEnabled(), enabled("low-light slider"));
    EXPECT_EQ(tile->portraitLightingItem()->enabled(), enabled("portrait"));
    EXPECT_EQ(tile->autoFrameItem()->enabled(), enabled("auto-framing"));
    EXPECT_EQ(tile->poseCorrectionItem()->enabled(), enabled("pose"));
    EXPECT_EQ(tile->poseCorrectionSlider()->isEnabled(), enabled("pose slider"));
    // The values show whatever is greyed.
    for (const auto& row : {tile->touchUpItem(), tile->lightAdaptionItem(), tile->portraitLightingItem(),
                            tile->autoFrameItem(), tile->poseCorrectionItem()})
      EXPECT_TRUE(row->toggleView()->boolValue());
    EXPECT_EQ(tile->touchUpSlider()->intValue(), 70);
    EXPECT_EQ(tile->lightAdaptionSlider()->intValue(), 20);
    EXPECT_EQ(tile->poseCorrectionSlider()->intValue(), 30);
    // Automatic adaption was set to 0, so the pop-up stands on its second entry, index 1.
    EXPECT_EQ(tile->lightAdaptionPopUpButton()->indexOfSelectedItem(), 1);
  }
  // The main copy's view and rows; scene 1 whatever the page's scene;
  // auto framing with its extra 0; the model asked by name.
  EXPECT_EQ(tile->view()->accessibilityIdentifier(), "VLSTVirtualEffectsCollectionViewAppearanceItem");
  EXPECT_EQ(tile->touchUpItem()->className(), "VLSTVirtualEffectsVideoSettingItem");
  // The tile moves to scene 2 and the log is emptied, so the queries found below come from this
  // one appearance and still carry scene 1.
  tile->setScene(2);
  ps_controls::clearEvents();
  appear();
  auto queries = calls();
  EXPECT_GE(indexOf(queries, "IsAutoFramingEnabled 1 0 1"), 0);
  EXPECT_GE(indexOf(queries, "IsFaceBeautyEnabled 1 1"), 0);
  EXPECT_GE(indexOf(queries, "IsVideoModelDownloaded \"pose_correction\""), 0);
  EXPECT_FALSE(anyStartingWith(queries, "GetStatusByName"));
}

// Over every combination that matters, the stacked rows end where the
// manager says the tile does; without the video configuration both are 0
// and the pose row hides.
TEST_F(MainAppearanceTileTest, StackedRowsMatchTheManagersHeight) {
  // The first three are numbers because the settings take more than 0 and 1: low light 2 with
  // automatic 3 gives 178, the same as 1 with 1.
  struct Case {
    const char* name;
    int touchUp, lowLight, automatic;
    bool portrait, pose, model, avatar, poseOn;
    double height;
  };
  // The fixed rows take 136. Touch-up's slider adds 40, low light adds 42 in automatic and 82 in
  // manual mode, the portrait row adds 40, and pose adds 40 for its row and 40 more for its
  // slider. "Everything" is therefore 136 + 40 + 82 + 40 + 80 = 378.
  const Case cases[] = {
      {"low light off", 0, 0, 0, false, false, false, false, false, 136},
      {"automatic", 0, 1, 1, false, false, false, false, false, 178},
      {"manual", 0, 1, 0, false, false, false, false, false, 218},
      {"low light 2, auto 3", 0, 2, 3, false, false, false, false, false, 178},
      {"touch up on", 1, 0, 0, false, false, false, false, false, 176},
      {"portrait", 0, 0, 0, true, false, false, false, false, 176},
      {"pose offered", 0, 0, 0, false, true, true, false, false, 176},
      {"pose on", 0, 0, 0, false, true, true, false, true, 216},
      {"pose on, no model", 0, 0, 0, false, true, false, false, true, 176},
      {"pose on under an avatar", 0, 0, 0, false, true, true, true, true, 176},
      {"pose on, not offered", 0, 0, 0, false, false, true, false, true, 136},
      {"everything", 1, 1, 0, true, true, true, false, true, 378},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set("EnableFaceBeauty", c.touchUp);
    set("EnableLightAdaption", c.lowLight);
    set("EnableAutoLightAdaption", c.automatic);
    answer("IsSupportPortraitLighting", c.portrait);
    answer("IsSupportPoseCorrection", c.pose);
    answer("IsPoseCorrectionEnabled", c.pose);
    answer("IsVideoModelDownloaded", c.model);
    answer("Is3DAvatarEffectOpened", c.avatar);
    set("EnablePoseCorrection", c.poseOn);
    // A new tile for each case has appeared just once when it is measured, so no row hidden or
    // shown by an earlier case can affect the sum.
    auto fresh = std::make_shared<Tile>();
    appear(*fresh);
    EXPECT_DOUBLE_EQ(fresh->stackedHeight(), c.height);
    // Rows and manager are held to the same number, because the manager's height is worked out
    // apart from the view and has to change with it.
    EXPECT_DOUBLE_EQ(mgr()->calculateVideoSettingHeight(), c.height);
  }
  // The last case leaves pose correction offered, so this first appearance happens with the
  // configuration in place and the hiding checked below follows from its loss.
  appear();
  ps_controls::setInterfaceAvailable("IPSVideoConfig", false);
  appear();
  EXPECT_DOUBLE_EQ(mgr()->calculateVideoSettingHeight(), 0);
  EXPECT_TRUE(tile->poseCorrectionItem()->isHidden());
  EXPECT_FALSE(tile->touchUpItem()->isHidden()) << "the other controls stay as they were";
}

// The pose row's help names the avatar while one is on; without the model
// or under an avatar it is off and greyed, and its slider hidden.
TEST_F(MainAppearanceTileTest, PoseRowFollowsModelAndAvatar) {
  // The setting stays on through all four cases, so a switch shown as off comes from the model or
  // the avatar and not from the stored value.
  offerPose(false);
  set("EnablePoseCorrection", 1);
  struct Case {
    const char* name;
    bool model, avatar;
    bool on;
    const char* help;
  };
  // The switch is on just when the model is present and no avatar is. The avatar wins the help
  // text: with both obstacles present the tip names the avatar.
  const Case cases[] = {
      {"no model", false, false, false, "LN_Setting_Pose_Correction_Tip_1299415"},
      {"model", true, false, true, "LN_Setting_Pose_Correction_Tip_1299415"},
      {"avatar", true, true, false, "LN_Setting_Pose_Correction_Disabled_By_Avatar_Tip_1299415"},
      {"avatar, no model", false, true, false, "LN_Setting_Pose_Correction_Disabled_By_Avatar_Tip_1299415"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answer("IsVideoModelDownloaded", c.model);
    answer("Is3DAvatarEffectOpened", c.avatar);
    appear();
    // Pose correction is still offered, so the row stays in place when it is greyed; only its
    // slider goes.
    EXPECT_FALSE(tile->poseCorrectionItem()->isHidden());
    EXPECT_EQ(tile->poseCorrectionItem()->toggleView()->boolValue(), c.on);
    EXPECT_EQ(tile->poseCorrectionItem()->enabled(), c.on);
    EXPECT_EQ(tile->poseCorrectionSlider()->isHidden(), !c.on);
    EXPECT_EQ(tile->poseCorrectionItem()->helpButton()->helpString(), localizedString(c.help));
  }
}

// A cut-out video in a meeting or an avatar greys portrait lighting.
TEST_F(MainAppearanceTileTest, PortraitLightingGreysForACutOutOrAnAvatar) {
  answer("IsSupportPortraitLighting", 1);
  appear();
  EXPECT_TRUE(tile->portraitLightingItem()->enabled());
  meetingCutsOut(true);
  env.runUntilIdle();
  appear();
  EXPECT_FALSE(tile->portraitLightingItem()->enabled());
  // The cut-out is withdrawn before the avatar comes on, so the second greying can be put down to
  // the avatar alone.
  meetingCutsOut(false);
  env.runUntilIdle();
  answer("Is3DAvatarEffectOpened", 1);
  appear();
  EXPECT_FALSE(tile->portraitLightingItem()->enabled());
  // Losing support hides the row, where the other two conditions merely grey it.
  answer("IsSupportPortraitLighting", 0);
  appear();
  EXPECT_TRUE(tile->portraitLightingItem()->isHidden());
}

// Each handler in its order: the reports of touch up (176), low light
// (178) and its mode (179) come first, even without the service; then the
// write, then a refresh where the height may change. Auto framing and
// portrait lighting write alone and report nothing.
TEST_F(MainAppearanceTileTest, HandlersReportWriteAndRefreshInOrder) {
  set("SetFaceBeautyStrengthValue", 64);
  set("EnableLightAdaption", 1);
  set("EnableAutoLightAdaption", 1);
  answer("IsSupportPortraitLighting", 1);
  appear();
  // The write is the exact log entry expected from the action. The refreshes flag says whether the
  // tile must read the service again and invalidate its layout.
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* write;
    bool refreshes;
  };
  // The cases share one tile and build on each other, so their order matters. Touch-up is switched
  // on before its slider moves, and the low-light mode and slider are used before low light is
  // switched off. A failed ASSERT in the mode's lambda leaves only that lambda; the missing write
  // then ends the test.
  const Case cases[] = {
      {"touch up", [&] { tile->touchUpItem()->toggleView()->toggleForTesting(); }, "EnableFaceBeauty 1 1", true},
      {"touch-up slider", [&] { tile->touchUpSlider()->moveForTesting(80, false); }, "SetFaceBeautyStrengthValue 1 80",
       false},
      {"mode", [&] { ASSERT_TRUE(tile->lightAdaptionPopUpButton()->chooseItemForTesting(localizedString("Manual"))); },
       "EnableAutoLightAdaption 1 0", true},
      {"low-light slider", [&] { tile->lightAdaptionSlider()->moveForTesting(20, false); },
       "SetLightAdaptionManualValue 1 20", false},
      {"low light", [&] { tile->lightAdaptionItem()->toggleView()->toggleForTesting(); }, "EnableLightAdaption 1 0",
       true},
      {"auto framing", [&] { tile->autoFrameItem()->toggleView()->toggleForTesting(); }, "EnableAutoFraming 1 1 0",
       false},
      {"portrait", [&] { tile->portraitLightingItem()->toggleView()->toggleForTesting(); },
       "EnablePortraitLighting 1 1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ps_controls::clearEvents();
    // The count grows over the whole table, so each case compares against its own starting point.
    int before = collection->collectionViewLayout()->invalidationCountForTesting();
    c.act();
    auto done = calls();
    long at = indexOf(done, c.write);
    // The position is the start of the search below, so the test ends here when the write is
    // missing.
    ASSERT_GE(at, 0);
    // appear() asks IsAutoFramingEnabled, so seeing that query after the write shows that the tile
    // read its settings again. Searching from the write onward also checks the order: a read made
    // before the write would not count.
    EXPECT_EQ(anyStartingWith(done, "IsAutoFramingEnabled", at), c.refreshes);
    EXPECT_EQ(collection->collectionViewLayout()->invalidationCountForTesting(), before + (c.refreshes ? 1 : 0));
  }
  EXPECT_FALSE(tile->touchUpSlider()->isHidden());
  EXPECT_EQ(value("touch-up-level"), 80);
  EXPECT_EQ(value("low-light-level"), 20);
  EXPECT_EQ(value("auto-framing"), 1);
  EXPECT_EQ(value("portrait"), 1);
  auto reports = interactions();
  // Seven actions leave three reports, in table order: touch-up, mode, low light. A switch reports
  // "check" or "uncheck" and the mode reports the title chosen.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0]["name"], 176);
  EXPECT_EQ(reports[0]["context"], "check");
  EXPECT_EQ(reports[1]["name"], 179);
  EXPECT_EQ(reports[1]["context"], localizedString("Manual"));
  EXPECT_EQ(reports[2]["name"], 178);
  EXPECT_EQ(reports[2]["context"], "uncheck");

  // Without the video configuration only the reports are made.
  ps_controls::setInterfaceAvailable("IPSVideoConfig", false);
  // The log is emptied so that the writes of the cases above don't count in the last check.
  ps_controls::clearEvents();
  tile->touchUpItem()->toggleView()->toggleForTesting();
  tile->lightAdaptionItem()->toggleView()->toggleForTesting();
  // The two switches add two reports to the three already made.
  EXPECT_EQ(interactions().size(), 5u);
  EXPECT_FALSE(anyStartingWith(calls(), "Enable"));
}

// Only a flagged move writes the pose level; a refused one puts the slider
// back to the service's level, greyed while that is mandatory.
TEST_F(MainAppearanceTileTest, PoseSliderWritesFlaggedMovesAndReturnsOnRefusal) {
  offerPose(true);
  set("EnablePoseCorrection", 1);
  set("SetPoseCorrectionValue", 40);
  appear();
  ASSERT_FALSE(tile->poseCorrectionSlider()->isHidden());
  // The second argument is the flag: the unflagged move to 55 leaves the level at 40, while the
  // flagged one to 60 is stored.
  tile->poseCorrectionSlider()->moveForTesting(55, false);
  EXPECT_EQ(value("pose-level"), 40);
  tile->poseCorrectionSlider()->moveForTesting(60, true);
  EXPECT_EQ(value("pose-level"), 60);

  // The service now refuses the write, and the level becomes mandatory without another appear().
  // The greying checked below must therefore come from the refused move itself.
  answer("SetPoseCorrectionValue", 0);
  ps_controls::setVideoMandatory("SetPoseCorrectionValue", kScene, true);
  tile->poseCorrectionSlider()->moveForTesting(90, true);
  EXPECT_EQ(value("pose-level"), 60);
  EXPECT_EQ(tile->poseCorrectionSlider()->intValue(), 60);
  EXPECT_FALSE(tile->poseCorrectionSlider()->isEnabled());

  // Switching pose correction on shows the slider at the service's level.
  answer("SetPoseCorrectionValue", 1);
  // The setting began as on, so the first toggle switches it off and the second switches it on
  // again.
  tile->poseCorrectionItem()->toggleView()->toggleForTesting();
  EXPECT_EQ(value("pose"), 0);
  EXPECT_TRUE(tile->poseCorrectionSlider()->isHidden());
  tile->poseCorrectionItem()->toggleView()->toggleForTesting();
  EXPECT_EQ(value("pose"), 1);
  EXPECT_FALSE(tile->poseCorrectionSlider()->isHidden());
  // 60 is the last level the service accepted, neither the initial 40 nor the refused 90.
  EXPECT_EQ(tile->poseCorrectionSlider()->intValue(), 60);
}

// The download gate of portrait lighting (21) and pose correction (22):
// off applies at once; installed applies at once; else the prompt decides,
// on the tile's window (none on a host page); only success writes, and a
// failure then a successful retry ends ticked and written. A tile gone by
// the end changes nothing.
TEST_F(MainAppearanceTileTest, DownloadGateOffersTheComponent) {
  // Stands in for the component store and the prompts, so the test decides what is installed and
  // how a download ends.
  auto doubles = download_doubles::install();
  answer("IsSupportPortraitLighting", 1);
  // The model is present so that the pose row is usable. Whether component 4 is installed is a
  // separate matter, set in each case.
  offerPose(true);
  auto window = NSWindow::make({{0, 0}, {500, 500}}, NSWindowStyleMaskTitled);
  window->contentView()->addSubview(tile->view());
  // The results are handed to the prompt in order, one for each attempt; ticked is the final state
  // of both the switch and the stored setting.
  struct Case {
    const char* name;
    bool pose;
    bool turnOn, installed;
    long scene;
    std::vector<VLDownloadResult> results;
    bool prompted, ticked;
  };
  const Case cases[] = {
      {"off", false, false, false, 1, {}, false, false},
      {"installed", false, true, true, 1, {}, false, true},
      {"succeeds", false, true, false, 2, {VLDownloadResultSucceeded}, true, true},
      {"fails", true, true, false, 1, {VLDownloadResultFailed}, true, false},
      {"cancelled", false, true, false, 1, {VLDownloadResultCancelled}, true, false},
      {"fails, then Try Again", true, true, false, 1, {VLDownloadResultFailed, VLDownloadResultSucceeded}, true, true},
      {"host page", true, true, false, 3, {VLDownloadResultSucceeded}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const char* setter = c.pose ? "EnablePoseCorrection" : "EnablePortraitLighting";
    set(setter, c.turnOn ? 0 : 1);
    // Component 4 serves both rows. The setting was just seeded with the opposite of turnOn, so
    // that one toggle asks for the wanted change once appear() has shown it.
    doubles.ondemand->setInstalled(4, c.installed);
    tile->setScene(c.scene);
    appear();
    const auto& row = c.pose ? tile->poseCorrectionItem() : tile->portraitLightingItem();
    auto prompt = doubles.panels->panel(c.pose ? 22 : 21);
    // The prompt is shared by the cases of a row and its counter keeps growing, so the difference
    // is what counts.
    int before = prompt->requests;
    row->toggleView()->toggleForTesting();
    EXPECT_EQ(prompt->requests - before, c.prompted ? 1 : 0);
    if (c.prompted) {
      EXPECT_EQ(value(c.pose ? "pose" : "portrait"), 0) << "nothing is written before the download ends";
      // The prompt holds its parent weakly. In scene 3 it has none, although the tile's view still
      // sits in the window.
      EXPECT_EQ(prompt->parent.lock(), c.scene == 3 ? nullptr : window);
      // With Failed and then Succeeded the second result decides, so the switch ends ticked.
      prompt->finish(c.results);
    }
    EXPECT_EQ(row->toggleView()->boolValue(), c.ticked);
    EXPECT_EQ(value(c.pose ? "pose" : "portrait"), c.ticked ? 1 : 0);
  }

  // The tile is gone when the download ends: nothing is written.
  set("EnablePortraitLighting", 0);
  doubles.ondemand->setInstalled(4, false);
  auto fresh = std::make_shared<Tile>();
  appear(*fresh);
  fresh->portraitLightingItem()->toggleView()->toggleForTesting();
  auto prompt = doubles.panels->panel(21);
  // The prompt is fetched first and outlives the tile, so its late success arrives after the test
  // has let go of the tile.
  fresh.reset();
  prompt->finish({VLDownloadResultSucceeded});
  EXPECT_EQ(value("portrait"), 0);
}

}  // namespace
