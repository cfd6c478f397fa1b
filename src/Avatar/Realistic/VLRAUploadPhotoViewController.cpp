#include "Avatar/Realistic/VLRAUploadPhotoViewController.h"

#include "Avatar/Realistic/VLRAEventHook.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"

template class VLRAUploadPhotoViewControllerBase<VLRAUploadPhotoViewControllerTraits>;

namespace {
IBskVideoAPI* videoApi() {
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstVideoApi() : nullptr;
}
}  // namespace

bool VLRAUploadPhotoViewControllerTraits::canCheckFaces() { return videoApi() != nullptr; }

std::optional<std::vector<VLRAPhotoCamera>> VLRAUploadPhotoViewControllerTraits::cameras() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  std::vector<BskDeviceInfo*> list;
  api->GetCameraList(list);
  std::vector<VLRAPhotoCamera> cameras;
  for (const auto* record : list)
    if (record) cameras.push_back({record->deviceID.str(), record->deviceName.str(), record->selected != 0});
  return cameras;
}

CGImageRef VLRAUploadPhotoViewControllerTraits::takeStill(void* view) {
  auto* api = videoApi();
  if (!api) return nullptr;
  void* picture = nullptr;
  int answer = api->GetWindowPicture(view, &picture);
  auto still = static_cast<CGImageRef>(picture);
  if (answer != 0 && still) return still;
  CGImageRelease(still);
  return nullptr;
}

void VLRAUploadPhotoViewControllerTraits::registerForEvents(const std::shared_ptr<VLVideoEventProtocol>& step) {
  VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(step);
}

void VLRAUploadPhotoViewController::onCameraSelectedChanged() {
  VLRADeliverOnMain<VLVideoEventProtocol>(
      *this, [](VLRAUploadPhotoViewController& step) { step.showVirtualCameraNotSupportedTipIfNeed(); });
}

void VLRAUploadPhotoViewController::onCameraStatusChanged(long) {
  VLRADeliverOnMain<VLVideoEventProtocol>(
      *this, [](VLRAUploadPhotoViewController& step) { step.showVirtualCameraNotSupportedTipIfNeed(); });
}
