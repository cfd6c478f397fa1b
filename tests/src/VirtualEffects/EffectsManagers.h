/*
 * Lets one typed test body run against either copy of the page by giving two structs of static
 * functions the same member names. A case reaches them through TypeParam, and the page fixture
 * through its Copy parameter. Facts go in through answer, signIn, the flag setters and the seed
 * functions; the page comes from manager(), and firstUseFlags, backgroundBlurred and filterApplied
 * read back what is stored after it has acted. The structs hold no state of their own: it all
 * lives in the simulated process behind them. A member that shared cases use must therefore exist
 * in both structs with a matching signature.
 */
#pragma once

// The two copies of the effects page as typed tests run them: each copy's
// page, manager and view classes, and where its process keeps the facts a
// case sets: the meeting's conference, or the settings service and the main
// application. Cases name queries by the meeting's names; the main copy's
// service answers them under its own. No case sets a manager's answer.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "App/PTAppControls.h"
#include "CopyNames.h"
#include "Egret/Controls.h"
#include "Egret/IBskVideoAPI.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "ps/Controls.h"
#include "ps/IPSApp.h"
#include "ps/IPSMediaAgent.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoBkgndConfig.h"
#include "ps/IPSVideoConfig.h"
#include "ps/StudioEffectControls.h"

// The queries a page case sets, by the meeting's names.
inline constexpr const char* kEffectsPageQueries[] = {"IsVideoVirtualBkgndEnabled",
                                                      "IsVideoVirtualBkgndLocked",
                                                      "IsVideoVirtualBkgndForced",
                                                      "IsFaceMakeupEnabled",
                                                      "CanSupportFaceMakeup",
                                                      "IsStudioEffectsEnabled",
                                                      "Is3DAvatarEnabled",
                                                      "IsAnimal3DAvatarEnabled",
                                                      "IsCustom3DAvatarEnabled",
                                                      "CanSupport3DAvatarEffect",
                                                      "CanSupportSmartVirtualBackground",
                                                      "CanSupportGreenVirtualBackgroundVideo",
                                                      "CanSupportBlurVirtualBackground",
                                                      "CanSupportPortraitLighting"};

struct MeetingPageCopy {
  using Page = VLVirtualEffectsViewController;
  using Manager = IVLVirtualEffectsMgr;
  using Preview = VLVEVideoPreviewController;
  using RootView = VLVirtualEffectsView;
  using HighlightView = VLVEHighlightView;
  using CreateContainer = VLVECreateBackgroundContainerVC;
  using MaskView = VLVEAvatarWindowMaskView;
  using Window = VLVirtualEffectsWindow;
  // Lets a shared case state an expected difference without a second body: the leave case expects
  // the colour panel still open at the note exactly when this is false.
  static constexpr bool kMain = false;
  static constexpr const char* kActionItemClass = "VLVECollectionViewVBActionItem";
  // Has to spell the class that Page names above. The compiler does not compare the text with the
  // type, so a rename must be made in both places.
  static constexpr const char* kPageClass = "VLVirtualEffectsViewController";
  static constexpr std::uint64_t kQuestionFlag = 0x40;

  static void setUp() {
    egret_controls::setMeetingPresent(true);
    signIn(true);
  }
  // The first facts again, for a table's next row.
  static void resetFacts() {
    // The reset comes before setUp, so it cannot wipe the meeting and the sign-in that setUp puts
    // in place.
    egret_controls::reset();
    setUp();
  }
  static void answer(const std::string& query, std::int64_t value) { egret_controls::setAnswer(query, value); }
  static void signIn(bool on) { egret_controls::setPTLogin(on); }
  // The green-screen question's home: the conference context's first-time flags.
  static std::uint64_t firstUseFlags() { return egret_controls::firstTimeFlags(); }
  // Takes the whole flag word, not a bit to add. The leave case passes kQuestionFlag alone and
  // expects exactly that value back.
  static void setFirstUseFlags(std::uint64_t flags) { egret_controls::setFirstTimeFlags(flags); }
  static void setContextPresent(bool present) { egret_controls::setConfContextPresent(present); }
  // The protocol type alone selects the manager; both copies ask the same shared router.
  static std::shared_ptr<Manager> manager() { return VLRouterCenter::shared().singletonForProtocol<Manager>(); }

