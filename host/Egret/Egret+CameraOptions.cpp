/*
 * Stores camera options by name in state().videoSettings and reads them back for both
 * IBskVideoSettingAPI and VLVideoHelper. The Is, Get, Enable and Set methods for one option share
 * one key, so a value written through one is seen through the others. An option not yet written
 * falls back to the answer seeded for its "Is...Enabled" query. Locks are a separate set of names:
 * they are reported to callers but don't stop a write.
 */
#include "Egret/Controls.h"
#include "Egret/Egret+Internal.h"
#include "Egret/VLVideoHelper.h"

using namespace vl_egret;

namespace {

// Camera options read back what was written; unwritten ones answer the seeded answer.
class SimulatedVideoSettingAPI : public IBskVideoSettingAPI {
 public:
  // The short name builds the other strings: "PoseCorrection" is logged and seeded as
  // "IsPoseCorrectionEnabled" and switched as "EnablePoseCorrection". Renaming it would break all
  // three.
  int IsPoseCorrectionEnabled() override { return get("PoseCorrection"); }
  void EnablePoseCorrection(bool enable) override { set("PoseCorrection", enable); }
  int IsPortraitLightingEnabled() override { return get("PortraitLighting"); }
  void EnablePortraitLighting(bool enable) override { set("PortraitLighting", enable); }
  int IsLowLightEnabled() override { return get("LowLight"); }
  int IsAutoLowLightEnabled() override { return get("AutoLowLight"); }
  int IsTouchUpEnabled() override { return get("TouchUp"); }
  int IsMirrorMyVideoEnabled(bool& locked) override {
    // Overwrites the caller's flag with false without looking at the locked set, unlike read(),
    // which leaves the flag alone unless the option is locked.
    locked = false;
    return get("MirrorMyVideo");
  }

  void EnableTouchUp(bool enable) override { set("TouchUp", enable); }
  int GetTouchUpState(bool* locked) override { return read("GetTouchUpState", "TouchUp", locked); }
  int GetPoseCorrectionState(bool* locked) override { return read("GetPoseCorrectionState", "PoseCorrection", locked); }
  int GetPoseCorrectionLevel(bool* locked) override {
    // Levels use the same fallback as switches, so an unwritten level is seeded under
    // "IsPoseCorrectionLevelEnabled".
    return read("GetPoseCorrectionLevel", "PoseCorrectionLevel", locked);
  }
  int SetPoseCorrectionLevel(int level) override {
    state().call("SetPoseCorrectionLevel", level);
    // Any answer but 1 refuses, and the level written before stays in force.
    if (state().answer("SetPoseCorrectionLevel", 1) != 1) return 0;
    write("PoseCorrectionLevel", level);
    return 1;
  }
  int GetTouchUpLevel(bool* locked) override { return read("GetTouchUpLevel", "TouchUpLevel", locked); }
  void SetTouchUpLevel(int level) override {
    state().call("SetTouchUpLevel", level);
    write("TouchUpLevel", level);
  }
  int GetLowLightState(bool* locked) override { return read("GetLowLightState", "LowLight", locked); }
  void EnableLowLight(bool enable) override { set("LowLight", enable); }
  int GetAutoLowLightMode(bool* locked) override { return read("GetAutoLowLightMode", "AutoLowLight", locked); }
  void SetAutoLowLightMode(bool automatic) override {
    state().call("SetAutoLowLightMode", automatic);
    // Uses write() rather than set(), since set() would also log "EnableAutoLowLight". The value
    // lands under the key that IsAutoLowLightEnabled reads.
    write("AutoLowLight", automatic ? 1 : 0);
  }
  int GetLowLightLevel(bool* locked) override { return read("GetLowLightLevel", "LowLightLevel", locked); }
  void SetLowLightLevel(int level) override {
    state().call("SetLowLightLevel", level);
    write("LowLightLevel", level);
  }
  int GetPortraitLightingState(bool* locked) override {
    return read("GetPortraitLightingState", "PortraitLighting", locked);
  }

 private:
  // A locked setting sets the caller's flag; it never clears it. The read
  // is recorded with whether a flag came with it.
  int read(const char* name, const std::string& option, bool* locked) {
    state().call(name, locked != nullptr);
    // As the flag is never cleared, the caller must set it to false beforehand to learn anything
    // from it. A null pointer skips the check, and the value is returned either way.
    if (locked && egret_controls::videoSettingLocked(option)) *locked = true;
    return egret_controls::videoSetting(option);
  }
  void write(const std::string& option, int value) {
    std::lock_guard lock(state().mutex);
    state().videoSettings[option] = value;
  }
  int get(const std::string& option) {
    state().call("Is" + option + "Enabled");
    // Fetched before the lock is taken, even if a written value then makes it unneeded.
    auto fallback = static_cast<int>(state().answer("Is" + option + "Enabled", 0));
    std::lock_guard lock(state().mutex);
    auto it = state().videoSettings.find(option);
    // A written 0 counts as written: after EnableTouchUp(false) the result is 0 even when
    // "IsTouchUpEnabled" is seeded with 1.
    return it == state().videoSettings.end() ? fallback : it->second;
  }
  void set(const std::string& option, bool enable) {
    state().call("Enable" + option, enable);
    std::lock_guard lock(state().mutex);
    state().videoSettings[option] = enable ? 1 : 0;
  }
};

}  // namespace

IBskVideoSettingAPI* vl_egret::videoSettingAPI() {
  return handOut<IBskVideoSettingAPI, SimulatedVideoSettingAPI>("IBskVideoSettingAPI");
}

// Unwritten, an option answers what a test seeded for its on/off query.
int egret_controls::videoSetting(const std::string& option) {
  // Same lookup as get() above, but without its call() entry, so read() and VLVideoHelper can log
  // under their own names.
  auto fallback = static_cast<int>(state().answer("Is" + option + "Enabled", 0));
  std::lock_guard lock(state().mutex);
  auto it = state().videoSettings.find(option);
  return it == state().videoSettings.end() ? fallback : it->second;
}

bool VLVideoHelper::isMyVideoAutoFramingEnabled() const {
  state().call("isMyVideoAutoFramingEnabled");
  // "AutoFraming" is the key shared by the three helper methods here; a test can preset it through
  // setVideoSetting or seed "IsAutoFramingEnabled".
  return egret_controls::videoSetting("AutoFraming") != 0;
}
bool VLVideoHelper::isMyVideoAutoFramingLocked() const {
  state().call("isMyVideoAutoFramingLocked");
  return egret_controls::videoSettingLocked("AutoFraming");
}
void VLVideoHelper::enableMyVideoAutoFraming(bool enable) {
  state().call("enableMyVideoAutoFraming", enable);
  egret_controls::setVideoSetting("AutoFraming", enable ? 1 : 0);
}

void egret_controls::setVideoSetting(const std::string& option, int value) {
  std::lock_guard lock(state().mutex);
  state().videoSettings[option] = value;
}

bool egret_controls::videoSettingLocked(const std::string& option) {
  std::lock_guard lock(state().mutex);
  // Membership in the set is the lock itself, so an option never mentioned is unlocked.
  return state().lockedVideoSettings.count(option) != 0;
}

void egret_controls::setVideoSettingLocked(const std::string& option, bool locked) {
  std::lock_guard lock(state().mutex);
  // Locking twice or unlocking an option that isn't locked has no effect, and the stored value is
  // untouched.
  if (locked)
    state().lockedVideoSettings.insert(option);
  else
    state().lockedVideoSettings.erase(option);
}
