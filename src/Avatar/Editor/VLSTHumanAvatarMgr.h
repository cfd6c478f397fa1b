#pragma once

#include <memory>
#include <optional>

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"

struct VLSTHumanAvatarTraits {
  using Id = ps::AvatarId;
  using Realistic = VLSTRealisticAvatarHelper;
  static bool offersPhotoGenerated() { return false; }
  // The settings service's drawing comes with the main process's editor.
  static std::optional<std::shared_ptr<NSBitmapImageRep>> renderComponent(const velt_data::Custom3DAvatarComponent&,
                                                                          double, double) {
    return std::nullopt;
  }
};
// The main process's editor.
class VLSTHumanAvatarMgr : public VLHumanAvatarMgrBase<VLSTHumanAvatarTraits> {};
using VLSTHumanAvatarDelegate = VLHumanAvatarDelegate;
