#pragma once

#include <memory>
#include <optional>

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "Avatar/Editor/VLPhotoGeneratedAvatarControllerDelegate.h"
#include "Avatar/Realistic/VLRACreationFlowControllerDelegate.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "Starling/VLRouterCenter.h"
#include "Plover/PhotorealisticAvatarElement.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"

class VLHumanAvatarElementModel;
class VLHumanAvatarCollectionViewItem;
class VLHumanAvatarCollectionViewItemDelegate;
class VLAvatarImagesCollectionItemView;
class VLAvatarImageContainerView;
class VLHumanAvatarElementView;
class VLHumanAvatarElementViewDelegate;
class VLHumanAvatarCollectionView;
class VLCustomSegmentConfig;
class VLCustomSegmentCellData;
class VLCustomSegmentCellView;
class VLCustomSegmentCellLabel;
class VLCustomSegmentView;
class VLCustomSegmentTableView;
class VLCustomSegmentTableRowView;
class VLCustomSegmentScrollView;
class VLCustomSegmentDelegate;
class VLCustomSegmentTableViewDelegate;
class VLCustomSegmentScrollViewDelegate;
class VLHumanAvatarWindow;
class VLHumanAvatarWindowDelegate;
class VLHumanAvatarVideoPreview;
class VLHumanAvatarController;
class VLHumanAvatarControllerDelegate;
class VLHumanAvatarTitleAvatarData;
class VLRACreationFlowController;
class VLPhotoGeneratedAvatarController;
class VLConfSession;

// The meeting process's editor also has the photo-generated screens.
struct VLHumanAvatarTraits {
  // How this copy's manager and preview name themselves in log lines.
  static constexpr const char* kClassName = "VLHumanAvatarMgr";
  static constexpr const char* kPreviewClassName = "VLHumanAvatarVideoPreview";
  using Id = AvatarId;
  using Realistic = VLRealisticAvatarHelper;
  // The editor's classes of this copy.
  using ElementModel = VLHumanAvatarElementModel;
  using CollectionViewItem = VLHumanAvatarCollectionViewItem;
  using CollectionViewItemDelegate = VLHumanAvatarCollectionViewItemDelegate;
  using ItemView = VLAvatarImagesCollectionItemView;
  using ImageContainerView = VLAvatarImageContainerView;
  using ElementView = VLHumanAvatarElementView;
  using ElementViewDelegate = VLHumanAvatarElementViewDelegate;
  using CollectionView = VLHumanAvatarCollectionView;
  using SegmentConfig = VLCustomSegmentConfig;
  using SegmentCellData = VLCustomSegmentCellData;
  using SegmentCellView = VLCustomSegmentCellView;
  using SegmentCellLabel = VLCustomSegmentCellLabel;
  using SegmentView = VLCustomSegmentView;
  using SegmentTableView = VLCustomSegmentTableView;
  using SegmentTableRowView = VLCustomSegmentTableRowView;
  using SegmentScrollView = VLCustomSegmentScrollView;
  using SegmentDelegate = VLCustomSegmentDelegate;
  using SegmentTableViewDelegate = VLCustomSegmentTableViewDelegate;
  using SegmentScrollViewDelegate = VLCustomSegmentScrollViewDelegate;
  using Window = VLHumanAvatarWindow;
  using WindowDelegate = VLHumanAvatarWindowDelegate;
  using VideoPreview = VLHumanAvatarVideoPreview;
  using Controller = VLHumanAvatarController;
  using ControllerDelegate = VLHumanAvatarControllerDelegate;
  using TitleData = VLHumanAvatarTitleAvatarData;
  // The window's pages by content type, and what the manager hears.
  using FlowController = VLRACreationFlowController;
  using FlowDelegate = VLRACreationFlowControllerDelegate;
  using PhotoGeneratedController = VLPhotoGeneratedAvatarController;
  using PhotoGeneratedDelegate = VLPhotoGeneratedAvatarControllerDelegate;
  using RealisticProtocol = VLRealisticAvatarProtocol;
  static constexpr unsigned long kContentPhotoGenerated = 1;
  static constexpr unsigned long kContentCartoon = 2;
  static constexpr unsigned long kContentRealistic = 3;

