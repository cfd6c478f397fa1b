/*
 * Reads and writes the camera appearance by forwarding to the service's video configuration under
 * one fixed scene number. appearanceSettings() hands out an adapter bound to the configuration
 * found at that moment, while the auto-framing methods look it up again on every call. A missing
 * configuration turns into null, nullopt or a write that does nothing.
 */
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"

// The main process keeps the camera appearance, auto framing included, on
// the settings service's video configuration of the default scene, whatever
// page shows the tile; the meetings say whether the video is cut out.
namespace {
// Goes into the configuration calls themselves; VLPSSceneDefault is a separate value that only
// selects the app manager.
constexpr ps::PSScene kScene = 1;
// The extra argument of the auto-framing calls.
constexpr std::int32_t kAutoFramingOption = 0;

ps::IPSVideoConfig* videoConfig() {
  auto* agent = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoAgent();
  return agent ? agent->GetVideoConfig() : nullptr;
}

// A thin adapter: the integer answers are passed on as the service gives them, and the locked
// pointer is handed straight through, so interpreting both is left to the caller.
class ServiceAppearance : public VLVEAppearanceSettings {
 public:
  explicit ServiceAppearance(ps::IPSVideoConfig& config) : config_(config) {}
  void enableTouchUp(bool enable) override { config_.EnableFaceBeauty(kScene, enable); }
  int touchUpState(bool* locked) override { return config_.IsFaceBeautyEnabled(kScene, locked); }
  void enablePoseCorrection(bool enable) override { config_.EnablePoseCorrection(kScene, enable); }
  int poseCorrectionState(bool* locked) override { return config_.IsPoseCorrectionEnabled(kScene, locked); }
  int poseCorrectionLevel(bool* locked) override { return config_.GetPoseCorrectionValue(kScene, locked); }
  int setPoseCorrectionLevel(int level) override { return config_.SetPoseCorrectionValue(kScene, level); }
  int touchUpLevel(bool* locked) override { return config_.GetFaceBeautyStrengthValue(kScene, locked); }
  void setTouchUpLevel(int level) override { config_.SetFaceBeautyStrengthValue(kScene, level); }
  int lowLightState(bool* locked) override { return config_.IsLightAdaptionEnabled(kScene, locked); }
  void enableLowLight(bool enable) override { config_.EnableLightAdaption(kScene, enable); }
  int autoLowLightMode(bool* locked) override { return config_.IsAutoLightAdaptionEnabled(kScene, locked); }
  void setAutoLowLightMode(bool automatic) override { config_.EnableAutoLightAdaption(kScene, automatic); }
  // This level is the manual value; the automatic mode is a separate switch, and setting one here
  // does not touch the other.
  int lowLightLevel(bool* locked) override { return config_.GetLightAdaptionManualValue(kScene, locked); }
  void setLowLightLevel(int level) override { config_.SetLightAdaptionManualValue(kScene, level); }
  void enablePortraitLighting(bool enable) override { config_.EnablePortraitLighting(kScene, enable); }
  int portraitLightingState(bool* locked) override { return config_.IsPortraitLightingEnabled(kScene, locked); }
  // The service says whether the model is on the machine.
  int modelStatus(const std::string& name) override { return config_.IsVideoModelDownloaded(name); }

 private:
  // Held by reference and not owned, so the configuration has to outlive this adapter.
  ps::IPSVideoConfig& config_;
};
}  // namespace

std::unique_ptr<VLVEAppearanceSettings> VLSTVEServiceBackend::appearanceSettings() {
  auto* config = videoConfig();
  if (!config) return nullptr;
  return std::make_unique<ServiceAppearance>(*config);
}

std::optional<VLVEAutoFraming> VLSTVEServiceBackend::autoFraming() {
  auto* config = videoConfig();
  if (!config) return std::nullopt;
  bool locked = false;
  // Only the answer 1 counts as on, so 0, -1 or 2 all read as off. The locked flag is a second,
  // independent result of the same call.
  bool on = config->IsAutoFramingEnabled(kScene, kAutoFramingOption, &locked) == 1;
  return VLVEAutoFraming{on, locked};
}

void VLSTVEServiceBackend::enableAutoFraming(bool enable) {
  if (auto* config = videoConfig()) config->EnableAutoFraming(kScene, enable, kAutoFramingOption);
}

bool VLSTVEServiceBackend::isVideoCutout() {
  // Without a manager the video counts as not cut out.
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>();
  return manager && manager->isVideoCutout();
}
