#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
#include "Avatar/Realistic/VLSTRealisticAvatarCreationFlowControllerDelegate.h"
#include "Avatar/VLRealisticAvatarBackend.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "Plover/PhotorealisticAvatarElement.h"
#include "SettingsServiceClient/VLPSRenderStatusProtocol.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLSTVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/Common/VLVEVideoSettingItem.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/View/Preview/VLSTVideoPreviewController.h"

// The main process's realistic-avatar classes: scene 1 of the settings
// service through the main facade, the effects adapter's events, the
// service's records, the main effects manager and preview.
class VLSTRealisticAvatarOutfitModel;
class VLSTRealisticAvatarOutfitElement;
class VLSTRealisticAvatarOutfitCollectionViewItem;
class VLSTRealisticAvatarImageLabelView;
class VLSTRealisticAvatarAppearanceSettingItem;
class VLSTRealisticAvatarAppearanceSettingsPanelView;
class VLSTRealisticAvatarAppearanceSettingsPanelWindow;
class VLSTRealisticAvatarAppearanceSettingsViewController;
class VLSTRealisticAvatarAppearanceSettingsWindowController;
class VLSTRealisticAvatarChooseAvatarViewController;
class VLSTRealisticAvatarUploadPhotoViewController;
class VLSTRealisticAvatarPhotoErrorViewController;
class VLSTRealisticAvatarPhotoPreviewViewController;
class VLSTRealisticAvatarVerifyIdentityViewController;
class VLSTRealisticAvatarChooseOutfitViewController;
class VLSTRealisticAvatarGeneratingViewController;
class VLSTRealisticAvatarReadyViewController;
class VLSTRealisticAvatarCreationFailedViewController;
class VLSTRealisticAvatarCreationFlowController;

// The delegates are the meeting copy's protocols under the main names.
using VLSTRealisticAvatarChooseAvatarViewControllerDelegate = VLChooseAvatarViewControllerDelegate;
using VLSTRealisticAvatarUploadPhotoViewControllerDelegate = VLRAUploadPhotoViewControllerDelegate;
using VLSTRealisticAvatarPhotoErrorViewControllerDelegate = VLRAPhotoErrorViewControllerDelegate;
using VLSTRealisticAvatarPhotoPreviewViewControllerDelegate = VLRAPhotoPreviewViewControllerDelegate;
using VLSTRealisticAvatarVerifyIdentityViewControllerDelegate = VLRAVerifyIdentityViewControllerDelegate;
using VLSTRealisticAvatarChooseOutfitViewControllerDelegate =
    VLRAChooseOutfitViewControllerDelegateBase<VLSTRealisticAvatarOutfitModel>;
using VLSTRealisticAvatarReadyViewControllerDelegate = VLRAReadyViewControllerDelegate;
using VLSTRealisticAvatarCreationFailedViewControllerDelegate = VLRACreationFailedViewControllerDelegate;

struct VLSTRealisticAvatarCopy {
  // The backend: the main facade, asked again at each use (tests reset singletons).
  static VLRealisticAvatarBackend& backend();
  // The appearance panel's camera settings: the effects copy's backend,
  // given in its pack's .cpp (the effects packs sit above this folder).
  static VLVirtualEffectsBackend& effectsBackend();

  // Types that differ between the copies.
  using Events = VLSTRealisticAvatarProtocol;
  using CameraEvents = VLPSVideoStatusProtocol;
  // The settings service reports a render frame size of scene 1 once its
  // preview renders; only scene 1's reports reach the page.
  using PreviewReady = VLPSRenderStatusProtocol;
  using AvatarId = ps::AvatarId;
  using EffectsManager = IVLSTVirtualEffectsMgr;
  using Preview = VLSTVideoPreviewController;

