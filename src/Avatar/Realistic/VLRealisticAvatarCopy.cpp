/*
 * Binds the shared realistic-avatar templates to the meeting process: it compiles their members
 * for VLRealisticAvatarCopy and defines the small hooks through which they reach the meeting's
 * services. Calls go from a template through a static function of the copy to the helper, effects
 * manager, image writer or router. Events come back through the overrides at the end, which
 * refresh the upload page's camera warning or hide the ready page's loading state. The copy itself
 * keeps no state.
 */
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"

#include "App/IVLMTRouterCenter.h"
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/Realistic/VLChooseAvatarViewControllerBase+UI.h"
#include "Avatar/Realistic/VLRAChooseOutfitViewControllerBase+UI.h"
#include "Avatar/Realistic/VLRACreationFailedViewControllerBase+UI.h"
#include "Avatar/Realistic/VLRAEventHook.h"
#include "Avatar/Realistic/VLRAOutfitCollectionViewItemBase+UI.h"
#include "Avatar/Realistic/VLRAPhotoErrorViewControllerBase+UI.h"
#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerBase+UI.h"
#include "Avatar/Realistic/VLRAReadyViewControllerBase+UI.h"
#include "Avatar/VLRealisticAvatarBackend+Records.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Starling/VLRouterCenter.h"

template class VLRAOutfitModelBase<VLRealisticAvatarCopy>;
template class VLRAOutfitCollectionViewItemBase<VLRAOutfitModel, VLVirtualEffectsCollectionViewItem>;
template class VLRAAppearanceSettingsViewControllerBase<VLRealisticAvatarCopy>;
template class VLRAAppearanceSettingsWindowControllerBase<VLRealisticAvatarCopy>;
template class VLChooseAvatarViewControllerBase<VLRealisticAvatarCopy>;
template class VLRAUploadPhotoViewControllerBase<VLRealisticAvatarCopy>;
template class VLRAPhotoErrorViewControllerBase<VLRealisticAvatarCopy>;
template class VLRAPhotoPreviewViewControllerBase<VLRealisticAvatarCopy>;
template class VLRAVerifyIdentityViewControllerBase<VLRealisticAvatarCopy>;
template class VLRAChooseOutfitViewControllerBase<VLRealisticAvatarCopy>;
template class VLRAReadyViewControllerBase<VLRealisticAvatarCopy>;
template class VLRACreationFailedViewControllerBase<VLRealisticAvatarCopy>;
template class VLRACreationFlowControllerBase<VLRealisticAvatarCopy>;

VLRealisticAvatarBackend& VLRealisticAvatarCopy::backend() { return *VLRealisticAvatarHelper::shared(); }

void VLRealisticAvatarCopy::save3DAvatarSetting(IVLVirtualEffectsMgr& manager, const VLRAAvatarSetting& setting) {
  auto record = vl_realistic::nativeOf<Bsk3DAvatarSetting>(setting);
  // The manager receives the address of a local, so the record is gone once this function returns.
  manager.save3DAvatarSetting(&record);
}

std::string VLRealisticAvatarCopy::saveImageWithImageRep(const std::shared_ptr<NSBitmapImageRep>& bitmap) {
  return VLHumanAvatarMgr::saveImageWithImageRep(bitmap);
}

std::shared_ptr<VLRAOutfitModel> VLRealisticAvatarCopy::outfitModelFromRecord(
    const velt_data::PhotorealisticAvatarElement_s* record) {
  return VLRAOutfitModel::initWithCppElement(record);
}

void VLRealisticAvatarCopy::registerForPreviewReady(const std::shared_ptr<VLMTForceUpdateProtocol>& page) {
  if (auto router = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>()) router->registerTartget(page);
}

// A raw pointer is enough here, so a page can unregister without holding an owning reference to
// itself.
void VLRealisticAvatarCopy::unregisterFromPreviewReady(const VLMTForceUpdateProtocol* page) {
  if (auto router = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>()) router->unregisterTartget(page);
}

std::shared_ptr<VLRAAppearanceSettingsWindowController> VLRAAppearanceSettingsWindowController::init() {
  auto controller = std::make_shared<VLRAAppearanceSettingsWindowController>();
  // If setUp fails, the half-built controller is released on return and the caller gets null.
  return controller->setUp() ? controller : nullptr;
}

void VLRAUploadPhotoViewController::onCameraSelectedChanged() {
  // The lambda takes the page as its argument and captures nothing, so it holds no pointer of its
  // own.
  VLRADeliverOnMain<VLVideoEventProtocol>(
      *this, [](VLRAUploadPhotoViewController& step) { step.showVirtualCameraNotSupportedTipIfNeed(); });
}

void VLRAUploadPhotoViewController::onCameraStatusChanged(long) {
  VLRADeliverOnMain<VLVideoEventProtocol>(
      *this, [](VLRAUploadPhotoViewController& step) { step.showVirtualCameraNotSupportedTipIfNeed(); });
}

void VLRAReadyViewController::forceUpdateVideo(std::uint64_t flags, const std::shared_ptr<NSObject>&) {
  // Other bits may be set alongside: 0x200001 hides the loading state, while 0x1FFFFF lacks the
  // bit and changes nothing.
  if (flags & kPreviewRedrawnFlag) hidePreviewLoading();
}
