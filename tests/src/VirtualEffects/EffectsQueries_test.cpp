/*
 * Runs the virtual-effects queries against fake backends in two copies of the manager, the meeting
 * one and the main application's. Queries shared by both copies go through a parameterised
 * fixture, which picks a record of callbacks that turns backend-neutral role names into the
 * backend's own answers and interfaces. A test sets answers through that record, calls the manager
 * through the common base interface and checks the result. Behaviour that belongs to a single copy
 * is checked by the later tests, which set that copy's backend directly. Answers live in the
 * backends and not in the fixture, so tests that loop over cases set or clear them for each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Kestrel/VLXProcEventBus.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsMgr.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "ps/Controls.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/IPSVideoBkgndConfig.h"
#include "ps/IPSVideoConfig.h"
#include "support/VeltModuleTest.h"

namespace {

// One copy of the manager and how a test sets its backend's answers.
struct Copy {
  std::string name;
  // Looks the manager up again on each call, so no pointer is kept in the record.
  std::function<IVLVirtualEffectsMgrBase*()> manager;
  // The backend's answer to the query asking one role.
  std::function<void(const std::string& role, std::int64_t value)> answer;
  // Takes away the whole interface behind a role, not just the one answer. In the meeting copy,
  // removing it for "animal" also takes it from "avatar", because both are asked of
  // IBskConfContext.
  std::function<void(const std::string& role)> removeInterface;
  // The camera options the Appearance tile shows, and the pose-correction status.
  std::function<void(bool lowLight, bool manual, bool touchUp, bool pose, std::int64_t poseStatus)> setCamera;
};

// Roles by the name each backend gives them.
struct Role {
  // The key used by the tests; the two fields after it are the strings under which the backends'
  // answers are set. They often agree, but "filters" is IsFaceMakeupEnabled in a meeting and
  // IsVideoFilterEnabled in the main application, so a test should go through the role and not use
  // one backend's string for both.
  const char* role;
  const char* meeting;
  const char* main;
};
// Capability roles must begin with "can" and the others must not, since the interface lookups
// below sort them by that prefix. The loops that clear answers also walk this table, so a role
// added here is reset without further work.
const Role kRoles[] = {
    {"vb", "IsVideoVirtualBkgndEnabled", "IsVideoVirtualBkgndEnabled"},
    {"vbLocked", "IsVideoVirtualBkgndLocked", "IsVideoVirtualBkgndLocked"},
    {"vbForced", "IsVideoVirtualBkgndForced", "IsVideoVirtualBkgndForced"},
    {"videoVB", "IsDynamicVideoVirtualBkgndEnabled", "IsDynamicVideoVirtualBkgndEnabled"},
    {"generatedVB", "IsGenerativeAIVBEnabled", "IsGenerativeAIVBEnabled"},
    {"avatar", "Is3DAvatarEnabled", "Is3DAvatarEnabled"},
    {"animal", "IsAnimal3DAvatarEnabled", "IsAnimal3DAvatarEnabled"},
    {"custom", "IsCustom3DAvatarEnabled", "IsCustom3DAvatarEnabled"},
    {"filters", "IsFaceMakeupEnabled", "IsVideoFilterEnabled"},
    {"studio", "IsStudioEffectsEnabled", "IsStudioEffectEnabled"},
    {"poseAllowed", "IsPoseCorrectionEnabled", "IsPoseCorrectionEnabled"},
    {"canAvatar", "CanSupport3DAvatarEffect", "IsSupport3DAvatarEffect"},
    {"canFilters", "CanSupportFaceMakeup", "IsSupportFaceMakeup"},
    {"canLight", "CanSupportPortraitLighting", "IsSupportPortraitLighting"},
    {"canGreenVideo", "CanSupportGreenVirtualBackgroundVideo", "IsSupportGreenVideoVirtualBackground"},
    {"canSmartVideo", "CanSupportSmartVirtualBackgroundVideo", "IsSupportSmartVideoVirtualBackground"},
    {"canSmart", "CanSupportSmartVirtualBackground", "IsSupportSmartVirtualBackground"},
    {"canBlur", "CanSupportBlurVirtualBackground", "IsSupportBlurVirtualBackground"},
    {"canPose", "CanSupportPoseCorrection", "IsSupportPoseCorrection"},
};
// An unknown name records a non-fatal failure and falls back to the first entry, so the caller
// still gets a valid reference and the test goes on to its end, reported as failed.
const Role& role(const std::string& name) {
  for (const auto& r : kRoles)
    if (r.role == name) return r;
  ADD_FAILURE() << "no role " << name;
  return kRoles[0];
}

// The interface each role is asked of, per backend.
std::string meetingInterface(const std::string& name) {
  // These three are asked of the instance context, while "vbForced" falls through to
  // IBskConfContext with the remaining switches. Pose correction is split: "poseAllowed" is asked
  // here and "canPose" of the video API.
  if (name == "vb" || name == "vbLocked" || name == "poseAllowed") return "IBskConfInstContext";
  if (name.rfind("can", 0) == 0) return "IBskVideoAPI";
  return "IBskConfContext";
}
// Only two interfaces are involved here, so the prefix alone decides: "canBlur" gives
// IPSMediaClient and "vb" gives IPSContext.
std::string mainInterface(const std::string& name) {
  return name.rfind("can", 0) == 0 ? "IPSMediaClient" : "IPSContext";
}

Copy meetingCopy() {
  return {"meeting", [] { return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>().get(); },
          [](const std::string& r, std::int64_t v) { egret_controls::setAnswer(role(r).meeting, v); },
          [](const std::string& r) { egret_controls::setInterfacePresent(meetingInterface(r), false); },
          [](bool lowLight, bool manual, bool touchUp, bool pose, std::int64_t poseStatus) {
            // The bool arguments become 0 or 1 when stored as answers.
            egret_controls::setAnswer("IsLowLightEnabled", lowLight);
            // The backend is asked whether low light is automatic, the opposite of the argument,
            // so manual = true is stored as 0.
            egret_controls::setAnswer("IsAutoLowLightEnabled", !manual);
            egret_controls::setAnswer("IsTouchUpEnabled", touchUp);
            egret_controls::setAnswer("IsPoseCorrectionEnabled", pose);
            egret_controls::setAnswer("GetStatusByName pose_correction", poseStatus);
          }};
}
Copy mainCopy() {
  return {"main", [] { return VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>().get(); },
          [](const std::string& r, std::int64_t v) { ps_controls::setAnswer(role(r).main, v); },
          [](const std::string& r) { ps_controls::setInterfaceAvailable(mainInterface(r), false); },
          [](bool lowLight, bool manual, bool touchUp, bool pose, std::int64_t poseStatus) {
            // The user's own choices, as the Video tab writes them.
            auto* config = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoConfig();
            // These options are written through the video config service and not set as canned
            // answers, so the manager reads back stored choices. Only the pose status below is a
            // canned answer, under a different name from the meeting's.
            config->EnableLightAdaption(1, lowLight);
            config->EnableAutoLightAdaption(1, !manual);
            config->EnableFaceBeauty(1, touchUp);
            config->EnablePoseCorrection(1, pose);
            ps_controls::setAnswer("IsVideoModelDownloaded", poseStatus);
          }};
}

class EffectsQueriesTest : public EffectsBothCopiesTest {
 protected:
  void SetUp() override {
    // A fatal failure inside the base SetUp only returns from that function. The wrapper makes
    // this one stop too, so the copy is not chosen on a half-built environment.
    ASSERT_NO_FATAL_FAILURE(EffectsBothCopiesTest::SetUp());
    ps_controls::setCameras({{"cam", "FaceTime", ""}});
    // The parameter is true for the main application's copy and false for the meeting's; the log
    // test branches on the same value.
    copy = GetParam() ? mainCopy() : meetingCopy();
  }
  IVLVirtualEffectsMgrBase& mgr() { return *copy.manager(); }
  Copy copy;
};

using Query = bool (IVLVirtualEffectsMgrBase::*)();
// One row of the shared table: answers to set, the query to call and its result. The query is a
// pointer to a member of the common base, so the same row runs on either copy.
struct Case {
  const char* what;
  // Order matters: the first entry names the role whose interface is removed in
  // MissingInterfacesAnswerNo. Roles left out are expected to answer 0, as "avatar" must in
  // "custom without avatars".
  std::vector<std::pair<const char*, std::int64_t>> answers;
  Query query;
  bool expected;
};

// Switches count any non-zero answer; capabilities only exactly 1, except
// portrait lighting; the avatar kinds need avatars allowed.
const Case kCases[] = {
    {"vb switch 2", {{"vb", 2}}, &IVLVirtualEffectsMgrBase::isVideoVBEnable, true},
    {"vb switch 0", {{"vb", 0}}, &IVLVirtualEffectsMgrBase::isVideoVBEnable, false},
    {"vb locked -1", {{"vbLocked", -1}}, &IVLVirtualEffectsMgrBase::isVideoVirtualBkgndLocked, true},
    {"vb forced", {{"vbForced", 1}}, &IVLVirtualEffectsMgrBase::isForceEnableVideoVirtualBkgnd, true},
    {"video vb", {{"videoVB", 3}}, &IVLVirtualEffectsMgrBase::isDynamicVideoVirtualBkgndEnabled, true},
    {"generated vb", {{"generatedVB", 1}}, &IVLVirtualEffectsMgrBase::isGenerativeAIVBEnabled, true},
    {"filters", {{"filters", 2}}, &IVLVirtualEffectsMgrBase::isFaceMakeupEnabled, true},
    {"studio", {{"studio", 1}}, &IVLVirtualEffectsMgrBase::isStudioEffectsEnabled, true},
    {"animal without avatars",
     {{"animal", 1}, {"avatar", 0}},
     &IVLVirtualEffectsMgrBase::isAnimal3DAvatarEnabled,
     false},
    {"animal with avatars", {{"animal", 2}, {"avatar", 1}}, &IVLVirtualEffectsMgrBase::isAnimal3DAvatarEnabled, true},
    {"custom without avatars", {{"custom", 1}}, &IVLVirtualEffectsMgrBase::isCustom3DAvatarEnabled, false},
    {"custom with avatars", {{"custom", 1}, {"avatar", 1}}, &IVLVirtualEffectsMgrBase::isCustom3DAvatarEnabled, true},
    {"avatar effect 1", {{"canAvatar", 1}}, &IVLVirtualEffectsMgrBase::canSupport3DAvatarEffect, true},
    {"avatar effect 2", {{"canAvatar", 2}}, &IVLVirtualEffectsMgrBase::canSupport3DAvatarEffect, false},
    {"filters support 2", {{"canFilters", 2}}, &IVLVirtualEffectsMgrBase::canSupportFaceMakeup, false},
    {"portrait lighting 2", {{"canLight", 2}}, &IVLVirtualEffectsMgrBase::isDeviceSupportAttentionLight, true},
    {"green video 1", {{"canGreenVideo", 1}}, &IVLVirtualEffectsMgrBase::isSupportGreenVirtualBackgroundVideo, true},
    {"smart video 2", {{"canSmartVideo", 2}}, &IVLVirtualEffectsMgrBase::isSupportSmartVirtualBackgroundVideo, false},
    {"smart 1", {{"canSmart", 1}}, &IVLVirtualEffectsMgrBase::isSupportSmartVirtualBackground, true},
    {"blur 1", {{"canBlur", 1}}, &IVLVirtualEffectsMgrBase::isSupportBlurVirtualBackground, true},
    {"pose shown",
     {{"canPose", 1}, {"poseAllowed", 1}},
     &IVLVirtualEffectsMgrBase::shouldShowPoseCorrectionSetting,
     true},
    {"pose allowed 2",
     {{"canPose", 1}, {"poseAllowed", 2}},
     &IVLVirtualEffectsMgrBase::shouldShowPoseCorrectionSetting,
     false},
    {"pose unsupported",
     {{"canPose", 0}, {"poseAllowed", 1}},
     &IVLVirtualEffectsMgrBase::shouldShowPoseCorrectionSetting,
     false},
};

// Every row runs on the same manager, so the reset at the end of the loop keeps rows independent.
// Without it, the avatar answer of 1 left by "animal with avatars" would make "custom without
// avatars" return true.
TEST_P(EffectsQueriesTest, AnswersCountAsTheirKindSays) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(copy.name) + ": " + c.what);
    for (const auto& [r, v] : c.answers) copy.answer(r, v);
    EXPECT_EQ((mgr().*c.query)(), c.expected);
    for (const auto& r : kRoles) copy.answer(r.role, 0);
  }
}

// The answers still say yes when the interface goes away, so a false result comes from its absence
// and not from a zero answer.
TEST_P(EffectsQueriesTest, MissingInterfacesAnswerNo) {
  for (const auto& c : kCases) {
    // A row that already expects false would pass whether or not the interface mattered, so it
    // shows nothing here.
    if (!c.expected) continue;
    SCOPED_TRACE(std::string(copy.name) + ": " + c.what);
    for (const auto& [r, v] : c.answers) copy.answer(r, v);
    copy.removeInterface(c.answers.front().first);
    EXPECT_FALSE((mgr().*c.query)());
    // Both backends are put back whichever copy is running. An interface left absent would let a
    // later row return false for the wrong reason.
    egret_controls::setMeetingPresent(true);
    for (const auto& r : kRoles) {
      ps_controls::setInterfaceAvailable(mainInterface(r.role), true);
      copy.answer(r.role, 0);
    }
  }
}

// The main application turns backgrounds on for both copies before their own switch.
TEST_P(EffectsQueriesTest, MainApplicationTurnsBackgroundsOn) {
  // With the copy's own switch at 0, a true result can come only from the main application's flag.
  copy.answer("vb", 0);
  app_controls::ptAppFacts().videoVirtualBkgndEnabled = 1;
  EXPECT_TRUE(mgr().isVideoVBEnable());
}

// Sets the options through the manager itself, so the round trip covers its setters as well as its
// getters. Turning attention light off again shows that the getter follows the stored value and
// does not just stay true once set.
TEST_P(EffectsQueriesTest, CameraOptionsReadBackWhatWasSet) {
  EXPECT_FALSE(mgr().isPoseCorrectionEnabled());
  mgr().enablePoseCorrection(true);
  mgr().enableAttentionLight(true);
  EXPECT_TRUE(mgr().isPoseCorrectionEnabled());
  EXPECT_TRUE(mgr().isAttentionLightEnabled());
  mgr().enableAttentionLight(false);
  EXPECT_FALSE(mgr().isAttentionLightEnabled());
}

// One capability is answered yes and the other no, so both words appear in the log. The return
// values are ignored because the table above covers them. The main copy's log text is not its
// answer key: the green video answer is set as IsSupportGreenVideoVirtualBackground but logged as
// CanSupportGreenVideoVirtualBackground.
TEST_P(EffectsQueriesTest, CapabilityLogsNameTheCopysInterface) {
  copy.answer("canGreenVideo", 1);
  copy.answer("canSmartVideo", 0);
  mgr().isSupportGreenVirtualBackgroundVideo();
  mgr().isSupportSmartVirtualBackgroundVideo();
  if (GetParam()) {
    EXPECT_TRUE(env.logContains("[VLSTVirtualEffectsMgr] mediaClient->CanSupportGreenVideoVirtualBackground() == YES"));
    EXPECT_TRUE(env.logContains("mediaClient->CanSupportSmartVideoVirtualBackground() == NO"));
  } else {
    EXPECT_TRUE(env.logContains("[VLVirtualEffectsMgr] pVideoApi->CanSupportGreenVirtualBackgroundVideo() == YES"));
    EXPECT_TRUE(env.logContains("pVideoApi->CanSupportSmartVirtualBackgroundVideo() == NO"));
  }
  EXPECT_TRUE(env.logContains("isSystemVersionSupport == YES"));
}

// As many cells as fit at the minimum width share the row equally: 350 / 80 gives 4 cells of 87.5.
// The maximum does not cap the result, since 350 / 90 gives 3 cells of about 116.7 although the
// maximum is 100. A row narrower than the minimum still holds one cell, as wide as the row. Height
// is width divided by ratio, so 200 / 80 gives 2 cells of 100 by 50 at ratio 2.
TEST_P(EffectsQueriesTest, GridCellsFillTheRow) {
  struct {
    double min, max, ratio, width;
    NSSize expected;
  } cases[] = {{80, 100, 1, 350, {87.5, 87.5}},
               {90, 100, 1, 350, {350.0 / 3, 350.0 / 3}},
               {80, 100, 1, 60, {60, 60}},
               {80, 100, 2, 200, {100, 50}}};
  for (const auto& c : cases) {
    auto size = mgr().dynamicItemSizeWithMinItemWidth(c.min, c.max, c.ratio, c.width);
    // Widths such as 350 / 3 have no exact binary value, so sizes are compared within a tolerance.
    EXPECT_NEAR(size.width, c.expected.width, 1e-9) << c.min << " " << c.width;
    EXPECT_NEAR(size.height, c.expected.height, 1e-9) << c.min << " " << c.width;
  }
}

TEST_P(EffectsQueriesTest, AppearanceTileHeight) {
  // Heights build on a base of 136. Automatic low light adds 42, giving 178. Showing pose
  // correction adds 40, giving 176, and another 40 comes when it is on, its status is exactly 1
  // and no avatar is running, giving 216. A status of 2 or a running avatar leaves the height at
  // 176.
  struct {
    const char* what;
    bool lowLight, manual, touchUp, pose;
    std::int64_t poseStatus;
    bool portraitSupport, poseShown, avatarOn;
    double height;
  } cases[] = {
      {"all off", false, false, false, false, 0, false, false, false, 136},
      {"automatic low light", true, false, false, false, 0, false, false, false, 178},
      {"manual low light, portrait, touch-up", true, true, true, false, 0, true, false, false, 298},
      {"pose shown", false, false, false, false, 0, false, true, false, 176},
      {"pose shown, available and on", false, false, false, true, 1, false, true, false, 216},
      {"pose on while an avatar runs", false, false, false, true, 1, false, true, true, 176},
      {"pose status 2", false, false, false, true, 2, false, true, false, 176},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(copy.name) + ": " + c.what);
    // Every input is written for every row, zeros included, so nothing carries over from the row
    // before.
    copy.setCamera(c.lowLight, c.manual, c.touchUp, c.pose, c.poseStatus);
    copy.answer("canLight", c.portraitSupport);
    // The pose setting is shown only when support and permission both answer 1, so one flag drives
    // both roles.
    copy.answer("canPose", c.poseShown);
    copy.answer("poseAllowed", c.poseShown);
    // The copy record has no callback for a running avatar, so both backends are told and the one
    // not under test is unaffected in its result.
    egret_controls::setAnswer("Is3DAvatarApplied", c.avatarOn);
    ps_controls::setAnswer("Is3DAvatarEffectOpened", c.avatarOn);
    EXPECT_EQ(mgr().calculateVideoSettingHeight(), c.height);
  }
  // Without its settings interface the tile has height 0, not the base of 136. This comes last
  // because the test does not put the interfaces back.
  egret_controls::setInterfacePresent("IBskVideoSettingAPI", false);
  ps_controls::setInterfaceAvailable("IPSVideoConfig", false);
  EXPECT_EQ(mgr().calculateVideoSettingHeight(), 0);
}

// Runs each shared test twice, once per copy, with copyParamName supplying the suffix that tells
// the two apart in the results.
INSTANTIATE_TEST_SUITE_P(BothCopies, EffectsQueriesTest, ::testing::Values(false, true), copyParamName);

// Rows where the copies differ.
using MeetingEffectsTest = MeetingCopyTest;

// The limit is reached above 24, so 24 is still allowed and 25 is not. A negative count is passed
// on unchanged and does not count as reached. The loop ends on -1, so the 0 expected once the
// interface is gone cannot be a leftover answer.
TEST_F(MeetingEffectsTest, CartoonAvatarLimitIsMoreThanTwentyFour) {
  struct {
    std::int64_t count;
    bool reached;
  } cases[] = {{0, false}, {24, false}, {25, true}, {-1, false}};
  for (const auto& c : cases) {
    egret_controls::setAnswer("GetCustom3DAvatarCount", c.count);
    EXPECT_EQ(mgr()->humanCartoonAvatarCount(), c.count);
    EXPECT_EQ(mgr()->isCartoonAvatarReachedLimit(), c.reached) << c.count;
  }
  egret_controls::setInterfacePresent("IBskCustomAvatarDataAPI", false);
  EXPECT_EQ(mgr()->humanCartoonAvatarCount(), 0);
}

// Whether a path is needed depends on the type: type 0 is not effective even with one, type 1
// needs one, and type 3 is effective with an empty path and is the only type here that counts as
// blur.
TEST_F(MeetingEffectsTest, StoredBackgroundAnswers) {
  struct {
    std::int32_t type;
    const char* path;
    bool effective;
    bool blur;
  } cases[] = {{0, "/a.png", false, false},
               {1, "", false, false},
               {1, "/a.png", true, false},
               {2, "/v.mp4", true, false},
               {3, "", true, true}};
  for (const auto& c : cases) {
    BskVideoBkgndSetting setting;
    setting.bkg_type_ = c.type;
    setting.path_ = c.path;
    egret_controls::setBackgroundSetting(setting);
    EXPECT_EQ(mgr()->isVBSettingEffective(), c.effective) << c.type << " " << c.path;
    EXPECT_EQ(mgr()->vbSettingIsUseBlur(), c.blur) << c.type;
  }
  EXPECT_TRUE(env.logContains("[VLVirtualEffectsMgr] vbData.bkg_type_: 3"));

  // With no video API this copy has no record to read, so the flags are false and the colour is an
  // empty optional. The main application's copy differs: it falls back to a default record.
  egret_controls::setInterfacePresent("IBskVideoAPI", false);
  EXPECT_FALSE(mgr()->vbSettingIsUseBlur());
  EXPECT_TRUE(env.logContains("pVideoApi == nil"));
  EXPECT_FALSE(mgr()->vbSettingIsUseSmartVB());
  EXPECT_FALSE(mgr()->getVBReplaceColor().has_value());
}

// Red, green and blue all at 0 yield plain black even with a stored alpha of 128, which still
// shows in the log. Once red is 255 the stored alpha is used: 128 / 255 is about 0.502.
TEST_F(MeetingEffectsTest, ReplaceColour) {
  BskVideoBkgndSetting setting;
  setting.color_a_ = 128;
  egret_controls::setBackgroundSetting(setting);
  EXPECT_EQ(mgr()->getVBReplaceColor(), NSColor::blackColor());
  EXPECT_TRUE(env.logContains("getVBReplaceColor, (r, g, b, a) = (0, 0, 0, 128)"));

  setting.color_r_ = 255;
  egret_controls::setBackgroundSetting(setting);
  auto red = mgr()->getVBReplaceColor();
  // Stops the test if the optional is empty, because the lines below dereference it.
  ASSERT_TRUE(red.has_value());
  EXPECT_EQ(red->light(), 0xFF0000u);
  EXPECT_NEAR(red->alpha(), 0.502, 0.001);
}

// The value 2 separates two ways of reading an answer: the makeup lock takes it as yes, while the
// avatar state accepts only 1 and says no. Lip sync has an answer of its own here, so it can be on
// while the avatar reads as closed.
TEST_F(MeetingEffectsTest, MeetingOnlyQueriesAndAvatarState) {
  egret_controls::setAnswer("IsFaceMakeupLocked", 2);
  egret_controls::setAnswer("IsPhotoGenerationAvatarEnabled", 1);
  egret_controls::setAnswer("Is3DAvatarApplied", 2);
  egret_controls::setAnswer("IsLipsyncRunning", 1);
  EXPECT_TRUE(mgr()->isFaceMakeupLocked());
  EXPECT_TRUE(mgr()->isPhotoGenerationAvatarEnabled());
  EXPECT_FALSE(mgr()->is3DAvatarOpened());
  EXPECT_TRUE(mgr()->isLipsyncOpened());
}

TEST_F(MeetingEffectsTest, PhotorealisticAvatarNeedsPolicyTypeAndStore) {
  // The first row meets all three conditions and each later row breaks one: a policy of 2 instead
  // of 1, type 0, then a type the store does not recognise.
  struct {
    std::int64_t allowed;
    std::int32_t type;
    std::int64_t recognised;
    bool expected;
  } cases[] = {{1, 2, 1, true}, {2, 2, 1, false}, {1, 0, 1, false}, {1, 2, 0, false}};
  for (const auto& c : cases) {
    egret_controls::setAnswer("IsPhotorealisticAvatarEnabled", c.allowed);
    egret_controls::set3DAvatarSetting({c.type, 0, 0});
    egret_controls::setAnswer("IsPhotorealisticAvatarType", c.recognised);
    EXPECT_EQ(mgr()->avatarSettingIsUsePhotorealisticAvatar(), c.expected)
        << c.allowed << " " << c.type << " " << c.recognised;
  }
}

using MainEffectsTest = MainCopyTest;

// With its config interface gone this copy works from a default record of type 0, which uses smart
// background, is not effective and has black as its colour. The colour is present here, unlike in
// the meeting copy without its video API.
TEST_F(MainEffectsTest, DefaultBackgroundRecord) {
  ps_controls::setInterfaceAvailable("IPSVideoBkgndConfig", false);
  EXPECT_TRUE(mgr()->vbSettingIsUseSmartVB());
  EXPECT_FALSE(mgr()->vbSettingIsUseBlur());
  EXPECT_TRUE(env.logContains("[VLSTVirtualEffectsMgr] vbData.bkg_type: 0"));
  EXPECT_FALSE(mgr()->isVBSettingEffective());
  EXPECT_EQ(mgr()->getVBReplaceColor(), NSColor::blackColor());
}

TEST_F(MainEffectsTest, StoredBackgroundIsTheServicesRecord) {
  ps::PSVBConfig stored;
  stored.type = 1;
  stored.path = "/bg/a.png";
  stored.greenScreen = 0;
  // Red is deliberately out of range to exercise the clamp, and an alpha of 255 maps to 1.0.
  stored.pickColor.color = {300, 0, 0, 255};
  VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoBkgndConfig()->SetVBConfig(1, stored);
  EXPECT_TRUE(mgr()->isVBSettingEffective());
  EXPECT_FALSE(mgr()->vbSettingIsUseSmartVB());
  EXPECT_FALSE(mgr()->vbSettingIsUseBlur());
  EXPECT_TRUE(env.logContains("[VLSTVirtualEffectsMgr] vbData.bkg_type: 1"));
  auto colour = mgr()->getVBReplaceColor();
  ASSERT_TRUE(colour.has_value());
  EXPECT_EQ(colour->light(), 0xFF0000u);  // a channel above 255 is clamped
  EXPECT_EQ(colour->alpha(), 1.0);
}

// The count is the length of the service's avatar list, so the boundary is tested with real lists
// of 24 and 25 items instead of a canned number.
TEST_F(MainEffectsTest, CartoonAvatarLimitCountsTheServicesAvatars) {
  std::vector<ps::PSCustom3dAvatarItem> avatars(24);
  ps_controls::setAvatars(avatars, {});
  EXPECT_EQ(mgr()->humanCartoonAvatarCount(), 24);
  EXPECT_FALSE(mgr()->isCartoonAvatarReachedLimit());
  avatars.resize(25);
  ps_controls::setAvatars(avatars, {});
  EXPECT_TRUE(mgr()->isCartoonAvatarReachedLimit());
  ps_controls::setInterfaceAvailable("IPSVideo3dAvatarConfig", false);
  EXPECT_EQ(mgr()->humanCartoonAvatarCount(), 0);
}

// The service recognises the whole id, and only an id of two positive halves.
TEST_F(MainEffectsTest, PhotorealisticAvatarNeedsPolicyIdAndStore) {
  // Each row after the first breaks one condition: the second half of the id is 0, the policy is
  // 2, or the store does not recognise the id. The {3, 0} row is refused even though the store
  // answers 1.
  struct {
    std::int64_t allowed;
    ps::AvatarId selected;
    std::int64_t recognised;
    bool expected;
  } cases[] = {{1, {3, 1}, 1, true}, {1, {3, 0}, 1, false}, {2, {3, 1}, 1, false}, {1, {3, 1}, 0, false}};
  for (const auto& c : cases) {
    ps_controls::setAnswer("IsPhotorealisticAvatarEnabled", c.allowed);
    ps_controls::setAnswer("IsPhotorealisticAvatar", c.recognised);
    ps::PS3dAvatarConfig config;
    config.avatarId = c.selected;
    VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideo3dAvatarConfig()->Set3dAvatarConfig(1, config);
    EXPECT_EQ(mgr()->avatarSettingIsUsePhotorealisticAvatar(), c.expected)
        << c.allowed << " " << c.selected.index << " " << c.recognised;
  }
}

TEST_F(MainEffectsTest, DeepfakeGuardCountsOnlyOne) {
  struct {
    std::int64_t answer;
    bool disabled;
  } cases[] = {{1, true}, {2, false}, {0, false}};
  for (const auto& c : cases) {
    ps_controls::setAnswer("IsVideoEffectsDisabled", c.answer);
    EXPECT_EQ(mgr()->isDeepfakeEffectsDisabled(), c.disabled) << c.answer;
  }
  // The loop ends with an answer of 0, so the answer goes back to 1 first. The false result then
  // comes from the absent interface.
  ps_controls::setAnswer("IsVideoEffectsDisabled", 1);
  ps_controls::setInterfaceAvailable("IPSDeepfakeConfig", false);
  EXPECT_FALSE(mgr()->isDeepfakeEffectsDisabled());
}

TEST_F(MainEffectsTest, CrossProcessValuesAreNoUntilAMeetingPublishesThem) {
  auto manager = VLSTVirtualEffectsMgr::shared();
  // The window is opened first so that there is a page to count reloads on. The count is taken
  // after that, because appearing already causes a reload.
  manager->showVirtualEffectsWindow();
  auto page = manager->pageForScene(2);
  auto shown = page->reloadCount();  // the page reloads as it appears
  EXPECT_FALSE(manager->isImmersiveDisableVB());
  EXPECT_FALSE(manager->isMeetingDisableMirror());
  EXPECT_FALSE(manager->isVideoCutout());
  EXPECT_FALSE(manager->isVideoEnableAlphaMask());

  VLXProcEventBus::toPTBus()->publishCallToPath("xproc-value/meeting/video/vb/immersive-disable", {{"value", true}});
  // Lets the published call be delivered before the values are read. One published value changes
  // only its own flag and reloads the page exactly once.
  env.runUntilIdle();
  EXPECT_TRUE(manager->isImmersiveDisableVB());
  EXPECT_FALSE(manager->isVideoCutout());
  EXPECT_EQ(page->reloadCount(), shown + 1);
}

// Lip sync is asked of the selected camera, and of none while no camera is selected.
TEST_F(MainEffectsTest, AvatarStateFollowsTheCamera) {
  // Both states come from this one answer in the main copy, unlike in a meeting. Lip sync also
  // needs a selected camera, so it stays false until "cam" is set, and an answer of 2 turns both
  // states off because only 1 counts.
  ps_controls::setAnswer("Is3DAvatarEffectOpened", 1);
  EXPECT_TRUE(mgr()->is3DAvatarOpened());
  EXPECT_FALSE(mgr()->isLipsyncOpened());
  VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoConfig()->SetVideoDefaultDeviceId(1, "cam");
  EXPECT_TRUE(mgr()->isLipsyncOpened());
  ps_controls::setAnswer("Is3DAvatarEffectOpened", 2);
  EXPECT_FALSE(mgr()->is3DAvatarOpened());
  EXPECT_FALSE(mgr()->isLipsyncOpened());
}

}  // namespace
