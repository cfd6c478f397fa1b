/*
 * Binds the preview base to VLSTHumanAvatarTraits; the avatarRenderMgr pair forwards to the base's
 * renderer, keeping no second pointer.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarVideoPreviewBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarVideoPreview : public VLHumanAvatarVideoPreviewBase<VLSTHumanAvatarTraits> {
 public:
  ps::IPSRenderMgr* avatarRenderMgr() const { return renderer(); }
  void setAvatarRenderMgr(ps::IPSRenderMgr* renders) { setRenderer(renders); }
};
