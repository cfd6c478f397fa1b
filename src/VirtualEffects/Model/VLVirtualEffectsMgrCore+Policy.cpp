// The host's policy switches, the machine's capabilities, the camera's
// options and the stored background setting, as the page asks for them.

#include <algorithm>

#include "App/INBPTAppAPI.h"
#include "App/IVLPTHelper.h"
#include "Base/VLSettingLog.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

namespace {
// The stored setting's type is compared only with these two values. Any other type is handled as a
// background that needs a path of its own.
constexpr std::int32_t kBackgroundNone = 0;
constexpr std::int32_t kBackgroundBlur = 3;
// Turns a stored alpha of 0 to 255 into a fraction: 255 gives 1.0 and 51 gives 0.2.
constexpr double kChannelScale = 255.0;

const char* yesNo(bool value) { return value ? "YES" : "NO"; }
}  // namespace

// No answer from the backend reads as off, so the optional is tested before its value is read. An
// answer of 2 counts as on here but not in switchExactlyOne.
bool VLVirtualEffectsMgrCore::switchOn(VLVEPolicySwitch which) {
  auto answer = backend_.policySwitch(which);
  return answer && *answer != 0;
}

bool VLVirtualEffectsMgrCore::switchExactlyOne(VLVEPolicySwitch which) {
  auto answer = backend_.policySwitch(which);
  return answer && *answer == 1;
}

// Gives the same verdict as supportsLogged but writes nothing to the log.
bool VLVirtualEffectsMgrCore::supports(VLVECapability which) {
  auto answer = backend_.capability(which);
  return answer && *answer == 1;
}

// The main application may turn backgrounds on for the account before the
// meeting's or the service's own switch is asked.
bool VLVirtualEffectsMgrCore::isVideoVBEnable() {
  // A null helper, a null API and an answer of 0 all fall through to the policy switch. The
  // application can therefore grant backgrounds but can't refuse them; only the switch decides
  // that.
  if (auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>())
    if (auto* app = helper->getPTAppApi(); app && app->IsVideoVirtualBkgndEnabled() != 0) return true;
  return switchOn(VLVEPolicySwitch::VirtualBackground);
}
bool VLVirtualEffectsMgrCore::isVideoVirtualBkgndLocked() {
  return switchOn(VLVEPolicySwitch::VirtualBackgroundLocked);
}
bool VLVirtualEffectsMgrCore::isForceEnableVideoVirtualBkgnd() {
  return switchOn(VLVEPolicySwitch::VirtualBackgroundForced);
}
bool VLVirtualEffectsMgrCore::isDynamicVideoVirtualBkgndEnabled() {
  return switchOn(VLVEPolicySwitch::VideoBackground);
}
bool VLVirtualEffectsMgrCore::isGenerativeAIVBEnabled() { return switchOn(VLVEPolicySwitch::GeneratedBackground); }
bool VLVirtualEffectsMgrCore::is3DAvatarEnabled() { return switchOn(VLVEPolicySwitch::Avatar); }
// The general avatar switch governs this one: while it is off, the animal switch isn't even asked.
// The custom avatars below follow the same rule.
bool VLVirtualEffectsMgrCore::isAnimal3DAvatarEnabled() {
  return is3DAvatarEnabled() && switchOn(VLVEPolicySwitch::AnimalAvatar);
}
bool VLVirtualEffectsMgrCore::isCustom3DAvatarEnabled() {
  return is3DAvatarEnabled() && switchOn(VLVEPolicySwitch::CustomAvatar);
}
bool VLVirtualEffectsMgrCore::isFaceMakeupEnabled() { return switchOn(VLVEPolicySwitch::Filters); }
bool VLVirtualEffectsMgrCore::isStudioEffectsEnabled() { return switchOn(VLVEPolicySwitch::StudioEffects); }
// No answer counts as zero avatars, so isCartoonAvatarReachedLimit then returns false.
std::int64_t VLVirtualEffectsMgrCore::humanCartoonAvatarCount() { return backend_.cartoonAvatarCount().value_or(0); }
// The comparison is strict: with the limit at 24, a count of 24 still returns false and 25 is the
// first to return true.
bool VLVirtualEffectsMgrCore::isCartoonAvatarReachedLimit() { return humanCartoonAvatarCount() > kCartoonAvatarLimit; }