  // The avatar store: the meeting's custom-avatar data, fetched afresh; null
  // without the video interface or its data.
  using Store = IBskCustomAvatarDataAPI;
  using AvatarRecord = BskCustom3DAvatarItem;
  // The meeting's setting keeps its third value as read.
  using Setting = Bsk3DAvatarSetting;
  static Store* store();
  static std::int32_t elementCount(Store& store, std::int32_t category) { return store.GetElementCount(category); }
  static const velt_data::Custom3DAvatarElement_s* elementAt(Store& store, std::int32_t category, std::int32_t index) {
    return store.GetElementAt(category, index);
  }
  static std::int32_t colorCount(Store& store, std::int32_t category) { return store.GetElementColorCount(category); }
  static const velt_data::Custom3DAvatarElementColor_s* colorAt(Store& store, std::int32_t category,
                                                               std::int32_t index) {
    return store.GetElementColorAt(category, index);
  }
  static std::int32_t effectCount(Store& store, std::int32_t category) { return store.GetElementEffectCount(category); }
  static const velt_data::Custom3DAvatarElementEffect_s* effectAt(Store& store, std::int32_t category,
                                                                 std::int32_t index) {
    return store.GetElementEffectAt(category, index);
  }
  static velt_data::Custom3DAvatarComponent defaultComponent(Store& store) { return store.GetDefaultComponent(); }
  static const AvatarRecord* avatarByID(Store& store, const AvatarId& id) { return store.GetCustom3DAvatarById(id); }
  static int createAvatar(Store& store, const velt_data::Custom3DAvatarComponent& component, const std::string& thumb,
                          AvatarId& id) {
    return store.CreateCustom3DAvatar(component, thumb, id);
  }
  static int updateAvatar(Store& store, const AvatarId& id, const velt_data::Custom3DAvatarComponent& component,
                          const std::string& thumb) {
    return store.UpdateCustom3DAvatar(id, component, thumb);
  }
  // Through the video interface; none without it.
  static Setting currentSetting(Store& store);
  static void applySetting(Store& store, const Setting& setting);
  static void setSettingID(Setting& setting, const AvatarId& id) {
    setting.type = id.type;
    setting.index = id.index;
  }
  // The video interface's picture of the preview; nil without it.
  static std::shared_ptr<NSImageRep> snapshotPreview(void* view);

  // The live preview's renderer: the current session's video interface,
  // fetched afresh; null without a meeting.
  using PreviewRenderer = IBskVideoAPI;
  static IBskVideoAPI* previewRenderer();
  static void startAvatarPreview(IBskVideoAPI& api, void* view);
  static void stopAvatarPreview(IBskVideoAPI& api, void* view);
  static void releasePreviewView(IBskVideoAPI& api, void* view);
  // With the meeting's options record, all zero.
  static void applyAvatarPreview(IBskVideoAPI& api, void* view, const velt_data::Custom3DAvatarComponent& component);
  static void setAvatarPreviewCategory(IBskVideoAPI& api, void* view, int category);
  static constexpr const char* kPreviewRendererName = "IBskVideoAPI";
  // The meeting's reactions clear the user's be-right-back state.
  static void cleanBRBIfNeeded();

  // An element's data through the meeting's custom-avatar data, fetched
  // afresh: the meeting's answer, nullopt without the interface. The
  // download's second argument is the meeting's 0.
  static std::optional<int> elementDataReady(const velt_data::Custom3DAvatarElementId& id);
  static std::optional<int> elementDownloading(const velt_data::Custom3DAvatarElementId& id);
  static std::optional<int> downloadElement(const velt_data::Custom3DAvatarElementId& id);
  static bool offersPhotoGenerated() {
    auto manager = VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
    return manager && manager->isPhotoGenerationAvatarEnabled();
  }
  // The current session's video interface draws the look; nullopt without
  // it. Whatever it answers, the picture it gave (maybe none) is taken.
  static std::optional<std::shared_ptr<NSBitmapImageRep>> renderComponent(
      const velt_data::Custom3DAvatarComponent& component, double width, double height);

  // The photo-generated flow's host calls (VLHumanAvatarMgr+PhotoGenerated.cpp),
  // through the current session fetched afresh, or the session a preview
  // was started in; each answers nothing (empty, NO, null, nullopt) without
  // the video interface.
  static std::shared_ptr<VLConfSession> currentConfSession();
  static bool hasVideoApi(const std::shared_ptr<VLConfSession>& session);
  static std::string currentCameraId();
  static std::vector<BskDeviceInfo> cameraList();
  static bool startCameraPreview(const std::shared_ptr<VLConfSession>& session, void* view, const std::string& deviceID);
  static void stopCameraPreview(const std::shared_ptr<VLConfSession>& session, void* view);
  // The frame the preview shows now; null when the capture fails or gives none.
  static std::shared_ptr<NSBitmapImageRep> capturePreviewPicture(const std::shared_ptr<VLConfSession>& session, void* view);
  static bool isMyVideoMirrored(const std::shared_ptr<VLConfSession>& session);
  static std::optional<bool> createAvatarByImage(const NSBitmapImageRep& picture, std::vector<AvatarId>& ids,
                                                 std::int32_t& status);
  static bool hasCustomAvatarData();
  static bool hasCustomAvatar(const AvatarId& id);
  static bool isCustomAvatarDataReady(const AvatarId& id);
  static bool downloadCustomAvatar(const AvatarId& id);
};
// The meeting process's avatar creator manager, which also ends the
// photo-generated screens.
class VLHumanAvatarMgr : public VLHumanAvatarMgrBase<VLHumanAvatarTraits>,
                         public VLPhotoGeneratedAvatarControllerDelegate {
 public:
  // Only while the window shows; {-1, -1} builds an avatar from scratch.
  void editAvatar(const AvatarId& avatarID) override { editAvatarFromPhotoGenerated(avatarID); }
  using VLHumanAvatarMgrBase::editPhotoCreteAvatar;
};

extern template class VLHumanAvatarMgrBase<VLHumanAvatarTraits>;
