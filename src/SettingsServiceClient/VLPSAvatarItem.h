#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "SettingsServiceClient/VLPSObject.h"
#include "ps/PSTypes.h"

class NSImage;

// One 3D avatar as an item; the none item means no avatar.
class VLPSAvatarItem : public VLPSObject {
 public:
  using VLPSObject::VLPSObject;

  // Ids with a type or index below 1 are the none item of that scene's
  // avatar manager; others a new item that carries only the id.
  static std::shared_ptr<VLPSAvatarItem> itemWithAvatarId(const ps::AvatarId* avatarID, VLPSScene scene);
  static std::shared_ptr<VLPSAvatarItem> itemWithConfig(const ps::PS3dAvatarConfig& config, VLPSScene scene);
  // A separate none item on every call, of no scene.
  static std::shared_ptr<VLPSAvatarItem> noneItem();
  // Nil for a null entry. Custom avatars are named by their place in the list.
  static std::shared_ptr<VLPSAvatarItem> initWithCustomAvatarItem(const ps::PSCustom3dAvatarItem* entry, long index,
                                                                  VLPSScene scene);
  static std::shared_ptr<VLPSAvatarItem> initWithAnimalAvatarItem(const ps::PSAnimal3dAvatarItem* entry,
                                                                  VLPSScene scene);

  // YES when the avatar's data is on its way (a download was started now or before).
  bool downloadIfNeeded();
  // A new picture on every call: the none icon, or the thumbnail file's image.
  std::shared_ptr<NSImage> generateIcon() const;
  // The cached picture, named after the item.
  std::shared_ptr<NSImage> icon() const;
  void setIcon(std::shared_ptr<NSImage> icon) { icon_ = std::move(icon); }
  bool isFetchingIcon() const { return isFetchingIcon_; }
  void setIsFetchingIcon(bool fetching) { isFetchingIcon_ = fetching; }

  long type() const { return type_; }
  void setType(long type) { type_ = type; }
  long index() const { return index_; }
  void setIndex(long index) { index_ = index; }
  const std::optional<std::string>& name() const { return name_; }
  void setName(std::optional<std::string> name) { name_ = std::move(name); }
  const std::optional<std::string>& thumbPath() const { return thumbPath_; }
  // Ignored on the none item.
  void setThumbPath(std::optional<std::string> thumbPath);
  bool isNone() const { return isNone_; }
  // Becoming the none item drops the thumbnail.
  void setIsNone(bool isNone);
  bool isCustom() const { return isCustom_; }
  void setIsCustom(bool isCustom) { isCustom_ = isCustom; }
  ps::AvatarId avatarId() const;

  bool isEqual(const NSObject* other) const;
  std::size_t hash() const;

 private:
  long type_ = 0;
  long index_ = 0;
  std::optional<std::string> name_;
  std::optional<std::string> thumbPath_;
  bool isNone_ = false;
  bool isCustom_ = false;
  std::shared_ptr<NSImage> icon_;
  std::atomic<bool> isFetchingIcon_{false};
};
