#include "Egret/Egret+Internal.h"

using namespace vl_egret;

namespace {

// Camera options read back what was written; unwritten ones answer the seeded answer.
class SimulatedVideoSettingAPI : public IBskVideoSettingAPI {
 public:
  int IsPoseCorrectionEnabled() override { return get("PoseCorrection"); }
  void EnablePoseCorrection(bool enable) override { set("PoseCorrection", enable); }
  int IsPortraitLightingEnabled() override { return get("PortraitLighting"); }
  void EnablePortraitLighting(bool enable) override { set("PortraitLighting", enable); }
  int IsLowLightEnabled() override { return get("LowLight"); }
  int IsAutoLowLightEnabled() override { return get("AutoLowLight"); }
  int IsTouchUpEnabled() override { return get("TouchUp"); }
  int IsMirrorMyVideoEnabled(bool& locked) override {
    locked = false;
    return get("MirrorMyVideo");
  }

 private:
  int get(const std::string& option) {
    state().call("Is" + option + "Enabled");
    auto fallback = static_cast<int>(state().answer("Is" + option + "Enabled", 0));
    std::lock_guard lock(state().mutex);
    auto it = state().videoSettings.find(option);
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