  // The copy's named classes and protocols.
  using OutfitElement = VLSTRealisticAvatarOutfitElement;
  using OutfitModel = VLSTRealisticAvatarOutfitModel;
  using OutfitTile = VLSTRealisticAvatarOutfitCollectionViewItem;
  using Tip = VLSTRealisticAvatarImageLabelView;
  using AppearanceRow = VLSTRealisticAvatarAppearanceSettingItem;
  using AppearancePanelView = VLSTRealisticAvatarAppearanceSettingsPanelView;
  using AppearancePanel = VLSTRealisticAvatarAppearanceSettingsPanelWindow;
  using AppearanceContent = VLSTRealisticAvatarAppearanceSettingsViewController;
  using AppearanceWindow = VLSTRealisticAvatarAppearanceSettingsWindowController;
  using ChooseAvatar = VLSTRealisticAvatarChooseAvatarViewController;
  using ChooseAvatarDelegate = VLSTRealisticAvatarChooseAvatarViewControllerDelegate;
  using UploadPhoto = VLSTRealisticAvatarUploadPhotoViewController;
  using UploadPhotoDelegate = VLSTRealisticAvatarUploadPhotoViewControllerDelegate;
  using PhotoError = VLSTRealisticAvatarPhotoErrorViewController;
  using PhotoErrorDelegate = VLSTRealisticAvatarPhotoErrorViewControllerDelegate;
  using PhotoPreview = VLSTRealisticAvatarPhotoPreviewViewController;
  using PhotoPreviewDelegate = VLSTRealisticAvatarPhotoPreviewViewControllerDelegate;
  using VerifyIdentity = VLSTRealisticAvatarVerifyIdentityViewController;
  using VerifyIdentityDelegate = VLSTRealisticAvatarVerifyIdentityViewControllerDelegate;
  using ChooseOutfit = VLSTRealisticAvatarChooseOutfitViewController;
  using ChooseOutfitDelegate = VLSTRealisticAvatarChooseOutfitViewControllerDelegate;
  using Generating = VLSTRealisticAvatarGeneratingViewController;
  using Ready = VLSTRealisticAvatarReadyViewController;
  using ReadyDelegate = VLSTRealisticAvatarReadyViewControllerDelegate;
  using CreationFailed = VLSTRealisticAvatarCreationFailedViewController;
  using CreationFailedDelegate = VLSTRealisticAvatarCreationFailedViewControllerDelegate;
  using Flow = VLSTRealisticAvatarCreationFlowController;
  using FlowDelegate = VLSTRealisticAvatarCreationFlowControllerDelegate;

  // Policies. Try again after a failure from another step than generating: the photo.
  static constexpr VLRealisticAvatarCreationStep kRetryOtherStep = VLRealisticAvatarCreationStepUploadPhoto;
  // The outfit protocol's Back, which no outfit page sends.
  static constexpr VLRealisticAvatarCreationStep kOutfitBackStep = VLRealisticAvatarCreationStepVerify;
  // A likeness-check timeout writes an info line with an empty message.
  static constexpr bool kLogsTimeout = true;
  // The appearance panel's lines name the service's video configuration,
  // and a missing auto-framing interface writes one.
  static constexpr const char* kAppearanceInterfaceName = "videoConfig";
  static constexpr bool kLogsMissingAutoFraming = true;

  // Glue that names no service. The scene's record holds the avatar alone.
  static void save3DAvatarSetting(IVLSTVirtualEffectsMgr& manager, const VLRAAvatarSetting& setting);
  // The avatar manager's PNG writer; empty when nothing was written.
  static std::string saveImageWithImageRep(const std::shared_ptr<NSBitmapImageRep>& bitmap);
  static std::shared_ptr<VLSTRealisticAvatarOutfitModel> outfitModelFromRecord(
      const velt_data::PhotorealisticAvatarElement_s* record);
  // Scene 1's render reports, sent with the service's context.
  static void registerForPreviewReady(const std::shared_ptr<VLPSRenderStatusProtocol>& page);
  static void unregisterFromPreviewReady(const VLPSRenderStatusProtocol* page);
  // While shown the panel listens for the realistic-avatar events, and answers none of them.
  template <class Content>
  static void appearanceContentAppeared(Content& controller) {
    auto self = std::dynamic_pointer_cast<VLSTRealisticAvatarProtocol>(controller.shared_from_this());
    VLRouterCenter::shared().registerTartget<VLSTRealisticAvatarProtocol>(self);
  }
  template <class Content>
  static void appearanceContentDisappeared(Content& controller) {
    VLRouterCenter::shared().unregisterTartget<VLSTRealisticAvatarProtocol>(
        dynamic_cast<VLSTRealisticAvatarProtocol*>(&controller));
  }
};

