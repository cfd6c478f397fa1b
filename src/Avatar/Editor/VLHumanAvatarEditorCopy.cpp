/*
 * Gives the meeting's editor copy its backend and its photo-generation answer, then compiles the
 * editor templates for that copy. Template code asks the copy for its backend and gets one shared
 * object, seen through the abstract interface or as the meeting's own class. The includes complete
 * types the header only declares by name, so they must come before the instantiations.
 */
#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"

#include "Avatar/Editor/VLHumanAvatarConferenceBackend.h"
#include "Avatar/Editor/VLHumanAvatarMgrBase+Editor.h"
#include "Avatar/Editor/VLPhotoGeneratedAvatarController.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"

VLHumanAvatarEditorBackend& VLHumanAvatarEditorCopy::backend() { return conferenceBackend(); }

// Created on the first call and never deleted, so the reference stays valid even while static
// objects are destroyed at exit.
VLHumanAvatarConferenceBackend& VLHumanAvatarEditorCopy::conferenceBackend() {
  static auto* backend = new VLHumanAvatarConferenceBackend;
  return *backend;
}

// Asked afresh at each call, so nothing here goes stale. Without a manager the answer is false.
bool VLHumanAvatarEditorCopy::offersPhotoGenerated() {
  auto manager = VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
  return manager && manager->isPhotoGenerationAvatarEnabled();
}

// An explicit instantiation compiles each member, called or not, so all of them must build for
// this copy.
template class VLCustomSegmentConfigBase<VLHumanAvatarEditorCopy>;
template class VLCustomSegmentCellDataBase<VLHumanAvatarEditorCopy>;
template class VLCustomSegmentCellLabelBase<VLHumanAvatarEditorCopy>;
template class VLCustomSegmentCellViewBase<VLHumanAvatarEditorCopy>;
template class VLCustomSegmentTableViewDelegateBase<VLHumanAvatarEditorCopy>;
template class VLCustomSegmentTableViewBase<VLHumanAvatarEditorCopy>;
template class VLCustomSegmentScrollViewBase<VLHumanAvatarEditorCopy>;
template class VLCustomSegmentDelegateBase<VLHumanAvatarEditorCopy>;
template class VLCustomSegmentViewBase<VLHumanAvatarEditorCopy>;
template class VLHumanAvatarElementModelBase<VLHumanAvatarEditorCopy>;
template class VLAvatarImageContainerViewBase<VLHumanAvatarEditorCopy>;
template class VLHumanAvatarCollectionViewItemDelegateBase<VLHumanAvatarEditorCopy>;
template class VLHumanAvatarCollectionViewItemBase<VLHumanAvatarEditorCopy>;
template class VLHumanAvatarCollectionViewBase<VLHumanAvatarEditorCopy>;
template class VLHumanAvatarElementViewDelegateBase<VLHumanAvatarEditorCopy>;
template class VLHumanAvatarElementViewBase<VLHumanAvatarEditorCopy>;
template class VLHumanAvatarVideoPreviewBase<VLHumanAvatarEditorCopy>;
template class VLHumanAvatarControllerDelegateBase<VLHumanAvatarEditorCopy>;
template class VLHumanAvatarControllerBase<VLHumanAvatarEditorCopy>;
template class VLHumanAvatarWindowBase<VLHumanAvatarEditorCopy>;
template class VLHumanAvatarMgrBase<VLHumanAvatarEditorCopy>;
