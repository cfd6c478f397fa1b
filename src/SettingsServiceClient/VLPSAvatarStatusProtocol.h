/*
 * Lets listeners learn of avatar changes by overriding only the callbacks they need, as the
 * default bodies are empty.
 */
#pragma once

#include <memory>

class VLPSAvatarItem;

// Avatar changes reported by the settings service, on its thread.
class VLPSAvatarStatusProtocol {
 public:
  virtual ~VLPSAvatarStatusProtocol() = default;
  virtual void psOnAvatarsConfigChanged() {}
  virtual void psOnAvatarsItemsChanged() {}
  // VLPSAvatarMgr posts this with an item holding only type and index, never null or the none
  // item.
  virtual void psOnAvatarDownloaded(const std::shared_ptr<VLPSAvatarItem>& avatar, bool success) {
    (void)avatar, (void)success;
  }
  virtual void psOnAvatarUpdated(const std::shared_ptr<VLPSAvatarItem>& avatar) { (void)avatar; }
  virtual void psNotify3DAvatarEnableChanged() {}
  virtual void psNotifyAnimal3DAvatarEnableChanged() {}
  virtual void psNotifyCustom3DAvatarEnableChanged() {}
};
