/*
 * Binds the shared preview to VLHumanAvatarTraits; both accessors work on the base's one renderer
 * pointer, which stopPreview clears.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarMgr.h"
#include "Avatar/Editor/VLHumanAvatarVideoPreviewBase.h"

class VLHumanAvatarVideoPreview : public VLHumanAvatarVideoPreviewBase<VLHumanAvatarTraits> {
 public:
  IBskVideoAPI* avatarVideoApi() const { return renderer(); }
  void setAvatarVideoApi(IBskVideoAPI* api) { setRenderer(api); }
};
