#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSBitmapImageRep.h"
#include "Plover/Custom3DAvatarComponent.h"
#include "VirtualEffects/Model/IVLSTVirtualEffectsMgr.h"
#include "ps/PSTypes.h"

// The main copy's reach for the avatar tile: the settings service of scene
// 1. It counts the cartoon avatars and removes realistic ones; reading,
// creating and deleting cartoon avatars through the service come with the
// main process's tiles, and until then those do nothing. It asks before a
// delete while the user is in a meeting, always with the video-on text, and
// stores no avatar before deleting the selected one.
struct VLSTVEAvatarTileStore {
  using Manager = IVLSTVirtualEffectsMgr;
  using Id = ps::AvatarId;
  struct Record {
    std::string thumbPath;
    velt_data::Custom3DAvatarComponent component;
  };
  static constexpr const char* kVideoOnText = "LN_Setting_Dele_Avatar_VideoOnContent_568691";
  static constexpr bool kNoAvatarBeforeDelete = true;

  static std::int32_t cartoonCount();
  static std::optional<Record> cartoonById(const Id&) { return std::nullopt; }
  static void createCartoon(const velt_data::Custom3DAvatarComponent&, const std::string&) {}
  static bool hasCartoonStore() { return false; }
  static void deleteCartoon(const Id&) {}
  static bool hasRealisticStore();
  static void removeRealistic(const Id& id);
  static std::optional<std::string> deleteConfirmationText(bool isEffective);
  static std::string saveImage(const std::shared_ptr<NSBitmapImageRep>& bitmap);
  static std::string renderThumbnail(const velt_data::Custom3DAvatarComponent& component);
};