// The outfit records and their tile.
class VLSTRealisticAvatarOutfitElementId final : public VLRAOutfitElementIdBase {
 public:
  using VLRAOutfitElementIdBase::VLRAOutfitElementIdBase;
  static std::shared_ptr<VLSTRealisticAvatarOutfitElementId> initWithType(std::int32_t type, std::int32_t index) {
    return std::make_shared<VLSTRealisticAvatarOutfitElementId>(type, index);
  }
};

class VLSTRealisticAvatarOutfitElement final : public VLRAOutfitElementBase<VLSTRealisticAvatarOutfitElementId> {};

// The strip entry; host records are the settings service's.
class VLSTRealisticAvatarOutfitModel final : public VLRAOutfitModelBase<VLSTRealisticAvatarCopy> {
 public:
  static std::shared_ptr<VLSTRealisticAvatarOutfitModel> initWithServiceElement(
      const velt_data::PhotorealisticAvatarElement_s* element) {
    return initWithRecord(element);
  }
  static std::shared_ptr<VLSTRealisticAvatarOutfitElement> convertServiceElement(
      const velt_data::PhotorealisticAvatarElement_s* element) {
    return VLSTRealisticAvatarOutfitElement::fromRecord<VLSTRealisticAvatarOutfitElement>(element);
  }
};

// The outfit tile, over the main container.
class VLSTRealisticAvatarOutfitCollectionViewItem final
    : public VLRAOutfitCollectionViewItemBase<VLSTRealisticAvatarOutfitModel, VLSTVirtualEffectsCollectionViewItem> {};

// The tip: the same view under the main name.
class VLSTRealisticAvatarImageLabelView final : public VLRAImageLabelView {
 public:
  using VLRAImageLabelView::VLRAImageLabelView;
  static std::shared_ptr<VLSTRealisticAvatarImageLabelView> initWithFrame(NSRect frame = {}) {
    return made<VLSTRealisticAvatarImageLabelView>(frame);
  }
};

// The camera appearance panel: the same row, view and window under the main names.
class VLSTRealisticAvatarAppearanceSettingItem final : public VLVEVideoSettingItem {
 public:
  using VLVEVideoSettingItem::VLVEVideoSettingItem;
  static std::shared_ptr<VLSTRealisticAvatarAppearanceSettingItem> initWithFrame() {
    return make<VLSTRealisticAvatarAppearanceSettingItem>();
  }
};

class VLSTRealisticAvatarAppearanceSettingsPanelView final : public VLRAAppearanceSettingsPanelView {
 public:
  using VLRAAppearanceSettingsPanelView::VLRAAppearanceSettingsPanelView;
};

class VLSTRealisticAvatarAppearanceSettingsPanelWindow final : public VLRAAppearanceSettingsPanelWindow {
 public:
  using VLRAAppearanceSettingsPanelWindow::VLRAAppearanceSettingsPanelWindow;
  static std::shared_ptr<VLSTRealisticAvatarAppearanceSettingsPanelWindow> initWithContentRect(NSRect contentRect) {
    return made<VLSTRealisticAvatarAppearanceSettingsPanelWindow>(contentRect);
  }
};

class VLSTRealisticAvatarAppearanceSettingsViewController final
    : public VLRAAppearanceSettingsViewControllerBase<VLSTRealisticAvatarCopy>,
      public VLSTRealisticAvatarProtocol {};

