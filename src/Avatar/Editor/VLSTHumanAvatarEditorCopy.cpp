/*
 * Compiles the editor templates once for VLSTHumanAvatarEditorCopy and supplies its backend. The
 * headers above the list have to stay there, because an explicit instantiation emits only members
 * whose bodies are visible at that point.
 */
#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"

#include "Avatar/Editor/VLHumanAvatarMgrBase+Editor.h"
#include "Avatar/Editor/VLSTHumanAvatarServiceBackend.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"

VLHumanAvatarEditorBackend& VLSTHumanAvatarEditorCopy::backend() {
  // Created on the first call and kept for the life of the process. It is never deleted, so code
  // that runs during static destruction can still use the reference.
  static auto* backend = new VLSTHumanAvatarServiceBackend;
  return *backend;
}

// Each line answers an extern template line in the header. Drop one here and files that use that
// template's members can fail to link.
template class VLCustomSegmentConfigBase<VLSTHumanAvatarEditorCopy>;
template class VLCustomSegmentCellDataBase<VLSTHumanAvatarEditorCopy>;
template class VLCustomSegmentCellLabelBase<VLSTHumanAvatarEditorCopy>;
template class VLCustomSegmentCellViewBase<VLSTHumanAvatarEditorCopy>;
template class VLCustomSegmentTableViewDelegateBase<VLSTHumanAvatarEditorCopy>;
template class VLCustomSegmentTableViewBase<VLSTHumanAvatarEditorCopy>;
template class VLCustomSegmentScrollViewBase<VLSTHumanAvatarEditorCopy>;
template class VLCustomSegmentDelegateBase<VLSTHumanAvatarEditorCopy>;
template class VLCustomSegmentViewBase<VLSTHumanAvatarEditorCopy>;
template class VLHumanAvatarElementModelBase<VLSTHumanAvatarEditorCopy>;
template class VLAvatarImageContainerViewBase<VLSTHumanAvatarEditorCopy>;
template class VLHumanAvatarCollectionViewItemDelegateBase<VLSTHumanAvatarEditorCopy>;
template class VLHumanAvatarCollectionViewItemBase<VLSTHumanAvatarEditorCopy>;
template class VLHumanAvatarCollectionViewBase<VLSTHumanAvatarEditorCopy>;
template class VLHumanAvatarElementViewDelegateBase<VLSTHumanAvatarEditorCopy>;
template class VLHumanAvatarElementViewBase<VLSTHumanAvatarEditorCopy>;
template class VLHumanAvatarVideoPreviewBase<VLSTHumanAvatarEditorCopy>;
template class VLHumanAvatarControllerDelegateBase<VLSTHumanAvatarEditorCopy>;
template class VLHumanAvatarControllerBase<VLSTHumanAvatarEditorCopy>;
template class VLHumanAvatarWindowBase<VLSTHumanAvatarEditorCopy>;
template class VLHumanAvatarMgrBase<VLSTHumanAvatarEditorCopy>;
