#include "VirtualEffects/View/VLVECollectionViewNewVideoItem.h"

#include <vector>

#include "Egret/BskDeviceInfo.h"
#include "Egret/IBskConfInst.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/IVLMTRouterCenter.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Plover/PolicyStore.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"

namespace {
// The user setting the meeting mirrors the own video by, and the mirror
// mode's values: the view, mirrored or not, applied.
constexpr vpref::vPolicyId kMirrorPolicy = 241;
constexpr int kForCurrentUser = 1;
constexpr std::int32_t kMirrorView = 0, kMirrored = 0, kUnmirrored = 3, kApply = 1;
// HD's capability number and option.
constexpr std::int32_t kHDCapability = 5, kHDOption = 0;

std::vector<std::optional<BskDeviceInfo>> copyOf(IBskVideoAPI& video) {
  std::vector<BskDeviceInfo*> list;
  video.GetCameraList(list);
  std::vector<std::optional<BskDeviceInfo>> copy;
  for (auto* record : list) copy.push_back(record ? std::optional<BskDeviceInfo>(*record) : std::nullopt);
  return copy;
}
}  // namespace

double VLVECollectionViewNewVideoItem::calculateHeightForItemWidth(double width) {
  static auto* boxes = new VLVideoTileMeasuringBoxes(makeMeasuringBoxes());
  return heightForItemWidth(*boxes, width);
}

std::shared_ptr<VLConfSession> VLVECollectionViewNewVideoItem::confSession() const {
  return VLConfSession::currentSession();
}

namespace {
IBskVideoAPI* videoOf(const std::shared_ptr<VLConfSession>& session) {
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstVideoApi() : nullptr;
}
}  // namespace

void VLVECollectionViewNewVideoItem::onCameraStatusChanged(long status) {
  if (static_cast<unsigned long>(status) != kCameraStatusIgnored) updateCameraDevicesPopUpButton();
}

// Always enabled; a record flagged selected is chosen at once, so the last one wins.
void VLVECollectionViewNewVideoItem::updateCameraDevicesPopUpButton() {
  auto* video = videoOf(confSession());
  if (!video) return;
  const auto& popUp = cameraDevicesPopUpButton();
  popUp->setEnabled(true);
  popUp->removeAllItems();
  auto cameras = copyOf(*video);
  if (cameras.empty()) return;
  for (const auto& camera : cameras) {
    if (!camera || camera->deviceName.IsEmpty()) continue;
    auto item = addCameraItem(camera->deviceName.str(), camera->deviceID.str());
    if (camera->selected != 0) popUp->selectItem(item);
  }
  updateMenuAppearance();
}

std::optional<std::string> VLVECollectionViewNewVideoItem::getCameraDeviceIDByName(const std::string& name) {
  auto session = confSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* video = helper ? helper->getConfInstVideoApi() : nullptr;
  if (!video || !helper->getConfInstAudioApi()) return std::nullopt;
  for (const auto& camera : copyOf(*video)) {
    if (!camera || camera->deviceName.IsEmpty() || camera->deviceName.str() != name) continue;
    if (camera->deviceID.IsEmpty()) return std::nullopt;
    return camera->deviceID.str();
  }
  return std::nullopt;
}

std::optional<bool> VLVECollectionViewNewVideoItem::readOriginalRatio() {
  auto* video = videoOf(confSession());
  if (!video) return std::nullopt;
  return video->IsOriginalRatioEnabled() != 0;
}

bool VLVECollectionViewNewVideoItem::writeOriginalRatio(bool on) {
  auto* video = videoOf(confSession());
  if (!video) return false;
  video->EnableOriginalRatio(on);
  return true;
}

std::optional<VLVirtualEffectsVideoTile::Reading> VLVECollectionViewNewVideoItem::readHD() {
  auto* video = videoOf(confSession());
  if (!video) return std::nullopt;
  bool locked = false;
  bool on = video->IsHDVideoEnabled(&locked) == 1;
  return Reading{on, locked};
}

// The capability is asked only of a setting the user may change.
bool VLVECollectionViewNewVideoItem::isHDCapable(bool locked) {
  if (locked) return false;
  auto* video = videoOf(confSession());
  return video && video->CanSupportVideoCapability(kHDCapability, kHDOption) != 0;
}

std::optional<bool> VLVECollectionViewNewVideoItem::readHDValue() {
  auto* video = videoOf(confSession());
  if (!video) return std::nullopt;
  return video->IsHDVideoEnabled(nullptr) == 1;
}

void VLVECollectionViewNewVideoItem::writeHD(bool on) {
  if (auto* video = videoOf(confSession())) video->EnableHDVideo(on);
}

bool VLVECollectionViewNewVideoItem::hasBackend() { return videoOf(confSession()) != nullptr; }

std::optional<VLVirtualEffectsVideoTile::Reading> VLVECollectionViewNewVideoItem::readMirror() {
  auto* video = videoOf(confSession());
  if (!video) return std::nullopt;
  bool locked = false;
  bool on = video->IsMirrorVideoEnabled(&locked) == 1;
  return Reading{on, locked};
}

// The meeting mirrors by the user's setting, then is told the mode.
void VLVECollectionViewNewVideoItem::onMirrorVideoCheckButton(VLCheckButton& box) {
  trackChecked(kTrackMirror, box);
  auto* video = videoOf(confSession());
  if (!video) return;
  Bsk::UpdateUserSettingAsBoolean(kMirrorPolicy, box.state() == NSControlStateValueOn ? 1 : 0, kForCurrentUser,
                                  nullptr);
  bool mirrored = video->IsMirrorVideoEnabled(nullptr) == 1;
  video->SetMirrorMode(kMirrorView, mirrored ? kMirrored : kUnmirrored, kApply);
  broadcast(&VLVideoEventProtocol::onChangeMirror);
}

bool VLVECollectionViewNewVideoItem::isMeetingDisableMirror() {
  auto router = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>();
  if (!router) return false;
  if (auto custom = router->customViewMgr(); custom && custom->shouldVideoUnmirror()) return true;
  auto video = router->videoMgr();
  return video && video->isVideoMirrorDisable();
}

bool VLVECollectionViewNewVideoItem::isStudioPublishing() {
  auto* video = videoOf(confSession());
  auto* studio = video ? video->GetStudioAPI() : nullptr;
  return studio && studio->IsStudioPublishing() == 1;
}

bool VLVECollectionViewNewVideoItem::IsMySelfInVeltAppImmersiveMode() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* instance = helper ? helper->getConfInst() : nullptr;
  return instance && instance->IsMySelfInVappImmersiveMode() == 1;
}

std::shared_ptr<IVLVirtualEffectsMgrBase> VLVECollectionViewNewVideoItem::trackingManager() {
  return VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
}