  // A stored choice of each kind that needs the media-processing component.
  static void seedBlurredBackground() {
    BskVideoBkgndSetting blur;
    blur.bkg_type_ = kBlur;
    egret_controls::setBackgroundSetting(blur);
  }
  // Reads the setting that seedBlurredBackground wrote, so it turns false once a different
  // background type is stored.
  static bool backgroundBlurred() { return egret_controls::backgroundSetting().bkg_type_ == kBlur; }
  static void seedFilter(std::int32_t type, std::int32_t index) {
    egret_controls::setFaceMakeupItems(1, {{type, index, "", "Warm", ""}});
    // The applied entry refers to the item listed above by its type and index, so both lines must
    // use the same pair.
    egret_controls::setAppliedFaceMakeups({{type, index}});
  }
  // True for any applied filter, not only the seeded one.
  static bool filterApplied() { return !egret_controls::appliedFaceMakeups().empty(); }
  static void seedLipColour(std::int32_t type, std::int32_t index) {
    egret_controls::setFaceMakeupItems(4, {{type, index, "", "Lip", ""}});
    egret_controls::setFaceMakeupDataReady(type, index, true);
    // The fields are positional and their order differs between the copies: 0x192FE2 and 30 come
    // fifth and sixth here, but third and fourth in the main copy's config.
    egret_controls::setStudioEffectSetting(BskStudioEffectSettingData{0, type, index, 0, 0x192FE2, 30});
  }
  static constexpr std::int32_t kBlur = 3;
};

struct MainPageCopy {
  using Page = VLSTVirtualEffectsViewController;
  using Manager = IVLSTVirtualEffectsMgr;
  using Preview = VLSTVirtualEffectsVideoPreviewController;
  using RootView = VLSTVirtualEffectsView;
  using HighlightView = VLSTVirtualEffectsHighlightView;
  using CreateContainer = VLSTVirtualEffectsCreateBackgroundContainerVC;
  using MaskView = VLSTVirtualEffectsAvatarWindowMaskView;
  using Window = VLSTVirtualEffectsWindow;
  static constexpr bool kMain = true;
  static constexpr const char* kActionItemClass = "VLSTVirtualEffectsCollectionViewVBActionItem";
  static constexpr const char* kPageClass = "VLSTVirtualEffectsViewController";
  // The same bit as the meeting's 0x40, written in decimal.
  static constexpr std::uint64_t kQuestionFlag = 64;

  static void setUp() {
    ps_controls::setCameras({{"cam", "FaceTime", ""}});
    // The camera shows no avatar (the service's camera answers 1 by default).
    ps_controls::setAnswer("Is3DAvatarEffectOpened", 0);
    signIn(true);
  }
  // Puts back only the listed queries, the context, the flags and what setUp sets. Whatever the
  // seed functions stored stays, as does the answer to a query that is neither in the list nor set
  // by setUp.
  static void resetFacts() {
    // Goes through answer, so the list needs the meeting's names only; "IsFaceMakeupEnabled", for
    // one, clears "IsVideoFilterEnabled".
    for (const char* query : kEffectsPageQueries) answer(query, 0);
    ps_controls::setInterfaceAvailable("IPSContext", true);
    ps_controls::setUserFlags(0);
    setUp();
  }
  static void answer(const std::string& query, std::int64_t value) {
    ps_controls::setAnswer(serviceName(query), value);
  }
  static void signIn(bool on) { app_controls::ptAppFacts().loggedIn = on; }
  // The settings service's scene-1 context keeps it.
  static std::uint64_t firstUseFlags() { return ps_controls::userFlags(); }
  static void setFirstUseFlags(std::uint64_t flags) { ps_controls::setUserFlags(flags); }
  static void setContextPresent(bool present) { ps_controls::setInterfaceAvailable("IPSContext", present); }
  static std::shared_ptr<Manager> manager() { return VLRouterCenter::shared().singletonForProtocol<Manager>(); }

