/*
 * Simulates the context a client asks about features, settings, marks and the signed-in user.
 * Feature queries pass through the query helpers to SimState, so a test decides them by seeding
 * answers, while flags, marks, hosts and the profile live in this object and are changed through
 * its setters. The same object also serves as the meeting UI, deepfake and meeting status
 * interfaces, handing itself out or null. Methods that record a call do so before taking the
 * mutex, so SimState is never entered with it held.
 */
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "App/INBUserProfile.h"
#include "ps/IPSContext.h"
#include "ps/SimInterface.h"

namespace ps {

// The signed-in user as the context hands it out.
class SimUserProfile : public INBUserProfile {
 public:
  Bsk::CStringT<char> GetUserName() override { return get(0); }
  Bsk::CStringT<char> GetAccountID() override { return get(1); }
  Bsk::CStringT<char> GetUserID() override { return get(2); }
  // Replaces all three strings under one lock, in the order the getters index them: 0 user name, 1
  // account ID, 2 user ID. Two getter calls in a row lock separately and may see values from
  // different calls of this method.
  void set(std::string userName, std::string accountID, std::string userID) {
    std::lock_guard lock(mutex_);
    values_ = {std::move(userName), std::move(accountID), std::move(userID)};
  }

 private:
  // The returned string is built before the lock is released, so a concurrent set can't change it
  // halfway.
  Bsk::CStringT<char> get(int index) {
    std::lock_guard lock(mutex_);
    return values_[index];
  }
  std::mutex mutex_;
  // Starts with three entries so that indexes 0 to 2 are valid before the first set.
  std::vector<std::string> values_{"", "", ""};
};

// Feature states and capability-like answers come from the seeded answers
// (SimState::setAnswer, keyed by the query's name); marks, user flags, the
// allowed-unmute hosts and the profile are state that reads back.
class SimContext : public SimInterface<IPSContext, IPSContextSink>,
                   public IPSMeetingUIConfig,
                   public IPSDeepfakeConfig,
                   public IPSMeetingStatus {
 public:
  explicit SimContext(SimState& state) : SimInterface("IPSContext", state) {}

  int IsWebEnableAutoHideInterfaces() override { return webEnableAutoHide_; }
  // Answers "GetFeatureFlags", "IsCloudRecordingEnabled", "IsCloudRecordingStorageHidden".
  std::uint64_t GetFeatureFlags() override { return state_.fact<std::uint64_t>("GetFeatureFlags", 0); }
  std::int32_t IsCloudRecordingEnabled() override { return query("IsCloudRecordingEnabled"); }
  std::int32_t IsCloudRecordingStorageHidden() override { return query("IsCloudRecordingStorageHidden"); }
  // Answers "IsFeatureEnabled <feature>".
  std::int32_t IsFeatureEnabled(std::int32_t feature) override {
    state_.call("IsFeatureEnabled", feature);
    // The feature number is part of the key, so each feature is seeded separately: feature 7 looks
    // up "IsFeatureEnabled 7" and falls back to 0.
    return static_cast<std::int32_t>(state_.answer("IsFeatureEnabled " + std::to_string(feature), 0));
  }
  IPSMeetingUIConfig* GetMeetingUIConfig() override {
    std::lock_guard lock(mutex_);
    // The presence of a value decides, not the value: a checked value of 0 still hands out the
    // interface.
    return checked_ ? this : nullptr;
  }
  int IsCheckedNotAllowAutoHideInterfaces(bool* locked) override {
    std::lock_guard lock(mutex_);
    // Written only when the caller passed a pointer and a locked value was set. Otherwise the
    // caller's variable keeps what it had, so it should be initialised before the call.
    if (locked && locked_) *locked = *locked_;
    return checked_.value_or(0);
  }
  // No checked value: the context has no meeting-interface options.
  void setAutoHide(int webEnable, std::optional<int> checked, std::optional<bool> locked) {
    std::lock_guard lock(mutex_);
    webEnableAutoHide_ = webEnable;
    checked_ = checked;
    locked_ = locked;
  }

  std::int32_t Is3DAvatarEnabled(PSScene scene) override { return query("Is3DAvatarEnabled", scene); }
  std::int32_t IsCustom3DAvatarEnabled(PSScene scene) override { return query("IsCustom3DAvatarEnabled", scene); }
  std::int32_t IsAnimal3DAvatarEnabled(PSScene scene) override { return query("IsAnimal3DAvatarEnabled", scene); }
  std::int32_t IsVideoVirtualBkgndEnabled(PSScene scene) override { return query("IsVideoVirtualBkgndEnabled", scene); }
  int IsPersonalizedAudioIsolationEnabled() override { return query("IsPersonalizedAudioIsolationEnabled"); }
  int IsSmartRecognitionEnabled() override { return query("IsSmartRecognitionEnabled"); }
  int IsSmartRecognitionForVideoEnabled() override { return query("IsSmartRecognitionForVideoEnabled"); }
  int IsShowSmartRecognitionForVoiceEnabled() override { return query("IsShowSmartRecognitionForVoiceEnabled"); }
  int IsSmartRecognitionImageRegistered() override { return query("IsSmartRecognitionImageRegistered"); }
  int IsSmartRecognitionVoiceRegistered() override { return query("IsSmartRecognitionVoiceRegistered"); }
  int IsSmartRecognitionImageIdeal() override { return query("IsSmartRecognitionImageIdeal"); }
  // SetNeedSmartRecognitionPopup(1, false) turns it on.
  int IsAgreedSmartRecognitionVoiceDisclaimer() override { return query("IsAgreedSmartRecognitionVoiceDisclaimer"); }
  int IsVHSNTEnrollmentForVoiceEnabled() override { return query("IsVHSNTEnrollmentForVoiceEnabled"); }
  int IsOrchardSNTEnrollmentForVoiceEnabled() override { return query("IsOrchardSNTEnrollmentForVoiceEnabled"); }
  int IsVHSNTForVoiceEnabled() override { return query("IsVHSNTForVoiceEnabled"); }
  int IsOrchardSNTForVoiceEnabled() override { return query("IsOrchardSNTForVoiceEnabled"); }
  int IsVHSNTEnrollmentForVideoEnabled() override { return query("IsVHSNTEnrollmentForVideoEnabled"); }
  int IsVHSNTForVideoEnabled() override { return query("IsVHSNTForVideoEnabled"); }
  int IsUnifiedAudioSettings() override { return query("IsUnifiedAudioSettings"); }
  int IsUserAcceptedSmartRecognitionVoicePopup() override { return query("IsUserAcceptedSmartRecognitionVoicePopup"); }

  std::int32_t IsVideoVirtualBkgndLocked(PSScene scene) override { return query("IsVideoVirtualBkgndLocked", scene); }
  std::int32_t IsVideoVirtualBkgndForced(PSScene scene) override { return query("IsVideoVirtualBkgndForced", scene); }
  std::int32_t IsDynamicVideoVirtualBkgndEnabled(PSScene scene) override {
    return query("IsDynamicVideoVirtualBkgndEnabled", scene);
  }
  std::int32_t IsGenerativeAIVBEnabled(PSScene scene) override { return query("IsGenerativeAIVBEnabled", scene); }
  std::int32_t IsVirtualBkgndDeletable(PSScene scene) override { return query("IsVirtualBkgndDeletable", scene); }
  std::int32_t IsAddVirtualBkgndEnabled(PSScene scene) override { return query("IsAddVirtualBkgndEnabled", scene); }
  std::int32_t IsAddVirtualBkgndVisible(PSScene scene) override { return query("IsAddVirtualBkgndVisible", scene); }
  std::int32_t IsVideoFilterEnabled(PSScene scene) override { return query("IsVideoFilterEnabled", scene); }
  std::int32_t IsStudioEffectEnabled(PSScene scene) override { return query("IsStudioEffectEnabled", scene); }
  std::int32_t IsPoseCorrectionEnabled(PSScene scene) override { return query("IsPoseCorrectionEnabled", scene); }
  std::int32_t IsPhotorealisticAvatarEnabled(PSScene scene) override {
    return query("IsPhotorealisticAvatarEnabled", scene);
  }
  // The guard is handed out unless the "IPSDeepfakeConfig" interface is made unavailable.
  IPSDeepfakeConfig* GetDeepfakeConfig() override {
    // The looked-up pointer is only tested for null; what the caller receives is this context.
    return state_.get<IPSDeepfakeConfig>("IPSDeepfakeConfig") ? this : nullptr;
  }
  int IsVideoEffectsDisabled() override { return query("IsVideoEffectsDisabled"); }
  // Handed out unless "IPSMeetingStatus" is made unavailable; answers the seeded facts.
  IPSMeetingStatus* GetMeetingStatus() override {
    return state_.get<IPSMeetingStatus>("IPSMeetingStatus") ? this : nullptr;
  }
  int IsVappStudioPublishing() override { return query("IsVappStudioPublishing"); }
  int IsMySelfInVeltAppImmersiveMode() override { return query("IsMySelfInVeltAppImmersiveMode"); }
  // Asks until told otherwise.
  int IsAskBeforeRemovingAppFilter() override { return state_.fact("IsAskBeforeRemovingAppFilter", 1); }
  void SetAskBeforeRemovingAppFilter(bool ask) override {
    state_.call("SetAskBeforeRemovingAppFilter", ask);
    // Writes to the key the getter reads, so the choice reads back and replaces any value seeded
    // earlier.
    state_.setAnswer("IsAskBeforeRemovingAppFilter", ask ? 1 : 0);
  }
  // Kept per scene ("NeedConfirmDeleteVB <scene>"); a scene never written
  // answers the seeded "NeedConfirmDeleteVB", asking at first.
  int NeedConfirmDeleteVB(std::uint64_t scene, int which) override {
    state_.call("NeedConfirmDeleteVB", scene, which);
    // The scene's own key wins, then the shared key, then 1. After SetNeedConfirmDeleteVB(5,
    // false), scene 5 answers 0 from "NeedConfirmDeleteVB 5", while scene 6 still takes the shared
    // answer. The second argument is recorded but doesn't affect the result.
    return static_cast<int>(state_.answer(confirmDeleteKey(scene), state_.answer("NeedConfirmDeleteVB", 1)));
  }
  void SetNeedConfirmDeleteVB(std::uint64_t scene, bool ask) override {
    state_.call("SetNeedConfirmDeleteVB", scene, ask);
    state_.setAnswer(confirmDeleteKey(scene), ask ? 1 : 0);
  }
  // Shared by the getter and the setter, which must agree on the key for a stored choice to be
  // found.
  static std::string confirmDeleteKey(std::uint64_t scene) { return "NeedConfirmDeleteVB " + std::to_string(scene); }

  int TestUserFlag(std::uint64_t mask) override {
    state_.call("TestUserFlag", mask);
    std::lock_guard lock(mutex_);
    // Every bit of the mask must be set. With flags 6, mask 2 gives 1, but mask 3 gives 0 because
    // bit 0 is missing; an empty mask gives 1.
    return (userFlags_ & mask) == mask ? 1 : 0;
  }
  void SetUserFlag(std::uint64_t mask, bool value) override {
    state_.call("SetUserFlag", mask, value);
    std::lock_guard lock(mutex_);
    // Bits outside the mask are left alone: flags 6 with mask 3 become 7 when setting and 4 when
    // clearing.
    userFlags_ = value ? (userFlags_ | mask) : (userFlags_ & ~mask);
  }
  void ClearUserFlag(std::uint64_t mask) override {
    state_.call("ClearUserFlag", mask);
    std::lock_guard lock(mutex_);
    userFlags_ &= ~mask;
  }
  std::uint64_t userFlags() {
    std::lock_guard lock(mutex_);
    return userFlags_;
  }
  // Replaces the whole set of flags, where SetUserFlag merges, and leaves no recorded call.
  void setUserFlags(std::uint64_t flags) {
    std::lock_guard lock(mutex_);
    userFlags_ = flags;
  }

  std::int32_t GetAllowedUnmutePrivacyHostInfoCount() override {
    std::lock_guard lock(mutex_);
    return static_cast<std::int32_t>(hosts_.size());
  }
  bool GetAllowedUnmutePrivacyHostInfoAt(std::int32_t index, PSAllowedUnmuteHostInfo& info) override {
    std::lock_guard lock(mutex_);
    // On a bad index the output is left untouched. Count and item are read under separate locks,
    // so an index taken from an earlier count can be out of range by now.
    if (index < 0 || static_cast<std::size_t>(index) >= hosts_.size()) return false;
    info = hosts_[index];
    return true;
  }
  int RemoveAllowedUnmutePrivacyHostInfo(const Bsk::CStringT<char>& hostID) override {
    state_.call("RemoveAllowedUnmutePrivacyHostInfo", hostID);
    // setAnswer("RemoveAllowedUnmutePrivacyHostInfo", 0) makes the service refuse.
    if (state_.answer("RemoveAllowedUnmutePrivacyHostInfo", 1) != 1) return 0;
    std::lock_guard lock(mutex_);
    // Removes all entries with this ID, and reports 1 however many there were. An unknown ID gives
    // 0, the same result as a refusal.
    return std::erase_if(hosts_, [&](const PSAllowedUnmuteHostInfo& h) { return h.hostID == hostID; }) ? 1 : 0;
  }
  void setAllowedUnmuteHosts(std::vector<PSAllowedUnmuteHostInfo> hosts) {
    std::lock_guard lock(mutex_);
    hosts_ = std::move(hosts);
  }

  void SetMark(PSScene scene, std::int32_t mark) override {
    state_.call("SetMark", scene, mark);
    std::lock_guard lock(mutex_);
    // Marks belong to a scene and mark pair, so the same mark in another scene is independent.
    // Setting one twice keeps a single entry, and one ClearMark removes it.
    marks_.insert({scene, mark});
  }
  void ClearMark(PSScene scene, std::int32_t mark) override {
    state_.call("ClearMark", scene, mark);
    std::lock_guard lock(mutex_);
    marks_.erase({scene, mark});
  }
  int TestMark(PSScene scene, std::int32_t mark) override {
    state_.call("TestMark", scene, mark);
    std::lock_guard lock(mutex_);
    return marks_.count({scene, mark}) ? 1 : 0;
  }
  void SetUserMark(std::int32_t mark) override {
    state_.call("SetUserMark", mark);
    std::lock_guard lock(mutex_);
    // User marks have no scene and sit in their own set, so SetMark and SetUserMark with the same
    // number don't affect each other.
    userMarks_.insert(mark);
  }
  void ClearUserMark(std::int32_t mark) override {
    state_.call("ClearUserMark", mark);
    std::lock_guard lock(mutex_);
    userMarks_.erase(mark);
  }
  int TestUserMark(std::int32_t mark) override {
    state_.call("TestUserMark", mark);
    std::lock_guard lock(mutex_);
    return userMarks_.count(mark) ? 1 : 0;
  }

  // Points to a member of this context, so it is valid only as long as the context lives.
  INBUserProfile* GetUserProfile() override { return profilePresent_ ? &profile_ : nullptr; }
  void setUserProfile(std::optional<std::vector<std::string>> values) {
    // Anything but exactly three values counts as no user, which also keeps the indexing on the
    // next line in range. The old strings stay in the profile, but GetUserProfile returns null.
    profilePresent_ = values.has_value() && values->size() == 3;
    if (profilePresent_) profile_.set((*values)[0], (*values)[1], (*values)[2]);
  }

  // Restores the fields held here to their starting values. Choices stored as answers, such as
  // those from SetNeedConfirmDeleteVB, are kept in SimState rather than in these fields.
  void reset() {
    sinks_.clear();
    setUserProfile(std::nullopt);
    std::lock_guard lock(mutex_);
    webEnableAutoHide_ = 0;
    checked_.reset();
    locked_.reset();
    userFlags_ = 0;
    hosts_.clear();
    marks_.clear();
    userMarks_.clear();
  }

 private:
  // Falls back to 0, so a feature no test has seeded reads as off. The scene goes along with the
  // name to the lookup.
  std::int32_t query(const std::string& name, PSScene scene) { return state_.fact<std::int32_t>(name, 0, scene); }
  std::int32_t query(const std::string& name) { return state_.fact<std::int32_t>(name, 0); }

  // Guards the plain fields below. It isn't recursive, so a method holding it must not call
  // another that locks it. The profile has its own mutex.
  std::mutex mutex_;
  // Atomic because its getter reads it without taking the mutex.
  std::atomic<int> webEnableAutoHide_{0};
  std::optional<int> checked_;
  std::optional<bool> locked_;
  std::uint64_t userFlags_ = 0;
  std::vector<PSAllowedUnmuteHostInfo> hosts_;
  std::set<std::pair<PSScene, std::int32_t>> marks_;
  std::set<std::int32_t> userMarks_;
  std::atomic<bool> profilePresent_{false};
  SimUserProfile profile_;
};

}  // namespace ps
