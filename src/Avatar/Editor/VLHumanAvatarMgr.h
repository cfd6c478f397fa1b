#pragma once

#include <memory>
#include <optional>

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "Egret/IBskVideoAPI.h"
#include "Plover/PhotorealisticAvatarElement.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "VirtualEffects/Model/IVLVirtualEffectsMgr.h"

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
class VLConfSession;

// The meeting process's editor also has the photo-generated screens.
struct VLHumanAvatarTraits {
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
class VLHumanAvatarMgr : public VLHumanAvatarMgrBase<VLHumanAvatarTraits> {};
