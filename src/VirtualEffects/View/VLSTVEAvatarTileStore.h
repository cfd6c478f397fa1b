#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSBitmapImageRep.h"
#include "Plover/Custom3DAvatarComponent.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "ps/PSTypes.h"

// The main copy's reach for the avatar tile: the 3D-avatar configuration of
// the settings service's scene 1 (count, records, create and delete), the
// realistic-avatar facade and the editor's thumbnails. Every call looks its
// interface up anew; without one it answers nothing and does nothing. It
// asks before a delete while the user is in a meeting, always with the
// video-on text.
struct VLSTVEAvatarTileStore {
  using Manager = IVLSTVirtualEffectsMgr;
  using Id = ps::AvatarId;
  struct Record {
    std::string thumbPath;
    velt_data::Custom3DAvatarComponent component;
  };
  static constexpr const char* kVideoOnText = "LN_Setting_Dele_Avatar_VideoOnContent_568691";

  static std::int32_t cartoonCount();
  static std::optional<Record> cartoonById(const Id& id);
  static void createCartoon(const velt_data::Custom3DAvatarComponent& component, const std::string& thumbPath);
  static bool hasCartoonStore();
  static void deleteCartoon(const Id& id);
  static bool hasRealisticStore();
  static void removeRealistic(const Id& id);
  // Stores no avatar first when it was the one selected, removes, then
  // reloads the pages.
  static void removeInOrder(bool selected, const std::function<void()>& remove);
  static std::optional<std::string> deleteConfirmationText(bool isEffective);
  static std::string saveImage(const std::shared_ptr<NSBitmapImageRep>& bitmap);
  static std::string renderThumbnail(const velt_data::Custom3DAvatarComponent& component);
};