  static void seedBlurredBackground() {
    ps::PSVBConfig blur;
    blur.type = kBlur;
    // The first argument must match the one backgroundBlurred passes to GetVBConfig, or the check
    // would read a different entry from the one seeded.
    backgrounds()->SetVBConfig(1, blur);
  }
  static bool backgroundBlurred() { return backgrounds()->GetVBConfig(1, nullptr).type == kBlur; }
  static void seedFilter(std::int32_t type, std::int32_t index) {
    ps_controls::setVideoFilters({{type, index, "", "Warm", ""}});
    // The main copy also marks the filter's data as ready, a step the meeting's seedFilter does
    // not have.
    ps_controls::setVideoFilterDataReady(type, index);
    ps_controls::setAppliedVideoFilters({{type, index}});
  }
  static bool filterApplied() { return !ps_controls::appliedVideoFilters().empty(); }
  static void seedLipColour(std::int32_t type, std::int32_t index) {
    velt_data::FaceMakeupItem_s lip;
    lip.type = type;
    lip.index = index;
    lip.name = "Lip";
    // The lip list is number 1 here and number 4 in the meeting.
    ps_controls::setStudioEffectItems(1, {lip});
    ps_controls::setStudioEffectDataReady(type, index, true);
    // Takes the current configs, replaces entry 1 and writes the whole set back, so the other
    // entries keep their values.
    auto configs = ps_controls::studioEffectConfig();
    configs[1] = ps::PSStudioEffectSingleConfig{type, index, 0x192FE2, 30, 0};
    ps_controls::setStudioEffectConfig(configs);
  }
  static constexpr std::int32_t kBlur = 3;
  // Each getter's result is dereferenced at once, so the simulated app and its media, video and
  // config objects must exist before a background is seeded or read.
  static ps::IPSVideoBkgndConfig* backgrounds() {
    return ps_controls::simulatedApp()->GetMediaAgent()->GetVideoAgent()->GetVideoConfig()->GetVideoBkgndConfig();
  }

  // The service's name of a query the meeting names otherwise.
  static std::string serviceName(const std::string& query) {
    // Built once, on the first call. It holds only the names that differ, so a new query the
    // service names otherwise needs a row here, or its answer is set under the meeting's name.
    static const std::map<std::string, std::string> names = {
        {"IsFaceMakeupEnabled", "IsVideoFilterEnabled"},
        {"CanSupportFaceMakeup", "IsSupportFaceMakeup"},
        {"IsStudioEffectsEnabled", "IsStudioEffectEnabled"},
        {"CanSupport3DAvatarEffect", "IsSupport3DAvatarEffect"},
        {"CanSupportSmartVirtualBackground", "IsSupportSmartVirtualBackground"},
        {"CanSupportGreenVirtualBackgroundVideo", "IsSupportGreenVideoVirtualBackground"},
        {"CanSupportBlurVirtualBackground", "IsSupportBlurVirtualBackground"},
        {"CanSupportPortraitLighting", "IsSupportPortraitLighting"},
    };
    auto it = names.find(query);
    // A name without a row passes through unchanged: "Is3DAvatarEnabled" stays as it is, while
    // "CanSupportFaceMakeup" becomes "IsSupportFaceMakeup".
    return it == names.end() ? query : it->second;
  }
};

using PageCopies = ::testing::Types<MeetingPageCopy, MainPageCopy>;
using PageCopyNames = CopyNames<MainPageCopy>;
