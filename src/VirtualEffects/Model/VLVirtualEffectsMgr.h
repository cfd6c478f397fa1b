/*
 * Declares the effects manager that joins the shared core to the protocols the meeting process
 * looks up or listens to. Public methods are called by views and by the router; the protected
 * overrides are called by the core when it needs something specific to this process. An instance
 * must be owned by a shared_ptr and started before use, which shared() takes care of.
 */
#pragma once

#include <memory>

#include "Egret/VLRealisticAvatarProtocol.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

// The meeting process's effects manager, over the conference interfaces.
class VLVirtualEffectsMgr : public VLVirtualEffectsMgrCore,
                            public IVLVirtualEffectsMgr,
                            public VLRealisticAvatarProtocol {
 public:
  // Public so that make_shared can reach it, but an object made this way is not started and gets
  // no avatar events. Use shared() instead.
  VLVirtualEffectsMgr();
  // Made and registered on first use.
  static std::shared_ptr<VLVirtualEffectsMgr> shared();
  // Binds the router protocol to this class.
  static void load();

  // Null is accepted and does nothing.
  void save3DAvatarSetting(const Bsk3DAvatarSetting* setting) override;
  bool isFaceMakeupLocked() override;
  bool isPhotoGenerationAvatarEnabled() override;
  // Adapts the protocol's id type to the type and index the core works with.
  void onGeneratePhotorealisticAvatar(std::uint32_t result, const AvatarId& avatarID) override;

  void reflectRotate(const std::shared_ptr<NSView>& renderView) override;
  // Re-applies the stored filter and studio effects to the render view.
  void reflectAllVBRelatedEffect(const std::shared_ptr<NSView>& renderView);

  // Filters and studio effects on a preview (VLVirtualEffectsMgrFilters.cpp).
  void runMakeup(const std::shared_ptr<NSView>& view);
  void effectiveCurrentSettingToView(const std::shared_ptr<NSView>& view);
  void invalidateAllMakeup(const std::shared_ptr<NSView>& view) override;
  void resetFaceMakeupSetting() override;
  void selectMakeupFilterWithType(std::int64_t type, std::int64_t index) override;
  void makeApplyAllButtonChecked(bool checked) override;
  void runStudioEffects(const std::shared_ptr<NSView>& view);
  void effectiveAllStudioEffectSettingToView(const std::shared_ptr<NSView>& view);
  void invalidateAllStudioEffectSettingToView(const std::shared_ptr<NSView>& view, bool save);
  void resetStudioEffectSetting() override;

 protected:
  // Run by shared() on the new instance. It registers this object with the router, so a shared_ptr
  // must already own it.
  void start() override;
  std::shared_ptr<VLVirtualEffectsPage> makePage() override;
  std::shared_ptr<VLVirtualEffectsWindowBase> makeWindow() override;
  // The core's way to the public method above, so a change there, such as when effects are
  // skipped, applies to calls from the core as well.
  void reflectAllVBRelatedEffectIfAny(const std::shared_ptr<NSView>& renderView) override {
    reflectAllVBRelatedEffect(renderView);
  }
  // Saves the avatar and then brings up the avatar settings page.
  void applyAvatarFromToast(std::int32_t type, std::int32_t index) override;
  ItemModel makeVBModel(const VLVirtualEffectsBackend::BackgroundRecord& record) override;
  ItemModel makeFixedVBTile(std::int64_t itemType) override;
  void restartOwnVideoAfterKeyingSwitch() override;
  bool keyingSwitchNeedsBackend() const override { return true; }
  void saveNoAvatarSetting() override;
  AppliedFilter prepareAppliedFilter(std::int32_t type, std::int32_t index) override;
};
