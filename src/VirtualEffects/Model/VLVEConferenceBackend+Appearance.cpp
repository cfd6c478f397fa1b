#include "Egret/BskVideoEffects.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/IVLMTRouterCenter.h"
#include "Egret/VLConfSession.h"
#include "Egret/VLVideoHelper.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

// The meeting keeps the camera appearance on its video interface's
// setting interface, auto framing on the session's video helper, and knows
// from its window whether the video is shown cut out.
namespace {
class ConferenceAppearance : public VLVEAppearanceSettings {
 public:
  ConferenceAppearance(IBskVideoAPI& api, IBskVideoSettingAPI& setting) : api_(api), setting_(setting) {}
  void enableTouchUp(bool enable) override { setting_.EnableTouchUp(enable); }
  int touchUpState(bool* locked) override { return setting_.GetTouchUpState(locked); }
  void enablePoseCorrection(bool enable) override { setting_.EnablePoseCorrection(enable); }
  int poseCorrectionState(bool* locked) override { return setting_.GetPoseCorrectionState(locked); }
  int poseCorrectionLevel(bool* locked) override { return setting_.GetPoseCorrectionLevel(locked); }
  int setPoseCorrectionLevel(int level) override { return setting_.SetPoseCorrectionLevel(level); }
  int touchUpLevel(bool* locked) override { return setting_.GetTouchUpLevel(locked); }
  void setTouchUpLevel(int level) override { setting_.SetTouchUpLevel(level); }
  int lowLightState(bool* locked) override { return setting_.GetLowLightState(locked); }
  void enableLowLight(bool enable) override { setting_.EnableLowLight(enable); }
  int autoLowLightMode(bool* locked) override { return setting_.GetAutoLowLightMode(locked); }
  void setAutoLowLightMode(bool automatic) override { setting_.SetAutoLowLightMode(automatic); }
  int lowLightLevel(bool* locked) override { return setting_.GetLowLightLevel(locked); }
  void setLowLightLevel(int level) override { setting_.SetLowLightLevel(level); }
  void enablePortraitLighting(bool enable) override { setting_.EnablePortraitLighting(enable); }
  int portraitLightingState(bool* locked) override { return setting_.GetPortraitLightingState(locked); }
  int modelStatus(const std::string& name) override { return api_.GetStatusByName(name); }

 private:
  IBskVideoAPI& api_;
  IBskVideoSettingAPI& setting_;
};
}  // namespace

std::unique_ptr<VLVEAppearanceSettings> VLVEConferenceBackend::appearanceSettings() {
  auto* api = videoApi();
  auto* setting = api ? api->GetVideoSettingAPI() : nullptr;
  if (!setting) return nullptr;
  return std::make_unique<ConferenceAppearance>(*api, *setting);
}

std::optional<VLVEAutoFraming> VLVEConferenceBackend::autoFraming() {
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlVideoHelper() : nullptr;
  if (!helper) return std::nullopt;
  return VLVEAutoFraming{helper->isMyVideoAutoFramingEnabled(), helper->isMyVideoAutoFramingLocked()};
}

void VLVEConferenceBackend::enableAutoFraming(bool enable) {
  auto session = VLConfSession::currentSession();
  if (auto helper = session ? session->vlVideoHelper() : nullptr) helper->enableMyVideoAutoFraming(enable);
}

bool VLVEConferenceBackend::isVideoCutout() {
  auto router = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>();
  auto video = router ? router->videoMgr() : nullptr;
  return video && video->isVideoCutout();
}
