#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "App/VLMTForceUpdateProtocol.h"
#include "AppKit/NSBitmapImageRep.h"
#include "Avatar/Realistic/VLChooseAvatarViewControllerBase.h"
#include "Avatar/Realistic/VLChooseAvatarViewControllerDelegate.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsPanelView.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsPanelWindow.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsViewControllerBase.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsWindowControllerBase.h"
#include "Avatar/Realistic/VLRAChooseOutfitViewControllerBase.h"
#include "Avatar/Realistic/VLRAChooseOutfitViewControllerDelegateBase.h"
#include "Avatar/Realistic/VLRACreationFailedViewControllerBase.h"
#include "Avatar/Realistic/VLRACreationFailedViewControllerDelegate.h"
#include "Avatar/Realistic/VLRACreationFlowControllerBase.h"
#include "Avatar/Realistic/VLRACreationFlowControllerDelegate.h"
#include "Avatar/Realistic/VLRAGeneratingViewControllerBase.h"
#include "Avatar/Realistic/VLRAImageLabelView.h"
#include "Avatar/Realistic/VLRAOutfitCollectionViewItemBase.h"
#include "Avatar/Realistic/VLRAOutfitElementBase.h"
#include "Avatar/Realistic/VLRAOutfitElementIdBase.h"
#include "Avatar/Realistic/VLRAOutfitModelBase.h"
#include "Avatar/Realistic/VLRAPhotoErrorViewControllerBase.h"
#include "Avatar/Realistic/VLRAPhotoErrorViewControllerDelegate.h"
#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerBase.h"
#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerDelegate.h"
#include "Avatar/Realistic/VLRAReadyViewControllerBase.h"
#include "Avatar/Realistic/VLRAReadyViewControllerDelegate.h"
#include "Avatar/Realistic/VLRAUploadPhotoViewControllerBase.h"
#include "Avatar/Realistic/VLRAUploadPhotoViewControllerDelegate.h"
#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerBase.h"
#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerDelegate.h"
#include "Avatar/Realistic/VLRealisticAvatarCreationStep.h"
#include "Avatar/VLRealisticAvatarBackend.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Plover/PhotorealisticAvatarElement.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVEVideoSettingItem.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Common/VLVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/View/Preview/VLVEVideoPreviewCopy.h"

// The meeting process's realistic-avatar classes: the meeting's facade, the
// host's events and records, the meeting's effects manager and preview.
class VLRAOutfitModel;
class VLRAOutfitElement;
class VLRAOutfitCollectionViewItem;
class VLRAAppearanceSettingItem;
class VLRAAppearanceSettingsViewController;
class VLRAAppearanceSettingsWindowController;
class VLChooseAvatarViewController;
class VLRAUploadPhotoViewController;
class VLRAPhotoErrorViewController;
class VLRAPhotoPreviewViewController;
class VLRAVerifyIdentityViewController;
class VLRAChooseOutfitViewController;
class VLRAGeneratingViewController;
class VLRAReadyViewController;
class VLRACreationFailedViewController;
class VLRACreationFlowController;

using VLRAChooseOutfitViewControllerDelegate = VLRAChooseOutfitViewControllerDelegateBase<VLRAOutfitModel>;

struct VLRealisticAvatarCopy {
  // The backend: the meeting's facade, asked again at each use (tests reset singletons).
  static VLRealisticAvatarBackend& backend();
  // The appearance panel's camera settings: the effects copy's backend,
  // given in its pack's .cpp (the effects packs sit above this folder).
  static VLVirtualEffectsBackend& effectsBackend();

  // Types that differ between the copies.
  using Events = VLRealisticAvatarProtocol;
  using CameraEvents = VLVideoEventProtocol;
  // The meeting window tells the meeting router's targets that the preview
  // picture was redrawn.
  using PreviewReady = VLMTForceUpdateProtocol;
  using AvatarId = ::AvatarId;
  using EffectsManager = IVLVirtualEffectsMgr;
  using Preview = VLVideoPreviewController;

