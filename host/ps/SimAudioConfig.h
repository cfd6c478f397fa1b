/*
 * Simulates the service's audio settings for each scene. Numeric and on/off settings go through
 * set and get into values_, filed under the setter's name, while the default microphone and
 * speaker ids are kept in records of their own. Both the module's requests and changes made by a
 * test end in changeDefaultDevice, which updates the record and tells the sinks. Calls are passed
 * to the shared state too, where answers can be seeded.
 */
#pragma once

#include <string>

#include "ps/IPSAudioConfig.h"
#include "ps/SimInterface.h"
#include "ps/SimSceneValues.h"

namespace ps {

// Audio settings per scene that read back what was written. Selecting another
// microphone or speaker is reported to the sinks on the service thread.
class SimAudioConfig : public SimInterface<IPSAudioConfig, IPSAudioConfigSink> {
 public:
  explicit SimAudioConfig(SimState& state) : SimInterface("IPSAudioConfig", state), values_(state) {}

  int IsConfigReady(PSScene scene) override { return state_.fact("IsConfigReady", 1, scene); }
  void SetNoiseSuppressMode(PSScene scene, std::int32_t mode) override { set("SetNoiseSuppressMode", scene, mode); }
  std::int32_t GetNoiseSuppressMode(PSScene scene, bool* mandatory) override {
    // The query's own name goes along with the setter's, under which the value was stored. This
    // mode falls back to 1 when nothing was set; the other settings here fall back to 0.
    return get("GetNoiseSuppressMode", "SetNoiseSuppressMode", scene, mandatory, 1);
  }
  void SetBgNoiseSuppress(PSScene scene, std::int32_t level) override { set("SetBgNoiseSuppress", scene, level); }
  std::int32_t GetBgNoiseSuppress(PSScene scene, bool* mandatory) override {
    return get("GetBgNoiseSuppress", "SetBgNoiseSuppress", scene, mandatory, 0);
  }
  // The flag becomes a number on its way into set: true is stored as 1 and false as 0.
  void EnableAGCMode(PSScene scene, bool enable) override { set("EnableAGCMode", scene, enable); }
  int IsAGCModeEnabled(PSScene scene, bool* mandatory) override {
    return get("IsAGCModeEnabled", "EnableAGCMode", scene, mandatory, 0);
  }
  void EnableHighFideMusicMode(PSScene scene, bool enable) override { set("EnableHighFideMusicMode", scene, enable); }
  int IsHighFideMusicModeEnabled(PSScene scene, bool* mandatory) override {
    return get("IsHighFideMusicModeEnabled", "EnableHighFideMusicMode", scene, mandatory, 0);
  }
  void EnableEchoCancellation(PSScene scene, bool enable) override { set("EnableEchoCancellation", scene, enable); }
  int IsEchoCancellationEnabled(PSScene scene, bool* mandatory) override {
    return get("IsEchoCancellationEnabled", "EnableEchoCancellation", scene, mandatory, 0);
  }
  void EnableStereo(PSScene scene, bool enable) override { set("EnableStereo", scene, enable); }
  int IsStereoEnabled(PSScene scene, bool* mandatory) override {
    return get("IsStereoEnabled", "EnableStereo", scene, mandatory, 0);
  }
  void EnableStereoMicRecording(PSScene scene, bool enable) override { set("EnableStereoMicRecording", scene, enable); }
  int IsStereoMicRecordingEnabled(PSScene scene, bool* mandatory) override {
    return get("IsStereoMicRecordingEnabled", "EnableStereoMicRecording", scene, mandatory, 0);
  }
  int IsFTUPersonalizedVoiceIsolation() override { return state_.fact("IsFTUPersonalizedVoiceIsolation", 0); }

  int SetDefaultMicId(PSScene scene, const Bsk::CStringT<char>& deviceID) override {
    // The call is recorded even when the id turns out to be the current one.
    state_.call("SetDefaultMicId", scene, deviceID);
    changeDefaultDevice(true, scene, deviceID);
    // Answers 1 whether or not the id differed from the one before.
    return 1;
  }
  Bsk::CStringT<char> GetDefaultMicId(PSScene scene) override {
    state_.call("GetDefaultMicId", scene);
    return micIDs_.get(scene);
  }
  // An empty default id follows the system.
  int IsMicUseSystemDefault(PSScene scene, bool* mandatory) override {
    state_.call("IsMicUseSystemDefault", scene, mandatory != nullptr);
    // Derived from the stored id rather than kept as a flag, so the two can't disagree: after
    // SetDefaultMicId(1, "") this answers 1 for scene 1, and after an id such as "mic-a" it
    // answers 0.
    return micIDs_.get(scene).IsEmpty() ? 1 : 0;
  }
  int SetDefaultSpkId(PSScene scene, const Bsk::CStringT<char>& deviceID) override {
    state_.call("SetDefaultSpkId", scene, deviceID);
    changeDefaultDevice(false, scene, deviceID);
    return 1;
  }
  Bsk::CStringT<char> GetDefaultSpkId(PSScene scene) override {
    state_.call("GetDefaultSpkId", scene);
    return speakerIDs_.get(scene);
  }
  int IsSpkUseSystemDefault(PSScene scene, bool* mandatory) override {
    state_.call("IsSpkUseSystemDefault", scene, mandatory != nullptr);
    return speakerIDs_.get(scene).IsEmpty() ? 1 : 0;
  }
  int IsSoundChoiceOn(PSScene scene, std::int32_t kind) override {
    return state_.fact("IsSoundChoiceOn", 0, scene, kind);
  }
  // The scene's default device changes, by the module's request or the
  // service's own; a change is told to the sinks on the service thread.
  void changeDefaultDevice(bool microphone, PSScene scene, const Bsk::CStringT<char>& deviceID) {
    // exchange stores the id and reports whether it changed. Choosing the same microphone twice
    // for a scene therefore leads to one OnDefaultMicIdChanged, not two.
    if (!(microphone ? micIDs_ : speakerIDs_).exchange(scene, deviceID)) return;
    // The lambdas copy the scene and the id, since they run later on another thread, when the
    // caller's string may be gone.
    if (microphone)
      sinks_.fireLater([scene, deviceID](IPSAudioConfigSink* sink) { sink->OnDefaultMicIdChanged(scene, deviceID); });
    else
      sinks_.fireLater([scene, deviceID](IPSAudioConfigSink* sink) { sink->OnDefaultSpkIdChanged(scene, deviceID); });
  }

  // Takes the setter's name, not the query's: to affect what IsAGCModeEnabled reports, pass
  // "EnableAGCMode".
  void setMandatory(const std::string& setter, PSScene scene, bool mandatory) {
    values_.setMandatory(setter, scene, mandatory);
  }
  void reset() {
    sinks_.clear();
    values_.reset();
    // Clearing the records directly bypasses changeDefaultDevice, so no sink hears of a changed
    // default.
    micIDs_.clear();
    speakerIDs_.clear();
  }

 private:
  // The name given here is the key, so a getter must pass exactly the same text to read the value
  // back.
  void set(const std::string& setter, PSScene scene, std::int32_t value) { values_.set(setter, scene, value); }
  std::int32_t get(const std::string& query, const std::string& setter, PSScene scene, bool* mandatory,
                   std::int32_t fallback) {
    return values_.get(query, setter, scene, mandatory, fallback);
  }
  SimSceneValues values_;
  // Device ids are strings and values_ takes numbers, hence separate records, one for each
  // direction.
  SimSceneRecords<Bsk::CStringT<char>> micIDs_;
  SimSceneRecords<Bsk::CStringT<char>> speakerIDs_;
};

}  // namespace ps
