/*
 * Supplies the simulated conference objects: context, instance, conference API and local user. The
 * classes keep no fields of their own; they read the shared state on each call, so a pointer
 * obtained earlier reflects later changes. The getters at the end decide from presence flags
 * whether a caller gets an object or null. Most context queries go through query(), which logs the
 * name and uses it as the key for a seeded answer.
 */
#include "Egret/Egret+Internal.h"
#include "Egret/IBskConfAPI.h"
#include "Egret/IBskConfContext.h"
#include "Egret/IBskConfInst.h"
#include "Egret/VLConfHelper.h"

using namespace vl_egret;

namespace {

class SimulatedConfContext : public IBskConfContext {
 public:
  // This query and the two after it read plain fields set through egret_controls and leave no
  // entry in the call log.
  int IsWebEnableAutoHideInterfaces() override { return state().webEnableAutoHide; }
  int IsCheckedNotAllowAutoHideInterfaces(bool* locked) override {
    // Written only if the caller passed a pointer and the state is set to report the lock;
    // otherwise the caller's value survives. The checked value is returned in either case.
    if (locked && state().reportsLocked) *locked = state().locked;
    return state().checked;
  }
  int IsSwitchThemeDisabled() override { return state().switchThemeDisabled; }
  int IsFirstTimeFlagSet(std::uint64_t mask) override {
    state().call("IsFirstTimeFlagSet", mask);
    std::lock_guard lock(state().mutex);
    // All bits of the mask must be set: with flags 5, mask 4 gives 1 and mask 6 gives 0. Mask 0 is
    // ruled out first, because the comparison alone would hold for it.
    return mask != 0 && (state().firstTimeFlags & mask) == mask ? 1 : 0;
  }
  void ClearFirstTimeFlag(std::uint64_t mask) override {
    state().call("ClearFirstTimeFlag", mask);
    std::lock_guard lock(state().mutex);
    state().firstTimeFlags &= ~mask;
  }
  void SetFirstTimeFlag(std::uint64_t mask, bool value) override {
    state().call("SetFirstTimeFlag", mask, value);
    std::lock_guard lock(state().mutex);
    // Touches just the masked bits: flags 5 with mask 2 and true become 7, and flags 5 with mask 1
    // and false become 4.
    state().firstTimeFlags = value ? state().firstTimeFlags | mask : state().firstTimeFlags & ~mask;
  }
  int IsShowSmartRecognitionForVoice() override { return query("IsShowSmartRecognitionForVoice", 0); }
  int IsUserAcceptedSmartRecognitionVoicePopup() override {
    return query("IsUserAcceptedSmartRecognitionVoicePopup", 0);
  }
  int IsPersonalizedAudioIsolationDisabled() override { return query("IsPersonalizedAudioIsolationDisabled", 0); }
  int IsVideoVirtualBkgndEnabled() override { return query("IsVideoVirtualBkgndEnabled", 0); }
  int IsVideoVirtualBkgndLocked() override { return query("IsVideoVirtualBkgndLocked", 0); }
  int IsVideoVirtualBkgndForced() override { return query("IsVideoVirtualBkgndForced", 0); }
  int IsDynamicVideoVirtualBkgndEnabled() override { return query("IsDynamicVideoVirtualBkgndEnabled", 0); }
  int IsGenerativeAIVBEnabled() override { return query("IsGenerativeAIVBEnabled", 0); }
  int IsVirtualBkgndDeletable() override { return query("IsVirtualBkgndDeletable", 0); }
  int IsAddVirtualBkgndEnabled() override { return query("IsAddVirtualBkgndEnabled", 0); }
  int IsAddVirtualBkgndVisible() override { return query("IsAddVirtualBkgndVisible", 0); }
  int Is3DAvatarEnabled() override { return query("Is3DAvatarEnabled", 0); }
  int IsAnimal3DAvatarEnabled() override { return query("IsAnimal3DAvatarEnabled", 0); }
  int IsCustom3DAvatarEnabled() override { return query("IsCustom3DAvatarEnabled", 0); }
  int IsFaceMakeupEnabled() override { return query("IsFaceMakeupEnabled", 0); }
  int IsFaceMakeupLocked() override { return query("IsFaceMakeupLocked", 0); }
  int IsStudioEffectsEnabled() override { return query("IsStudioEffectsEnabled", 0); }
  int IsPhotoGenerationAvatarEnabled() override { return query("IsPhotoGenerationAvatarEnabled", 0); }
  int IsPoseCorrectionEnabled() override { return query("IsPoseCorrectionEnabled", 0); }
  int IsGovUser() override { return query("IsGovUser", 0); }
  int IsPhotorealisticAvatarEnabled() override { return query("IsPhotorealisticAvatarEnabled", 0); }

