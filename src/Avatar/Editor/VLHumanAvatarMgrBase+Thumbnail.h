#pragma once

// The editor's thumbnails; included by VLHumanAvatarMgrBase.h.

#include <memory>
#include <string>

#include "AppKit/NSImageRep.h"
#include "Plover/Custom3DAvatarComponent.h"

namespace vl_human_avatar {
constexpr double kThumbnailSide = 240;
// A PNG of the bitmap in the custom 3D-avatar folder (made when missing),
// "human_avatar_<date>.png", else counted "human_avatar_<date>(n).png" from
// 1; its path, empty when the image is no bitmap, there is no folder or the
// write fails (VLHumanAvatarMgrBase+Thumbnail.cpp).
std::string saveImageWithImageRep(const std::shared_ptr<NSImageRep>& rep);
}  // namespace vl_human_avatar

template <class Copy>
std::string VLHumanAvatarMgrBase<Copy>::saveImageWithImageRep(const std::shared_ptr<NSImageRep>& rep) {
  return vl_human_avatar::saveImageWithImageRep(rep);
}

// The look drawn by the copy's renderer at 240 x 240, then saved.
template <class Copy>
std::string VLHumanAvatarMgrBase<Copy>::getHumanAvatarThumbnailPicPath(const Component& component) {
  auto rendered =
      Copy::backend().renderComponent(component, vl_human_avatar::kThumbnailSide, vl_human_avatar::kThumbnailSide);
  if (!rendered) return {};
  return saveImageWithImageRep(*rendered);
}
