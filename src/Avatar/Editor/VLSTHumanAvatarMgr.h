#pragma once

#include <memory>
#include <optional>

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "ps/IPSRenderMgr.h"
#include "Plover/PhotorealisticAvatarElement.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"

class VLSTHumanAvatarElementModel;
class VLSTHumanAvatarCollectionViewItem;
class VLSTHumanAvatarCollectionViewItemDelegate;
class VLSTHumanAvatarImagesCollectionItemView;
class VLSTHumanAvatarImageContainerView;
class VLSTHumanAvatarElementView;
class VLSTHumanAvatarElementViewDelegate;
class VLSTHumanAvatarCollectionView;
class VLSTHumanAvatarCustomSegmentConfig;
class VLSTHumanAvatarCustomSegmentCellData;
class VLSTHumanAvatarCustomSegmentCellView;
class VLSTHumanAvatarCustomSegmentCellLabel;
class VLSTHumanAvatarCustomSegmentView;
class VLSTHumanAvatarCustomSegmentTableView;
class VLSTHumanAvatarCustomSegmentTableRowView;
class VLSTHumanAvatarCustomSegmentScrollView;
class VLSTHumanAvatarCustomSegmentDelegate;
class VLSTHumanAvatarCustomSegmentTableViewDelegate;
class VLSTHumanAvatarCustomSegmentScrollViewDelegate;
class VLSTHumanAvatarWindow;
class VLSTHumanAvatarWindowDelegate;
class VLSTHumanAvatarVideoPreview;
class VLSTHumanAvatarController;
class VLSTHumanAvatarControllerDelegate;
class VLSTHumanAvatarTitleAvatarData;

struct VLSTHumanAvatarTraits {
  using Id = ps::AvatarId;
  using Realistic = VLSTRealisticAvatarHelper;
  // The editor's classes of this copy.
  using ElementModel = VLSTHumanAvatarElementModel;
  using CollectionViewItem = VLSTHumanAvatarCollectionViewItem;
  using CollectionViewItemDelegate = VLSTHumanAvatarCollectionViewItemDelegate;
  using ItemView = VLSTHumanAvatarImagesCollectionItemView;
  using ImageContainerView = VLSTHumanAvatarImageContainerView;
  using ElementView = VLSTHumanAvatarElementView;
  using ElementViewDelegate = VLSTHumanAvatarElementViewDelegate;
  using CollectionView = VLSTHumanAvatarCollectionView;
  using SegmentConfig = VLSTHumanAvatarCustomSegmentConfig;
  using SegmentCellData = VLSTHumanAvatarCustomSegmentCellData;
  using SegmentCellView = VLSTHumanAvatarCustomSegmentCellView;
  using SegmentCellLabel = VLSTHumanAvatarCustomSegmentCellLabel;
  using SegmentView = VLSTHumanAvatarCustomSegmentView;
  using SegmentTableView = VLSTHumanAvatarCustomSegmentTableView;
  using SegmentTableRowView = VLSTHumanAvatarCustomSegmentTableRowView;
  using SegmentScrollView = VLSTHumanAvatarCustomSegmentScrollView;
  using SegmentDelegate = VLSTHumanAvatarCustomSegmentDelegate;
  using SegmentTableViewDelegate = VLSTHumanAvatarCustomSegmentTableViewDelegate;
  using SegmentScrollViewDelegate = VLSTHumanAvatarCustomSegmentScrollViewDelegate;
  using Window = VLSTHumanAvatarWindow;
  using WindowDelegate = VLSTHumanAvatarWindowDelegate;
  using VideoPreview = VLSTHumanAvatarVideoPreview;
  using Controller = VLSTHumanAvatarController;
  using ControllerDelegate = VLSTHumanAvatarControllerDelegate;
  using TitleData = VLSTHumanAvatarTitleAvatarData;

  // The live preview's renderer: scene 1's render manager, fetched afresh;
  // null without the service.
  using PreviewRenderer = ps::IPSRenderMgr;
  static ps::IPSRenderMgr* previewRenderer();
  static void startAvatarPreview(ps::IPSRenderMgr& renders, void* view);
  static void stopAvatarPreview(ps::IPSRenderMgr& renders, void* view);
  static void releasePreviewView(ps::IPSRenderMgr& renders, void* view);
  static void applyAvatarPreview(ps::IPSRenderMgr& renders, void* view, const velt_data::Custom3DAvatarComponent& component);
  static void setAvatarPreviewCategory(ps::IPSRenderMgr& renders, void* view, int category);
  static constexpr const char* kPreviewRendererName = "IPSRenderMgr";
  // The meeting processes hear it over the bus.
  static void cleanBRBIfNeeded();

  // An element's data through scene 1's 3D-avatar configuration, fetched
  // afresh: the service's answer, nullopt without the configuration. The
  // download takes the id alone.
  static std::optional<int> elementDataReady(const velt_data::Custom3DAvatarElementId& id);
  static std::optional<int> elementDownloading(const velt_data::Custom3DAvatarElementId& id);
  static std::optional<int> downloadElement(const velt_data::Custom3DAvatarElementId& id);
  static bool offersPhotoGenerated() { return false; }
  // Scene 1's 3D-avatar configuration draws the look; nullopt without it,
  // no picture when it fails.
  static std::optional<std::shared_ptr<NSBitmapImageRep>> renderComponent(
      const velt_data::Custom3DAvatarComponent& component, double width, double height);
};
// The main process's editor.
class VLSTHumanAvatarMgr : public VLHumanAvatarMgrBase<VLSTHumanAvatarTraits> {};
using VLSTHumanAvatarDelegate = VLHumanAvatarDelegate;
