#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"

#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "Avatar/Realistic/VLChooseAvatarViewControllerBase+UI.h"
#include "Avatar/Realistic/VLRAChooseOutfitViewControllerBase+UI.h"
#include "Avatar/Realistic/VLRACreationFailedViewControllerBase+UI.h"
#include "Avatar/Realistic/VLRAEventHook.h"
#include "Avatar/Realistic/VLRAOutfitCollectionViewItemBase+UI.h"
#include "Avatar/Realistic/VLRAPhotoErrorViewControllerBase+UI.h"
#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerBase+UI.h"
#include "Avatar/Realistic/VLRAReadyViewControllerBase+UI.h"
#include "Avatar/VLRealisticAvatarBackend+Records.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Merlin/VLLogger.h"

template class VLRAOutfitModelBase<VLSTRealisticAvatarCopy>;
template class VLRAOutfitCollectionViewItemBase<VLSTRealisticAvatarOutfitModel, VLSTVirtualEffectsCollectionViewItem>;
template class VLRAAppearanceSettingsViewControllerBase<VLSTRealisticAvatarCopy>;
template class VLRAAppearanceSettingsWindowControllerBase<VLSTRealisticAvatarCopy>;
template class VLChooseAvatarViewControllerBase<VLSTRealisticAvatarCopy>;
template class VLRAUploadPhotoViewControllerBase<VLSTRealisticAvatarCopy>;
template class VLRAPhotoErrorViewControllerBase<VLSTRealisticAvatarCopy>;
template class VLRAPhotoPreviewViewControllerBase<VLSTRealisticAvatarCopy>;
template class VLRAVerifyIdentityViewControllerBase<VLSTRealisticAvatarCopy>;
template class VLRAChooseOutfitViewControllerBase<VLSTRealisticAvatarCopy>;
template class VLRAReadyViewControllerBase<VLSTRealisticAvatarCopy>;
template class VLRACreationFailedViewControllerBase<VLSTRealisticAvatarCopy>;
template class VLRACreationFlowControllerBase<VLSTRealisticAvatarCopy>;

VLRealisticAvatarBackend& VLSTRealisticAvatarCopy::backend() { return *VLSTRealisticAvatarHelper::shared(); }

void VLSTRealisticAvatarCopy::save3DAvatarSetting(IVLSTVirtualEffectsMgr& manager, const VLRAAvatarSetting& setting) {
  auto record = vl_realistic::nativeOf<ps::PS3dAvatarConfig>(setting);
  manager.save3DAvatarSetting(&record);
}

std::string VLSTRealisticAvatarCopy::saveImageWithImageRep(const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  return VLSTHumanAvatarMgr::saveImageWithImageRep(bitmap);
}

std::shared_ptr<VLSTRealisticAvatarOutfitModel> VLSTRealisticAvatarCopy::outfitModelFromRecord(
    const velt_data::PhotorealisticAvatarElement_s* record) {
  return VLSTRealisticAvatarOutfitModel::initWithServiceElement(record);
}

void VLSTRealisticAvatarCopy::registerForPreviewReady(const std::shared_ptr<VLPSRenderStatusProtocol>& page) {
  VLRouterCenter::shared().registerTartget<VLPSRenderStatusProtocol>(page, backend().eventSender());
}

void VLSTRealisticAvatarCopy::unregisterFromPreviewReady(const VLPSRenderStatusProtocol* page) {
  VLRouterCenter::shared().unregisterTartget<VLPSRenderStatusProtocol>(page);
}

std::shared_ptr<VLSTRealisticAvatarAppearanceSettingsWindowController>
VLSTRealisticAvatarAppearanceSettingsWindowController::init() {
  auto controller = std::make_shared<VLSTRealisticAvatarAppearanceSettingsWindowController>();
  return controller->setUp() ? controller : nullptr;
}

void VLSTRealisticAvatarUploadPhotoViewController::psVideoDeviceChanged() {
  VLRADeliverOnMain<VLPSVideoStatusProtocol>(
      *this, [](VLSTRealisticAvatarUploadPhotoViewController& step) { step.showVirtualCameraNotSupportedTipIfNeed(); });
}

void VLSTRealisticAvatarReadyViewController::psRenderFrameSizeChanged() {
  VLRADeliverOnMain<VLPSRenderStatusProtocol>(
      *this, [](VLSTRealisticAvatarReadyViewController& page) { page.previewFrameSizeChanged(); });
}

void VLSTRealisticAvatarReadyViewController::previewFrameSizeChanged() {
  VLLogger::getLogger()->ts_infoLog(kFrameSizeLog, "VeltSetting",
                                    "-[VLSTRealisticAvatarReadyViewController psRenderFrameSizeChanged]", __LINE__);
  hidePreviewLoading();
}