  // The copy's named classes and protocols.
  using OutfitElement = VLRAOutfitElement;
  using OutfitModel = VLRAOutfitModel;
  using OutfitTile = VLRAOutfitCollectionViewItem;
  using Tip = VLRAImageLabelView;
  using AppearanceRow = VLRAAppearanceSettingItem;
  using AppearancePanelView = VLRAAppearanceSettingsPanelView;
  using AppearancePanel = VLRAAppearanceSettingsPanelWindow;
  using AppearanceContent = VLRAAppearanceSettingsViewController;
  using AppearanceWindow = VLRAAppearanceSettingsWindowController;
  using ChooseAvatar = VLChooseAvatarViewController;
  using ChooseAvatarDelegate = VLChooseAvatarViewControllerDelegate;
  using UploadPhoto = VLRAUploadPhotoViewController;
  using UploadPhotoDelegate = VLRAUploadPhotoViewControllerDelegate;
  using PhotoError = VLRAPhotoErrorViewController;
  using PhotoErrorDelegate = VLRAPhotoErrorViewControllerDelegate;
  using PhotoPreview = VLRAPhotoPreviewViewController;
  using PhotoPreviewDelegate = VLRAPhotoPreviewViewControllerDelegate;
  using VerifyIdentity = VLRAVerifyIdentityViewController;
  using VerifyIdentityDelegate = VLRAVerifyIdentityViewControllerDelegate;
  using ChooseOutfit = VLRAChooseOutfitViewController;
  using ChooseOutfitDelegate = VLRAChooseOutfitViewControllerDelegate;
  using Generating = VLRAGeneratingViewController;
  using Ready = VLRAReadyViewController;
  using ReadyDelegate = VLRAReadyViewControllerDelegate;
  using CreationFailed = VLRACreationFailedViewController;
  using CreationFailedDelegate = VLRACreationFailedViewControllerDelegate;
  using Flow = VLRACreationFlowController;
  using FlowDelegate = VLRACreationFlowControllerDelegate;

  // Policies. Try again after a failure from another step than generating: nothing.
  static constexpr VLRealisticAvatarCreationStep kRetryOtherStep = VLRealisticAvatarCreationStepNone;
  // The meeting's outfit protocol has no Back.
  static constexpr VLRealisticAvatarCreationStep kOutfitBackStep = VLRealisticAvatarCreationStepNone;
  // A likeness-check timeout writes no line here.
  static constexpr bool kLogsTimeout = false;
  // The appearance panel's lines name the conference's video interface, and
  // a missing auto-framing interface writes none.
  static constexpr const char* kAppearanceInterfaceName = "pVideoApi";
  static constexpr bool kLogsMissingAutoFraming = false;

  // Glue that names no service. The meeting's record carries the third value through.
  static void save3DAvatarSetting(IVLVirtualEffectsMgr& manager, const VLRAAvatarSetting& setting);
  // The avatar manager's PNG writer; empty when nothing was written.
  static std::string saveImageWithImageRep(const std::shared_ptr<NSBitmapImageRep>& bitmap);
  static std::shared_ptr<VLRAOutfitModel> outfitModelFromRecord(const velt_data::PhotorealisticAvatarElement_s* record);
  // Without a meeting router nothing registers.
  static void registerForPreviewReady(const std::shared_ptr<VLMTForceUpdateProtocol>& page);
  static void unregisterFromPreviewReady(const VLMTForceUpdateProtocol* page);
  // The meeting's panel registers for no events while shown.
  template <class Content>
  static void appearanceContentAppeared(Content&) {}
  template <class Content>
  static void appearanceContentDisappeared(Content&) {}
};

// The outfit records and their tile.
class VLRAOutfitElementId final : public VLRAOutfitElementIdBase {
 public:
  using VLRAOutfitElementIdBase::VLRAOutfitElementIdBase;
  static std::shared_ptr<VLRAOutfitElementId> initWithType(std::int32_t type, std::int32_t index) {
    return std::make_shared<VLRAOutfitElementId>(type, index);
  }
};

class VLRAOutfitElement final : public VLRAOutfitElementBase<VLRAOutfitElementId> {};

// The strip entry; host records are the meeting's.
class VLRAOutfitModel final : public VLRAOutfitModelBase<VLRealisticAvatarCopy> {
 public:
  static std::shared_ptr<VLRAOutfitModel> initWithCppElement(const velt_data::PhotorealisticAvatarElement_s* element) {
    return initWithRecord(element);
  }
  static std::shared_ptr<VLRAOutfitElement> convertCppElementToObjC(
      const velt_data::PhotorealisticAvatarElement_s* element) {
    return VLRAOutfitElement::fromRecord<VLRAOutfitElement>(element);
  }
};

