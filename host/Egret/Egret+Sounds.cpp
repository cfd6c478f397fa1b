/*
 * Plays the part of the meeting's audio interface out of shared state: calls are logged there, and
 * results come from prepared answers or from stored selections. Device selection is checked
 * against the device catalogue and kept by kind, which the system default queries then read back.
 * Test sounds and recordings run through one path that gives out a handle, keeps it in the set of
 * playing sounds and may post an end status later from the main queue. Stopping a sound removes
 * its handle, which also cancels that status.
 */
#include "App/AudioHostControls.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Egret+Internal.h"
#include "Egret/IBskAudioAPI.h"
#include "Egret/VLConfHelper.h"

using namespace vl_egret;

namespace {

// Starts a sound that ends on its own after the playback time, as the meeting
// reports it: device command 0 with parameter 1 and the sound's handle.
std::uint32_t startSound() {
  auto& s = state();
  std::uint32_t handle;
  std::optional<std::int64_t> duration;
  std::uint64_t generation;
  {
    // The handle is added and the generation copied under one lock, so the timer below works with
    // values that belong together.
    std::lock_guard lock(s.mutex);
    handle = s.nextHandle++;
    s.playing.insert(handle);
    duration = s.playbackMilliseconds;
    generation = s.generation;
  }
  // Without a playback time the sound stays in the set until it is stopped. The time is in
  // milliseconds and dispatch_time takes nanoseconds, so 1500 becomes 1500000000.
  if (duration)
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, *duration * 1000000), dispatch_get_main_queue(),
                   [handle, generation] {
                     {
                       std::lock_guard lock(state().mutex);
                       // The generation is compared first, so a timer from an earlier generation
                       // cannot erase a newer sound that has the same handle number. A failed
                       // erase means StopSound came first, and no status is posted.
                       if (state().generation != generation || !state().playing.erase(handle)) return;
                     }
                     // Posted after the inner block has released the lock, so whatever handles the
                     // status can use the state again.
                     app_controls::postDeviceStatus(0, 1, handle);
                   });
  return handle;
}

class SimulatedAudioAPI : public IBskAudioAPI {
 public:
  int IsSoundChoiceSupported() override { return query("IsSoundChoiceSupported", 0); }
  void GetMicList(std::vector<BskDeviceInfo*>& devices) override {
    state().call("GetMicList");
    fillList("microphone", devices);
  }
  void GetSpeakerList(std::vector<BskDeviceInfo*>& devices) override {
    state().call("GetSpeakerList");
    fillList("speaker", devices);
  }
  int SelectMic(const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& deviceName) override {
    return select("SelectMic", "microphone", deviceID, deviceName);
  }
  int SelectSpeaker(const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& deviceName) override {
    return select("SelectSpeaker", "speaker", deviceID, deviceName);
  }
  int IsMicUseSystemDefault(bool* mandatory) override {
    return followsSystem("IsMicUseSystemDefault", "microphone", mandatory);
  }
  int IsSpeakerUseSystemDefault(bool* mandatory) override {
    return followsSystem("IsSpeakerUseSystemDefault", "speaker", mandatory);
  }
  int PlayTestSound(const Bsk::CStringT<char>& speakerID, std::uint32_t* handle, bool option, float volume) override {
    state().call("PlayTestSound", speakerID, option, static_cast<double>(volume));
    return play("PlayTestSound", handle);
  }
  int IsSoundChoiceOn() override { return query("IsSoundChoiceOn", 0); }
  void StopSound(std::uint32_t handle) override {
    state().call("StopSound", handle);
    std::lock_guard lock(state().mutex);
    // Erasing an unknown or already ended handle does nothing.
    state().playing.erase(handle);
  }
  void SetRecordingSwitch(std::int32_t value) override { state().call("SetRecordingSwitch", value); }
  int StartRecording(const Bsk::CStringT<char>& micID, std::int32_t flag) override {
    state().call("StartRecording", micID, flag);
    return static_cast<int>(state().answer("StartRecording", 1));
  }
  void StopRecording() override { state().call("StopRecording"); }
  int PlayRecording(std::uint32_t* handle) override {
    state().call("PlayRecording");
    return play("PlayRecording", handle);
  }
  void SetMicMode(std::int32_t mode) override {
    state().call("SetMicMode", mode);
    std::lock_guard lock(state().mutex);
    state().micMode = mode;
  }
  std::int32_t GetMicMode() override {
    state().call("GetMicMode");
    std::lock_guard lock(state().mutex);
    return state().micMode;
  }
  void SetBgNoiseSuppress(std::int32_t level) override { state().call("SetBgNoiseSuppress", level); }
  int DeletePersonalizedAudioSignature(bool manual, std::int32_t flag) override {
    state().call("DeletePersonalizedAudioSignature", manual, flag);
    return static_cast<int>(state().answer("DeletePersonalizedAudioSignature", 1));
  }
  int IsVoicePrintDataExist(std::int32_t kind) override {
    state().call("IsVoicePrintDataExist", kind);
    return static_cast<int>(state().answer("IsVoicePrintDataExist", 0));
  }
  int IsFTUPersonalizedVoiceIsolation() override { return query("IsFTUPersonalizedVoiceIsolation", 0); }
  int IsHeadsetControlEnabled(bool* mandatory) override { return flagQuery("IsHeadsetControlEnabled", mandatory); }
  int IsEarbudsControlEnabled(bool* mandatory) override { return flagQuery("IsEarbudsControlEnabled", mandatory); }

 private:
  int query(const std::string& name, int fallback) {
    state().call(name);
    return static_cast<int>(state().answer(name, fallback));
  }
  int flagQuery(const std::string& name, bool* mandatory) {
    // The log tells whether a pointer was passed, not the value behind it.
    state().call(name, mandatory != nullptr);
    return static_cast<int>(state().answer(name, 0));
  }
  // An answer other than 1 is returned as it is and keeps the old selection. With answer 1, an ID
  // the catalogue lacks for this kind gives 0, also without a change.
  int select(const std::string& name, const std::string& kind, const Bsk::CStringT<char>& id,
             const Bsk::CStringT<char>& deviceName) {
    state().call(name, id, deviceName);
    int result = static_cast<int>(state().answer(name, 1));
    if (result != 1) return result;
    // An empty ID skips the lookup and is stored, which is how a caller goes back to the system
    // default: followsSystem then returns 1.
    if (!id.IsEmpty() && !device_catalogue::find(device_catalogue::current(), kind, id.str())) return 0;
    std::lock_guard lock(state().mutex);
    state().selected[kind] = id.str();
    return 1;
  }
  int followsSystem(const std::string& name, const std::string& kind, bool* mandatory) {
    state().call(name, mandatory != nullptr);
    std::lock_guard lock(state().mutex);
    // A kind that was never selected reads as empty too, so it counts as following the system.
    return state().selected[kind].empty() ? 1 : 0;
  }
  int play(const std::string& name, std::uint32_t* handle) {
    // The sound starts only on answer 1; otherwise the caller's handle is left unchanged.
    int result = static_cast<int>(state().answer(name, 1));
    if (result != 1) return result;
    auto started = startSound();
    // A caller may pass null; the sound still plays, but this caller gets no handle to stop it
    // with.
    if (handle) *handle = started;
    return 1;
  }
};

}  // namespace

IBskAudioAPI* VLConfHelper::getAudioApi() { return handOut<IBskAudioAPI, SimulatedAudioAPI>("IBskAudioAPI"); }
// Takes no account of the session, unlike the video interface, which is made per session.
IBskAudioAPI* VLConfHelper::getConfInstAudioApi() const { return getAudioApi(); }