class VLSTRealisticAvatarAppearanceSettingsWindowController final
    : public VLRAAppearanceSettingsWindowControllerBase<VLSTRealisticAvatarCopy> {
 public:
  // init: the panel made, its content loaded and its width fixed; nil when
  // the panel cannot be made.
  static std::shared_ptr<VLSTRealisticAvatarAppearanceSettingsWindowController> init();
};

// The steps.
class VLSTRealisticAvatarChooseAvatarViewController final
    : public VLChooseAvatarViewControllerBase<VLSTRealisticAvatarCopy> {};

class VLSTRealisticAvatarUploadPhotoViewController final
    : public VLRAUploadPhotoViewControllerBase<VLSTRealisticAvatarCopy> {
 public:
  // On the service's thread: handed to the main queue.
  void psVideoDeviceChanged() override;
};

class VLSTRealisticAvatarPhotoErrorViewController final
    : public VLRAPhotoErrorViewControllerBase<VLSTRealisticAvatarCopy> {};

class VLSTRealisticAvatarPhotoPreviewViewController final
    : public VLRAPhotoPreviewViewControllerBase<VLSTRealisticAvatarCopy> {};

class VLSTRealisticAvatarVerifyIdentityViewController final
    : public VLRAVerifyIdentityViewControllerBase<VLSTRealisticAvatarCopy> {};

class VLSTRealisticAvatarChooseOutfitViewController final
    : public VLRAChooseOutfitViewControllerBase<VLSTRealisticAvatarCopy> {};

class VLSTRealisticAvatarGeneratingViewController final : public VLRAGeneratingViewControllerBase {};

class VLSTRealisticAvatarReadyViewController final : public VLRAReadyViewControllerBase<VLSTRealisticAvatarCopy> {
 public:
  static constexpr const char* kFrameSizeLog =
      "[AIAvatarCallback] Ready preview received render frame size change, hide loading";
  // The event names no render: any of scene 1 takes the veil away. It
  // comes on the main queue; the hand-over is there for any other thread.
  void psRenderFrameSizeChanged() override;

 private:
  void previewFrameSizeChanged();
};

class VLSTRealisticAvatarCreationFailedViewController final
    : public VLRACreationFailedViewControllerBase<VLSTRealisticAvatarCopy> {};

// The flow.
class VLSTRealisticAvatarCreationFlowController final : public VLRACreationFlowControllerBase<VLSTRealisticAvatarCopy> {
};

extern template class VLRAOutfitModelBase<VLSTRealisticAvatarCopy>;
extern template class VLRAOutfitCollectionViewItemBase<VLSTRealisticAvatarOutfitModel,
                                                       VLSTVirtualEffectsCollectionViewItem>;
extern template class VLRAAppearanceSettingsViewControllerBase<VLSTRealisticAvatarCopy>;
extern template class VLRAAppearanceSettingsWindowControllerBase<VLSTRealisticAvatarCopy>;
extern template class VLChooseAvatarViewControllerBase<VLSTRealisticAvatarCopy>;
extern template class VLRAUploadPhotoViewControllerBase<VLSTRealisticAvatarCopy>;
extern template class VLRAPhotoErrorViewControllerBase<VLSTRealisticAvatarCopy>;
extern template class VLRAPhotoPreviewViewControllerBase<VLSTRealisticAvatarCopy>;
extern template class VLRAVerifyIdentityViewControllerBase<VLSTRealisticAvatarCopy>;
extern template class VLRAChooseOutfitViewControllerBase<VLSTRealisticAvatarCopy>;
extern template class VLRAReadyViewControllerBase<VLSTRealisticAvatarCopy>;
extern template class VLRACreationFailedViewControllerBase<VLSTRealisticAvatarCopy>;
extern template class VLRACreationFlowControllerBase<VLSTRealisticAvatarCopy>;
