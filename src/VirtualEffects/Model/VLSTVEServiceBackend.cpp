#include "VirtualEffects/Model/VLSTVEServiceBackend.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSContext.h"
#include "ps/IPSMediaClient.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceController.h"
#include "ps/IPSVideoDeviceMgr.h"

namespace {
constexpr ps::PSScene kScene = 1;
constexpr std::int32_t kCapabilityOption = 0;

std::shared_ptr<VLPSAppMgr> appMgr() { return VLPSMgr::appMgrForScene(VLPSSceneDefault); }

ps::IPSVideoDeviceMgr* videoDeviceMgr() {
  auto app = appMgr();
  auto* agent = app ? app->ipsVideoAgent() : nullptr;
  return agent ? agent->GetVideoDeviceMgr() : nullptr;
}
}  // namespace

const char* VLSTVEServiceBackend::capabilityOperationName(VLVECapability capability) const {
  switch (capability) {
    case VLVECapability::BlurBackground: return "CanSupportBlurVirtualBackground";
    case VLVECapability::SmartBackground: return "CanSupportSmartVirtualBackground";
    case VLVECapability::SmartVideoBackground: return "CanSupportSmartVideoVirtualBackground";
    case VLVECapability::GreenVideoBackground: return "CanSupportGreenVideoVirtualBackground";
    case VLVECapability::AvatarEffect: return "CanSupport3DAvatarEffect";
    case VLVECapability::Filters: return "CanSupportFaceMakeup";
    case VLVECapability::PortraitLighting: return "CanSupportPortraitLighting";
    case VLVECapability::PoseCorrection: return "CanSupportPoseCorrection";
  }
  return "";
}

std::optional<std::int64_t> VLSTVEServiceBackend::policySwitch(VLVEPolicySwitch which) {
  auto app = appMgr();
  auto* context = app ? app->ipsContext() : nullptr;
  if (!context) return std::nullopt;
  switch (which) {
    case VLVEPolicySwitch::VirtualBackground: return context->IsVideoVirtualBkgndEnabled(kScene);
    case VLVEPolicySwitch::VirtualBackgroundLocked: return context->IsVideoVirtualBkgndLocked(kScene);
    case VLVEPolicySwitch::VirtualBackgroundForced: return context->IsVideoVirtualBkgndForced(kScene);
    case VLVEPolicySwitch::VideoBackground: return context->IsDynamicVideoVirtualBkgndEnabled(kScene);
    case VLVEPolicySwitch::GeneratedBackground: return context->IsGenerativeAIVBEnabled(kScene);
    case VLVEPolicySwitch::Avatar: return context->Is3DAvatarEnabled(kScene);
    case VLVEPolicySwitch::AnimalAvatar: return context->IsAnimal3DAvatarEnabled(kScene);
    case VLVEPolicySwitch::CustomAvatar: return context->IsCustom3DAvatarEnabled(kScene);
    case VLVEPolicySwitch::Filters: return context->IsVideoFilterEnabled(kScene);
    case VLVEPolicySwitch::StudioEffects: return context->IsStudioEffectEnabled(kScene);
    case VLVEPolicySwitch::PoseCorrection: return context->IsPoseCorrectionEnabled(kScene);
    case VLVEPolicySwitch::PhotorealisticAvatar: return context->IsPhotorealisticAvatarEnabled(kScene);
    case VLVEPolicySwitch::DeepfakeEffectsDisabled: {
      auto* deepfake = context->GetDeepfakeConfig();
      if (!deepfake) return std::nullopt;
      return deepfake->IsVideoEffectsDisabled();
    }
    case VLVEPolicySwitch::FiltersLocked:
    case VLVEPolicySwitch::PhotoGeneratedAvatar: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::int64_t> VLSTVEServiceBackend::capability(VLVECapability which) {
  auto app = appMgr();
  auto* client = app ? app->ipsMediaClient() : nullptr;
  if (!client) return std::nullopt;
  switch (which) {
    case VLVECapability::BlurBackground: return client->IsSupportBlurVirtualBackground(kCapabilityOption);
    case VLVECapability::SmartBackground: return client->IsSupportSmartVirtualBackground(kCapabilityOption);
    case VLVECapability::SmartVideoBackground: return client->IsSupportSmartVideoVirtualBackground(kCapabilityOption);
    case VLVECapability::GreenVideoBackground: return client->IsSupportGreenVideoVirtualBackground(kCapabilityOption);
    case VLVECapability::AvatarEffect: return client->IsSupport3DAvatarEffect(kCapabilityOption);
    case VLVECapability::Filters: return client->IsSupportFaceMakeup(kCapabilityOption);
    case VLVECapability::PortraitLighting: return client->IsSupportPortraitLighting();
    case VLVECapability::PoseCorrection: return client->IsSupportPoseCorrection(kCapabilityOption);
  }
  return std::nullopt;
}

std::optional<std::int64_t> VLSTVEServiceBackend::cameraOption(VLVECameraOption which) {
  auto app = appMgr();
  auto* config = app ? app->ipsVideoConfig() : nullptr;
  if (!config) return std::nullopt;
  return which == VLVECameraOption::PoseCorrection ? config->IsPoseCorrectionEnabled(kScene, nullptr)
                                                   : config->IsPortraitLightingEnabled(kScene, nullptr);
}

void VLSTVEServiceBackend::setCameraOption(VLVECameraOption which, bool enable) {
  auto app = appMgr();
  auto* config = app ? app->ipsVideoConfig() : nullptr;
  if (!config) return;
  if (which == VLVECameraOption::PoseCorrection)
    config->EnablePoseCorrection(kScene, enable);
  else
    config->EnablePortraitLighting(kScene, enable);
}

std::optional<VLVEAppearanceState> VLSTVEServiceBackend::appearanceState() {
  auto app = appMgr();
  auto* config = app ? app->ipsVideoConfig() : nullptr;
  if (!config) return std::nullopt;
  return VLVEAppearanceState{config->IsLightAdaptionEnabled(kScene, nullptr),
                             config->IsAutoLightAdaptionEnabled(kScene, nullptr),
                             config->IsFaceBeautyEnabled(kScene, nullptr), config->GetStatusByName("pose_correction"),
                             config->IsPoseCorrectionEnabled(kScene, nullptr)};
}

// The service's stored background is read through its background
// configuration once that reaches this module; until then every answer
// comes from the default record the service stands for when it has none.
std::optional<VLVEBackgroundSetting> VLSTVEServiceBackend::backgroundSetting() { return VLVEBackgroundSetting{}; }

std::optional<std::int64_t> VLSTVEServiceBackend::cartoonAvatarCount() { return std::nullopt; }

bool VLSTVEServiceBackend::isAvatarOpened() {
  auto* devices = videoDeviceMgr();
  auto* camera = devices ? devices->GetDeviceControllerOfScene(kScene) : nullptr;
  return camera && camera->Is3DAvatarEffectOpened(kScene) == 1;
}

bool VLSTVEServiceBackend::isLipsyncOpened() {
  auto app = appMgr();
  auto* config = app ? app->ipsVideoConfig() : nullptr;
  if (!config) return false;
  auto cameraID = config->GetVideoDefaultDeviceId(kScene, nullptr);
  if (cameraID.IsEmpty()) return false;
  auto* devices = videoDeviceMgr();
  auto* camera = devices ? devices->GetDeviceController(cameraID) : nullptr;
  return camera && camera->Is3DAvatarEffectOpened(kScene) == 1;
}

bool VLSTVEServiceBackend::isSelectedAvatarPhotorealistic() { return false; }