// The outfit tile, over the meeting container.
class VLRAOutfitCollectionViewItem final
    : public VLRAOutfitCollectionViewItemBase<VLRAOutfitModel, VLVirtualEffectsCollectionViewItem> {};

// The camera appearance panel.
class VLRAAppearanceSettingItem final : public VLVEVideoSettingItem {
 public:
  using VLVEVideoSettingItem::VLVEVideoSettingItem;
  // initWithFrame: with a zero frame; the owner sizes the row.
  static std::shared_ptr<VLRAAppearanceSettingItem> initWithFrame() { return make<VLRAAppearanceSettingItem>(); }
};

class VLRAAppearanceSettingsViewController final
    : public VLRAAppearanceSettingsViewControllerBase<VLRealisticAvatarCopy> {};

class VLRAAppearanceSettingsWindowController final
    : public VLRAAppearanceSettingsWindowControllerBase<VLRealisticAvatarCopy> {
 public:
  // init: the panel made, its content loaded and its width fixed; nil when
  // the panel cannot be made.
  static std::shared_ptr<VLRAAppearanceSettingsWindowController> init();
};

// The steps.
class VLChooseAvatarViewController final : public VLChooseAvatarViewControllerBase<VLRealisticAvatarCopy> {};

class VLRAUploadPhotoViewController final : public VLRAUploadPhotoViewControllerBase<VLRealisticAvatarCopy> {
 public:
  // Whatever the status, the warning is checked again.
  void onCameraSelectedChanged() override;
  void onCameraStatusChanged(long status) override;
};

class VLRAPhotoErrorViewController final : public VLRAPhotoErrorViewControllerBase<VLRealisticAvatarCopy> {};

class VLRAPhotoPreviewViewController final : public VLRAPhotoPreviewViewControllerBase<VLRealisticAvatarCopy> {};

class VLRAVerifyIdentityViewController final : public VLRAVerifyIdentityViewControllerBase<VLRealisticAvatarCopy> {};

class VLRAChooseOutfitViewController final : public VLRAChooseOutfitViewControllerBase<VLRealisticAvatarCopy> {};

class VLRAGeneratingViewController final : public VLRAGeneratingViewControllerBase {};

class VLRAReadyViewController final : public VLRAReadyViewControllerBase<VLRealisticAvatarCopy> {
 public:
  // The meeting window's bit for "the preview picture was redrawn".
  static constexpr std::uint64_t kPreviewRedrawnFlag = 0x200000;
  // Only that bit counts; the host posts on the main thread.
  void forceUpdateVideo(std::uint64_t flags, const std::shared_ptr<NSObject>& user) override;
};

class VLRACreationFailedViewController final : public VLRACreationFailedViewControllerBase<VLRealisticAvatarCopy> {};

// The flow.
class VLRACreationFlowController final : public VLRACreationFlowControllerBase<VLRealisticAvatarCopy> {};

extern template class VLRAOutfitModelBase<VLRealisticAvatarCopy>;
extern template class VLRAOutfitCollectionViewItemBase<VLRAOutfitModel, VLVirtualEffectsCollectionViewItem>;
extern template class VLRAAppearanceSettingsViewControllerBase<VLRealisticAvatarCopy>;
extern template class VLRAAppearanceSettingsWindowControllerBase<VLRealisticAvatarCopy>;
extern template class VLChooseAvatarViewControllerBase<VLRealisticAvatarCopy>;
extern template class VLRAUploadPhotoViewControllerBase<VLRealisticAvatarCopy>;
extern template class VLRAPhotoErrorViewControllerBase<VLRealisticAvatarCopy>;
extern template class VLRAPhotoPreviewViewControllerBase<VLRealisticAvatarCopy>;
extern template class VLRAVerifyIdentityViewControllerBase<VLRealisticAvatarCopy>;
extern template class VLRAChooseOutfitViewControllerBase<VLRealisticAvatarCopy>;
extern template class VLRAReadyViewControllerBase<VLRealisticAvatarCopy>;
extern template class VLRACreationFailedViewControllerBase<VLRealisticAvatarCopy>;
extern template class VLRACreationFlowControllerBase<VLRealisticAvatarCopy>;