 private:
  // The name must match the seeded key exactly. Callers here pass 0 as fallback, so a feature,
  // lock or permission is off until seeded. The answer is returned as a number, not reduced to 0
  // or 1.
  int query(const std::string& name, int fallback) {
    state().call(name);
    return static_cast<int>(state().answer(name, fallback));
  }
};

class SimulatedConfInst : public IBskConfInst {
 public:
  void SetNeedSmartRecognitionPopup(std::int32_t kind, bool popup) override {
    // Recorded only; no popup state is kept.
    state().call("SetNeedSmartRecognitionPopup", kind, popup);
  }
  int IsMySelfInVappImmersiveMode() override {
    state().call("IsMySelfInVappImmersiveMode");
    return static_cast<int>(state().answer("IsMySelfInVappImmersiveMode", 0));
  }
};

class SimulatedConfAPI : public IBskConfAPI {
 public:
  Bsk::CStringT<char> GetSupportLink() override {
    state().call("GetSupportLink");
    std::lock_guard lock(state().mutex);
    return state().supportLink;
  }
  bool IsTestResultReportWanted() override {
    state().call("IsTestResultReportWanted");
    // The default is 1, so reports are wanted unless 0 is seeded, the reverse of the context
    // queries.
    return state().answer("IsTestResultReportWanted", 1) != 0;
  }
  void ReportTestResult(const std::map<std::int32_t, std::int32_t>& results) override {
    std::string call = "ReportTestResult";
    // The whole report becomes one log entry: results {1: 0, 2: 1} give "ReportTestResult 1:0
    // 2:1". The map iterates by rising kind, so the text doesn't depend on insertion order. An
    // empty map logs the bare name.
    for (const auto& [kind, result] : results) call += " " + std::to_string(kind) + ":" + std::to_string(result);
    state().call(call);
  }
  void SetEndTestIsTestMeeting(bool isTestMeeting) override { state().call("SetEndTestIsTestMeeting", isTestMeeting); }
  void OpenAccountWebPage(std::int32_t kind) override { state().call("OpenAccountWebPage", kind); }
};

// The local participant: its video state as last set.
class SimulatedConfUser : public IBskConfUser {
 public:
  BskUserVideoStatus GetVideoStatus() override {
    std::lock_guard lock(state().mutex);
    // A caller may still hold this object after the participant was cleared; it then gets a
    // default status.
    return state().mySelf.value_or(BskUserVideoStatus{});
  }
};

}  // namespace

IBskConfContext* VLConfHelper::getConfContext() {
  // Depends on its own flag, contextPresent, not on the set of present interface names that the
  // instance context below uses.
  return state().contextPresent ? VLKitShared<SimulatedConfContext, struct ConfContext>().get() : nullptr;
}
IBskConfAPI* VLConfHelper::getConfApi() { return handOut<IBskConfAPI, SimulatedConfAPI>("IBskConfAPI"); }
IBskConfInst* VLConfHelper::getConfInst() const { return handOut<IBskConfInst, SimulatedConfInst>("IBskConfInst"); }
// The instance context answers from the same simulated meeting as the context.
IBskConfContext* VLConfHelper::getConfInstContext() const {
  // The second type argument keeps this instance apart from the one in getConfContext, so the two
  // can be present or absent independently.
  return state().isPresent("IBskConfInstContext") ? VLKitShared<SimulatedConfContext, struct InstContext>().get()
                                                  : nullptr;
}
bool VLConfHelper::isDeepfakeEffectsDisabled() const {
  state().call("isDeepfakeEffectsDisabled");
  return state().answer("isDeepfakeEffectsDisabled", 0) != 0;
}

IBskConfUser* VLUserHelper::getMySelf() const {
  {
    std::lock_guard lock(state().mutex);
    // No participant set means a null user. The inner block drops the lock before the shared
    // object is fetched.
    if (!state().mySelf) return nullptr;
  }
  return VLKitShared<SimulatedConfUser>().get();
}