bool VLVirtualEffectsMgrCore::canSupport3DAvatarEffect() { return supports(VLVECapability::AvatarEffect); }
bool VLVirtualEffectsMgrCore::canSupportFaceMakeup() { return supports(VLVECapability::Filters); }
// Accepts any non-zero answer, where supports() would accept only 1. calculateVideoSettingHeight
// adds a row on this result, so a change here also changes that height.
bool VLVirtualEffectsMgrCore::isDeviceSupportAttentionLight() {
  auto answer = backend_.capability(VLVECapability::PortraitLighting);
  return answer && *answer != 0;
}

// The two flags affect only the log, never the result. nameFunction adds the caller's name to the
// line written when there is no answer; logSystemVersion adds a constant YES line after a real
// answer.
bool VLVirtualEffectsMgrCore::supportsLogged(VLVECapability which, const char* function, bool logSystemVersion,
                                             bool nameFunction) {
  std::string name = className();
  const char* api = backend_.capabilityInterfaceName();
  auto answer = backend_.capability(which);
  if (!answer) {
    if (nameFunction)
      VLSettingLog("[%s] %s, %s == nil", name.c_str(), function, api);
    else
      VLSettingLog("[%s] %s == nil", name.c_str(), api);
    return false;
  }
  bool supported = *answer == 1;
  VLSettingLog("[%s] %s->%s() == %s", name.c_str(), api, backend_.capabilityOperationName(which), yesNo(supported));
  if (logSystemVersion) VLSettingLog("[%s] isSystemVersionSupport == %s", name.c_str(), yesNo(true));
  return supported;
}

// Returns false without a log line when there is no answer, unlike supportsLogged; a real answer
// is logged in the same form.
bool VLVirtualEffectsMgrCore::isSupportGreenVirtualBackgroundVideo() {
  auto answer = backend_.capability(VLVECapability::GreenVideoBackground);
  if (!answer) return false;
  bool supported = *answer == 1;
  VLSettingLog("[%s] %s->%s() == %s", className().c_str(), backend_.capabilityInterfaceName(),
               backend_.capabilityOperationName(VLVECapability::GreenVideoBackground), yesNo(supported));
  return supported;
}
bool VLVirtualEffectsMgrCore::isSupportSmartVirtualBackgroundVideo() {
  return supportsLogged(VLVECapability::SmartVideoBackground, "isSupportSmartVirtualBackgroundVideo", true, true);
}
bool VLVirtualEffectsMgrCore::isSupportSmartVirtualBackground() {
  return supportsLogged(VLVECapability::SmartBackground, "isSupportSmartVirtualBackground", true, false);
}
bool VLVirtualEffectsMgrCore::isSupportBlurVirtualBackground() {
  return supportsLogged(VLVECapability::BlurBackground, "isSupportBlurVirtualBackground", false, false);
}

