/*
 * Runs the meeting's manager and the main process's manager through applying, clearing and
 * choosing filters and studio effects. Tests set up answers and stored settings through
 * egret_controls for the meeting and ps_controls for the settings service, call a manager with a
 * preview view, then read back the recorded calls. The recordings pile up during a test, so a test
 * clears them or counts over several steps. Where nothing should be applied, the proof is a
 * missing call, often together with a log line that gives the reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "ImageIO/ImageIO.h"
#include "Kestrel/VLAlertPanel.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgr.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "ps/Controls.h"
#include "support/DownloadDoubles.h"
#include "support/VeltModuleTest.h"

namespace {
using Calls = std::vector<std::string>;

// What the meeting was told, of the calls whose name starts with one of the prefixes.
Calls meetingCalls(std::initializer_list<const char*> prefixes) {
  // Calls come out in the order they were made, whatever the order of the prefixes. A call
  // matching two prefixes would be listed twice, so no prefix passed in should be the start of
  // another.
  Calls out;
  for (const auto& call : egret_controls::calls())
    for (const char* prefix : prefixes)
      if (call.rfind(prefix, 0) == 0) out.push_back(call);
  return out;
}
Calls serviceCalls(const char* prefix) {
  Calls out;
  for (const auto& call : ps_controls::events())
    if (call.rfind(prefix, 0) == 0) out.push_back(call);
  return out;
}
// Builds a filter record named after its index, such as F5 for index 5. An empty path means the
// filter has no data file.
BskFaceMakeupItem filter(std::int32_t type, std::int32_t index, std::string dataPath = {}) {
  BskFaceMakeupItem item;
  item.type = type;
  item.index = index;
  item.name = "F" + std::to_string(index);
  item.dataPath = dataPath;
  return item;
}

class FilterApplicationTest : public EffectsTest {
 protected:
  void SetUp() override {
    // A fatal failure inside the base set-up only leaves that function, so the macro is needed to
    // stop here as well.
    ASSERT_NO_FATAL_FAILURE(EffectsTest::SetUp());
    egret_controls::setMeetingPresent(true);
    egret_controls::setConfContextPresent(true);
    egret_controls::setCurrentCamera("cam");
    // Filters and studio effects allowed and supported in both processes.
    for (const char* q : {"IsFaceMakeupEnabled", "CanSupportFaceMakeup", "IsStudioEffectsEnabled"})
      egret_controls::setAnswer(q, 1);
    // The two processes ask the same kind of question under different names, so each needs its own
    // answers.
    for (const char* q : {"IsVideoFilterEnabled", "IsSupportFaceMakeup"}) ps_controls::setAnswer(q, 1);
  }
  // The router must hand out this concrete class for the protocol, because the result of the cast
  // is dereferenced straight away.
  VLVirtualEffectsMgr& meeting() {
    return *std::dynamic_pointer_cast<VLVirtualEffectsMgr>(
        VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>());
  }
  VLSTVirtualEffectsMgr& main() {
    return *std::dynamic_pointer_cast<VLSTVirtualEffectsMgr>(
        VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>());
  }
  // Being a member, this is installed before SetUp runs and stays for the whole test. Tests use it
  // to mark components as missing.
  download_doubles::Installed downloads = download_doubles::install();
  std::shared_ptr<NSView> preview = std::make_shared<NSView>();
};

TEST_F(FilterApplicationTest, MeetingPreviewGetsTheFirstStoredFilterOnly) {
  // The filters are on offer but none is applied yet, so the first run has nothing to put on and
  // just switches filters off.
  egret_controls::setFaceMakeupItems(1, {filter(1, 5), filter(1, 6)});
  meeting().runMakeup(preview);
  EXPECT_EQ(meetingCalls({"DisableAllVideoFilters", "ApplyFaceMakeupItem"}), Calls{"DisableAllVideoFilters"});
  EXPECT_TRUE(env.logContains("setting is empty"));

  egret_controls::clearCalls();
  // Two filters are stored, and just {1, 5} may reach the preview. It does so without a call to
  // switch filters off first.
  egret_controls::setAppliedFaceMakeups({{1, 5}, {1, 6}});
  meeting().runMakeup(preview);
  EXPECT_EQ(meetingCalls({"DisableAllVideoFilters", "ApplyFaceMakeupItem"}),
            Calls{R"(ApplyFaceMakeupItem 1 5 1 "no image")"});
  EXPECT_TRUE(env.logContains("ApplyFaceMakeupItem: 1 5"));
}

TEST_F(FilterApplicationTest, FiltersDrawnFromImageDataNeedTheirFile) {
  // The odd size of 4 x 3 makes the image recognisable in the recorded call, which shows that the
  // file was really read.
  auto png = (env.tempDirectory() / "lut.png").string();
  ASSERT_TRUE(ImageIOWritePNG(ImageIOBitmap{4, 3, std::vector<std::uint8_t>(4 * 3 * 4, 9)}, png));
  egret_controls::setAnswer("NeedImageData", 1);
  struct Case {
    BskFaceMakeupItem item;
    const char* expected;  // the call, or the log line when nothing is applied
  };
  // The first row is complete, and each of the others takes one thing away: the path, the file
  // behind the path, and the list entry, since the setting asks for index 1 while the list holds
  // index 9.
  const Case cases[] = {
      {filter(2, 1, png), R"(ApplyFaceMakeupItem 2 1 1 "4x3")"},
      {filter(2, 1), "data.type_: 2, data.index_: 1, dataPath is Empty"},
      {filter(2, 1, png + ".missing"), "data.type_: 2, data.index_: 1, imageRep is nil"},
      {filter(2, 9, png), "data.type_: 2, data.index_: 1, GetItem is NULL"},
  };
  egret_controls::setAppliedFaceMakeups({{2, 1}});
  for (const auto& c : cases) {
    // Without this the first row's successful call would still be there for the later rows. The
    // log is not cleared, which works because each failing row expects a different line.
    egret_controls::clearCalls();
    egret_controls::setFaceMakeupItems(1, {c.item});
    meeting().effectiveCurrentSettingToView(preview);
    auto applied = meetingCalls({"ApplyFaceMakeupItem"});
    if (std::string(c.expected).rfind("Apply", 0) == 0)
      EXPECT_EQ(applied, Calls{c.expected});
    else
      EXPECT_TRUE(applied.empty() && env.logContains(c.expected)) << c.expected;
  }
}

TEST_F(FilterApplicationTest, AConsentPromptStopsTheApply) {
  // Consent is asked for the first stored filter alone, so type 4 appears in the question and type
  // 1 does not. The prompt also holds back the call that switches filters off, so the preview
  // stays as it was.
  egret_controls::setAppliedFaceMakeups({{4, 2}, {1, 1}});
  egret_controls::setAnswer("NeedBiometricConsentForFaceMakeupType", 1);
  egret_controls::setAnswer("NeedPromptBiometricDisclaimer", 1);
  meeting().runMakeup(preview);
  EXPECT_TRUE(meetingCalls({"ApplyFaceMakeupItem", "DisableAllVideoFilters"}).empty());
  EXPECT_EQ(meetingCalls({"NeedBiometricConsentForFaceMakeupType"}), Calls{"NeedBiometricConsentForFaceMakeupType 4"});
  EXPECT_TRUE(meeting().avatarLegalAlert()->isVisible());

  ps_controls::setAnswer("NeedPromptBiometricDisclaimer", 1);
  main().runMakeup(preview);
  EXPECT_TRUE(serviceCalls("SetAppliedVideoFilters").empty());
  // In the main process an answer of 1 holds the write back, while 2 lets the stored filter {3, 4}
  // through as "3:4".
  ps_controls::setAnswer("NeedPromptBiometricDisclaimer", 2);
  ps_controls::setAppliedVideoFilters({{3, 4}});
  main().runMakeup(preview);
  EXPECT_EQ(serviceCalls("SetAppliedVideoFilters"), Calls{R"(SetAppliedVideoFilters 1 "3:4")"});
}

TEST_F(FilterApplicationTest, PoliciesAndTheComponentStopTheApply) {
  egret_controls::setAppliedFaceMakeups({{1, 1}});
  downloads.ondemand->missing = {4};
  meeting().runMakeup(preview);
  EXPECT_TRUE(env.logContains("pinholeDownloadMgr needUpdate"));
  // The component is made available again so that just the policy is left to stop the second run.
  // The final check covers both runs, as the calls are not cleared in between.
  downloads.ondemand->missing.clear();
  egret_controls::setAnswer("CanSupportFaceMakeup", 0);
  meeting().runMakeup(preview);
  EXPECT_TRUE(env.logContains("canSupportFaceMakeup not ennale"));
  EXPECT_TRUE(meetingCalls({"ApplyFaceMakeupItem"}).empty());
}

// Key-colour picking: the meeting keeps its setting, the main process writes an empty list.
TEST_F(FilterApplicationTest, InvalidatingFilters) {
  egret_controls::setAppliedFaceMakeups({{1, 1}});
  meeting().invalidateAllMakeup(preview);
  EXPECT_EQ(meetingCalls({"DisableAllVideoFilters"}).size(), 1u);
  EXPECT_EQ(egret_controls::appliedFaceMakeups().size(), 1u);

  ps_controls::setAppliedVideoFilters({{1, 1}});
  main().invalidateAllMakeup(preview);
  EXPECT_TRUE(ps_controls::appliedVideoFilters().empty());
}

TEST_F(FilterApplicationTest, HostSelection) {
  auto meetingPage = visiblePage(meeting());
  // Only the low 32 bits of the type count: the 7 in the upper half is dropped and type 3 is
  // stored.
  meeting().selectMakeupFilterWithType((std::int64_t{7} << 32) | 3, 0);
  ASSERT_EQ(egret_controls::appliedFaceMakeups().size(), 1u);
  EXPECT_EQ(egret_controls::appliedFaceMakeups()[0].type, 3);
  EXPECT_EQ(meetingPage->reloadCount(), 1);
  // A negative index clears the filter and does not reload the page, so the count stays at 1.
  meeting().selectMakeupFilterWithType(3, -1);
  EXPECT_TRUE(egret_controls::appliedFaceMakeups().empty());
  EXPECT_EQ(meetingPage->reloadCount(), 1);
  // While this answer is 1, choosing a filter leaves the stored list empty.
  egret_controls::setAnswer("Is3DAvatarApplied", 1);
  meeting().selectMakeupFilterWithType(1, 2);
  EXPECT_TRUE(egret_controls::appliedFaceMakeups().empty());

  // The main process reloads after a non-negative index even without its configuration.
  auto mainPage = visiblePage(main());
  ps_controls::setInterfaceAvailable("IPSVideoFilterConfig", false);
  main().selectMakeupFilterWithType(1, 2);
  EXPECT_EQ(mainPage->reloadCount(), 1);
  // Unlike the selection before it, this reloads nothing when the configuration is missing, so the
  // count is still 1.
  main().makeApplyAllButtonChecked(true);
  EXPECT_TRUE(env.logContains("filterConfig == nil"));
  EXPECT_EQ(mainPage->reloadCount(), 1);
}

TEST_F(FilterApplicationTest, StudioEffectsCheckConsentOnceAndApplyEachKind) {
  // Kinds are handled in the order 0, 1, 2: the two that are not set are removed, and kind 2 is
  // applied. The value 0x112233 is recorded in decimal as 1122867.
  egret_controls::setStudioEffectSetting({2, 3, 7, 0, 0x112233, 60});
  egret_controls::setAnswer("NeedPromptBiometricDisclaimer", 0);
  meeting().runStudioEffects(preview);
  EXPECT_EQ(meetingCalls({"ApplyStudioEffect", "RemoveStudioEffect"}),
            (Calls{"RemoveStudioEffect 0", "RemoveStudioEffect 1", "ApplyStudioEffect 2 -1 7 1122867 60"}));

  egret_controls::clearCalls();
  // A pending prompt stops the run before any kind is touched, so even the removals are missing.
  egret_controls::setAnswer("NeedPromptBiometricDisclaimer", 1);
  meeting().runStudioEffects(preview);
  EXPECT_TRUE(meetingCalls({"ApplyStudioEffect", "RemoveStudioEffect"}).empty());
  EXPECT_TRUE(env.logContains("checkPopFaceLegalAlertIfNeed"));
}

TEST_F(FilterApplicationTest, StudioEffectsStopWhenBackgroundsAndFiltersAreBothOffAndLocked) {
  egret_controls::setStudioEffectSetting({0, 1, 2, 0, 0, 50});
  egret_controls::setAnswer("IsFaceMakeupEnabled", 0);
  egret_controls::setAnswer("IsFaceMakeupLocked", 1);
  egret_controls::setAnswer("IsVideoVirtualBkgndEnabled", 0);
  egret_controls::setAnswer("IsVideoVirtualBkgndLocked", 1);
  meeting().runStudioEffects(preview);
  EXPECT_TRUE(meetingCalls({"ApplyStudioEffect", "RemoveStudioEffect"}).empty());
  // Filters are still off here but no longer locked. That alone lets the effect through, because
  // the run stops only when backgrounds and filters are each both off and locked.
  egret_controls::setAnswer("IsFaceMakeupLocked", 0);
  meeting().runStudioEffects(preview);
  EXPECT_EQ(meetingCalls({"ApplyStudioEffect"}).size(), 1u);
}

TEST_F(FilterApplicationTest, RemovingStudioEffectsWithoutSaving) {
  egret_controls::setStudioEffectSetting({1, 2, 4, 0, 0, 50});
  // The flag decides whether the stored settings go too: with false the effects just leave the
  // preview, with true the settings are cleared as well.
  meeting().invalidateAllStudioEffectSettingToView(preview, false);
  EXPECT_EQ(meetingCalls({"RemoveAllStudioEffects", "ClearAllStudioEffectSettings"}), Calls{"RemoveAllStudioEffects"});
  meeting().invalidateAllStudioEffectSettingToView(preview, true);
  EXPECT_EQ(meetingCalls({"ClearAllStudioEffectSettings"}).size(), 1u);

  ps_controls::setStudioEffectConfig({{3, {3, 4, 0, 50, 0}}});
  // The main process differs from the meeting: its stored configuration is emptied even though the
  // flag is false.
  main().invalidateAllStudioEffectSettingToView(preview, false);
  EXPECT_TRUE(ps_controls::studioEffectConfig().empty());
}

TEST_F(FilterApplicationTest, CameraStartReappliesUnlessPickingTheKeyColour) {
  egret_controls::setAppliedFaceMakeups({{1, 5}});
  egret_controls::setFaceMakeupItems(1, {filter(1, 5)});
  meeting().setIsPickingVBColor(true);
  meeting().reflectAllVBRelatedEffect(preview);
  EXPECT_TRUE(meetingCalls({"ApplyFaceMakeupItem"}).empty());
  meeting().setIsPickingVBColor(false);
  meeting().reflectAllVBRelatedEffect(preview);
  // The four calls are the one filter being applied and a removal for each of the three studio
  // effect kinds.
  EXPECT_EQ(meetingCalls({"ApplyFaceMakeupItem", "RemoveStudioEffect"}).size(), 4u);
}

// The applied filter's record: gone clears the setting, data missing starts
// its download; one reload either way.
TEST_F(FilterApplicationTest, FilterListNoteWalksTheAppliedFilters) {
  auto page = visiblePage(meeting());
  // With type and index at -1 the note names no single filter, so the managers go through the
  // applied ones. Category 2 is ignored and category 1 is acted on.
  auto post = [](int cate) {
    NSNotificationCenter::defaultCenter().postNotificationName("kVLFaceMakeupThumbDownloaded", nullptr,
                                                               {{"type", -1}, {"index", -1}, {"cate", cate}});
  };
  egret_controls::setAppliedFaceMakeups({{1, 5}});
  // The record exists but has no data path, so the filter stays applied and its download starts.
  egret_controls::setFaceMakeupItems(1, {filter(1, 5)});
  post(2);
  EXPECT_EQ(page->reloadCount(), 0);
  post(1);
  EXPECT_EQ(meetingCalls({"DownloadItem"}), Calls{"DownloadItem 1 5"});
  EXPECT_EQ(page->reloadCount(), 1);
  egret_controls::setFaceMakeupItems(1, {});
  post(1);
  EXPECT_TRUE(egret_controls::appliedFaceMakeups().empty());
  EXPECT_EQ(page->reloadCount(), 2);

  auto mainPage = visiblePage(main());
  // The service was given no record for {1, 5}, so the main manager drops it from the setting and
  // reloads its page once.
  ps_controls::setAppliedVideoFilters({{1, 5}});
  post(1);
  EXPECT_TRUE(ps_controls::appliedVideoFilters().empty());
  EXPECT_EQ(mainPage->reloadCount(), 1);
}
}  // namespace
