#pragma once

#include <map>
#include <mutex>
#include <string>

#include "ps/IPSAudioConfig.h"
#include "ps/SimSceneValues.h"
#include "ps/SimSinkSet.h"

namespace ps {

// Audio settings per scene that read back what was written. Selecting another
// microphone or speaker is reported to the sinks on the service thread.
class SimAudioConfig : public IPSAudioConfig {
 public:
  explicit SimAudioConfig(SimState& state) : state_(state), sinks_("IPSAudioConfig", state), values_(state) {}
  void AddSink(IPSAudioConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSAudioConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSAudioConfigSink>& sinks() { return sinks_; }

  int IsConfigReady(PSScene scene) override {
    state_.call("IsConfigReady", scene);
    return static_cast<int>(state_.answer("IsConfigReady", 1));
  }
  void SetNoiseSuppressMode(PSScene scene, std::int32_t mode) override { set("SetNoiseSuppressMode", scene, mode); }
  std::int32_t GetNoiseSuppressMode(PSScene scene, bool* mandatory) override {
    return get("GetNoiseSuppressMode", "SetNoiseSuppressMode", scene, mandatory, 1);
  }
  void SetBgNoiseSuppress(PSScene scene, std::int32_t level) override { set("SetBgNoiseSuppress", scene, level); }
  std::int32_t GetBgNoiseSuppress(PSScene scene, bool* mandatory) override {
    return get("GetBgNoiseSuppress", "SetBgNoiseSuppress", scene, mandatory, 0);
  }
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
  int IsFTUPersonalizedVoiceIsolation() override {
    state_.call("IsFTUPersonalizedVoiceIsolation");
    return static_cast<int>(state_.answer("IsFTUPersonalizedVoiceIsolation", 0));
  }

  int SetDefaultMicId(PSScene scene, const Bsk::CStringT<char>& deviceID) override {
    state_.call("SetDefaultMicId", scene, deviceID);
    changeDefaultDevice(true, scene, deviceID);
    return 1;
  }
  Bsk::CStringT<char> GetDefaultMicId(PSScene scene) override {
    state_.call("GetDefaultMicId", scene);
    return text(micIDs_, scene);
  }
  // An empty default id follows the system.
  int IsMicUseSystemDefault(PSScene scene, bool* mandatory) override {
    state_.call("IsMicUseSystemDefault", scene, mandatory != nullptr);
    return text(micIDs_, scene).IsEmpty() ? 1 : 0;
  }
  int SetDefaultSpkId(PSScene scene, const Bsk::CStringT<char>& deviceID) override {
    state_.call("SetDefaultSpkId", scene, deviceID);
    changeDefaultDevice(false, scene, deviceID);
    return 1;
  }
  Bsk::CStringT<char> GetDefaultSpkId(PSScene scene) override {
    state_.call("GetDefaultSpkId", scene);
    return text(speakerIDs_, scene);
  }
  int IsSpkUseSystemDefault(PSScene scene, bool* mandatory) override {
    state_.call("IsSpkUseSystemDefault", scene, mandatory != nullptr);
    return text(speakerIDs_, scene).IsEmpty() ? 1 : 0;
  }
  int IsSoundChoiceOn(PSScene scene, std::int32_t kind) override {
    state_.call("IsSoundChoiceOn", scene, kind);
    return static_cast<int>(state_.answer("IsSoundChoiceOn", 0));
  }
  // The scene's default device changes, by the module's request or the
  // service's own; a change is told to the sinks on the service thread.
  void changeDefaultDevice(bool microphone, PSScene scene, const Bsk::CStringT<char>& deviceID) {
    if (!exchangeText(microphone ? micIDs_ : speakerIDs_, scene, deviceID)) return;
    if (microphone)
      sinks_.fireLater([scene, deviceID](IPSAudioConfigSink* sink) { sink->OnDefaultMicIdChanged(scene, deviceID); });
    else
      sinks_.fireLater([scene, deviceID](IPSAudioConfigSink* sink) { sink->OnDefaultSpkIdChanged(scene, deviceID); });
  }

  void setMandatory(const std::string& setter, PSScene scene, bool mandatory) {
    values_.setMandatory(setter, scene, mandatory);
  }
  void reset() {
    sinks_.clear();
    values_.reset();
    std::lock_guard lock(mutex_);
    micIDs_.clear();
    speakerIDs_.clear();
  }

 private:
  void set(const std::string& setter, PSScene scene, std::int32_t value) { values_.set(setter, scene, value); }
  std::int32_t get(const std::string& query, const std::string& setter, PSScene scene, bool* mandatory,
                   std::int32_t fallback) {
    return values_.get(query, setter, scene, mandatory, fallback);
  }
  Bsk::CStringT<char> text(std::map<PSScene, Bsk::CStringT<char>>& map, PSScene scene) {
    std::lock_guard lock(mutex_);
    auto it = map.find(scene);
    return it == map.end() ? Bsk::CStringT<char>() : it->second;
  }
  // True when the value changed.
  bool exchangeText(std::map<PSScene, Bsk::CStringT<char>>& map, PSScene scene, const Bsk::CStringT<char>& value) {
    std::lock_guard lock(mutex_);
    auto& slot = map[scene];
    if (slot == value) return false;
    slot = value;
    return true;
  }

  SimState& state_;
  SimSinkSet<IPSAudioConfigSink> sinks_;
  SimSceneValues values_;
  std::mutex mutex_;
  std::map<PSScene, Bsk::CStringT<char>> micIDs_;
  std::map<PSScene, Bsk::CStringT<char>> speakerIDs_;
};

}  // namespace ps