// Both the machine and the policy must answer exactly 1, and both are asked before either is
// judged. A policy answer of 2 hides the setting, although switchOn would count it as on.
bool VLVirtualEffectsMgrCore::shouldShowPoseCorrectionSetting() {
  auto supported = backend_.capability(VLVECapability::PoseCorrection);
  auto allowed = backend_.policySwitch(VLVEPolicySwitch::PoseCorrection);
  return supported && allowed && *supported == 1 && *allowed == 1;
}
// Only a stored 1 is on. The attention light below takes any non-zero value, so a stored 2 would
// read as off here and on there.
bool VLVirtualEffectsMgrCore::isPoseCorrectionEnabled() {
  auto on = backend_.cameraOption(VLVECameraOption::PoseCorrection);
  return on && *on == 1;
}
void VLVirtualEffectsMgrCore::enablePoseCorrection(bool enable) {
  backend_.setCameraOption(VLVECameraOption::PoseCorrection, enable);
}
bool VLVirtualEffectsMgrCore::isAttentionLightEnabled() {
  auto on = backend_.cameraOption(VLVECameraOption::PortraitLighting);
  return on && *on != 0;
}
void VLVirtualEffectsMgrCore::enableAttentionLight(bool enable) {
  backend_.setCameraOption(VLVECameraOption::PortraitLighting, enable);
}

bool VLVirtualEffectsMgrCore::is3DAvatarOpened() { return backend_.isAvatarOpened(); }
bool VLVirtualEffectsMgrCore::isLipsyncOpened() { return backend_.isLipsyncOpened(); }
// The switch is tested first, so the backend is asked about the selected avatar only when the
// policy answer is exactly 1.
bool VLVirtualEffectsMgrCore::avatarSettingIsUsePhotorealisticAvatar() {
  return switchExactlyOne(VLVEPolicySwitch::PhotorealisticAvatar) && backend_.isSelectedAvatarPhotorealistic();
}
bool VLVirtualEffectsMgrCore::isImmersiveDisableVB() { return backend_.isImmersiveDisableVB(); }

// Tells whether the stored setting would show anything. Blur needs no file, so type 3 with an
// empty path is effective; any other type except none needs a path, so type 1 with an empty path
// is not.
bool VLVirtualEffectsMgrCore::isVBSettingEffective() {
  auto setting = backend_.backgroundSetting();
  if (!setting || setting->type == kBackgroundNone) return false;
  return setting->type == kBackgroundBlur || !setting->path.empty();
}
// The raw type is logged before it is judged, so the log also shows the types for which this
// returns false.
bool VLVirtualEffectsMgrCore::vbSettingIsUseBlur() {
  auto setting = backend_.backgroundSetting();
  if (!setting) {
    VLSettingLog("[%s] %s == nil", className().c_str(), backend_.capabilityInterfaceName());
    return false;
  }
  VLSettingLog("[%s] %s: %d", className().c_str(), backend_.backgroundTypeFieldName(), setting->type);
  return setting->type == kBackgroundBlur;
}
bool VLVirtualEffectsMgrCore::vbSettingIsUseSmartVB() {
  auto setting = backend_.backgroundSetting();
  return setting && setting->smart;
}
// Empty only when the backend has no setting at all; a setting always yields a colour.
std::optional<NSColor> VLVirtualEffectsMgrCore::getVBReplaceColor() {
  auto setting = backend_.backgroundSetting();
  if (!setting) return std::nullopt;
  VLSettingLog("[%s] %s, (r, g, b, a) = (%d, %d, %d, %d)", className().c_str(), "getVBReplaceColor",
               static_cast<int>(setting->red), static_cast<int>(setting->green), static_cast<int>(setting->blue),
               static_cast<int>(setting->alpha));
  // Three zero channels return the plain black colour at once, and the stored alpha plays no part
  // in it.
  if (setting->red == 0 && setting->green == 0 && setting->blue == 0) return NSColor::blackColor();
  // Caps a channel at 255 so it fits its eight bits. Without this, a green of 300 would carry into
  // the bits of red.
  auto channel = [](std::uint32_t value) { return std::min<std::uint32_t>(value, 255); };
  // The shifts bind tighter than the bitwise or, so each channel lands in its own byte: red 18,
  // green 52 and blue 86 give 0x123456.
  std::uint32_t hex = channel(setting->red) << 16 | channel(setting->green) << 8 | channel(setting->blue);
  double alpha = setting->alpha / kChannelScale;
  return NSColor::withHex(hex, hex, alpha);
}
