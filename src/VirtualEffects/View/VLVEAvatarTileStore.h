#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSBitmapImageRep.h"
#include "Egret/BskVideoEffects.h"
#include "Plover/Custom3DAvatarComponent.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"

// The meeting copy's reach for the avatar tile: the custom-avatar data of
// the current session's video interface, the realistic-avatar data of the
// realistic-avatar facade, the local participant and the editor's
// thumbnails. Every call looks its interface up anew; without one it
// answers nothing and does nothing.
struct VLVEAvatarTileStore {
  using Manager = IVLVirtualEffectsMgr;
  using Id = AvatarId;
  struct Record {
    std::string thumbPath;
    velt_data::Custom3DAvatarComponent component;
  };
  static constexpr const char* kVideoOnText = "LN_Setting_Dele_Avatar_VideoOnContent_568691";
  static constexpr const char* kVideoOffText = "LN_Setting_Dele_Avatar_VideoOffContent_483021";

  static std::int32_t cartoonCount();
  static std::optional<Record> cartoonById(const Id& id);
  static void createCartoon(const velt_data::Custom3DAvatarComponent& component, const std::string& thumbPath);
  static bool hasCartoonStore();
  static void deleteCartoon(const Id& id);
  static bool hasRealisticStore();
  static void removeRealistic(const Id& id);
  // Removes, then stores no avatar when it was the one selected (which
  // reloads the pages), else reloads them.
  static void removeInOrder(bool selected, const std::function<void()>& remove);
  // Asked in a meeting when the avatar is the one applied: the text says
  // whether the user's video is on. nullopt: delete at once.
  static std::optional<std::string> deleteConfirmationText(bool isEffective);
  static std::string saveImage(const std::shared_ptr<NSBitmapImageRep>& bitmap);
  static std::string renderThumbnail(const velt_data::Custom3DAvatarComponent& component);
};
