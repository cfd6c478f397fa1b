#pragma once

#include <memory>
#include <optional>

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCreationFlowControllerDelegate.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "ps/IPSVideo3dAvatarConfig.h"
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
class VLSTRealisticAvatarCreationFlowController;

struct VLSTHumanAvatarTraits {
  // How this copy's manager and preview name themselves in log lines.
  static constexpr const char* kClassName = "VLSTHumanAvatarMgr";
  static constexpr const char* kPreviewClassName = "VLSTHumanAvatarVideoPreview";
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
  // The window's pages by content type (no photo-generated screens), and
  // what the manager hears.
  using FlowController = VLSTRealisticAvatarCreationFlowController;
  using FlowDelegate = VLSTRealisticAvatarCreationFlowControllerDelegate;
  using PhotoGeneratedController = void;
  using RealisticProtocol = VLSTRealisticAvatarProtocol;
  static constexpr unsigned long kContentPhotoGenerated = 0;
  static constexpr unsigned long kContentCartoon = 1;
  static constexpr unsigned long kContentRealistic = 2;

  // The avatar store: scene 1's 3D-avatar configuration, fetched afresh;
  // null without the service.
  using Store = ps::IPSVideo3dAvatarConfig;
  using AvatarRecord = ps::PSCustom3dAvatarItem;
  using Setting = ps::AvatarId;
  static Store* store();
  static std::int32_t elementCount(Store& store, std::int32_t category) {
    return store.GetCustom3dAvatarElementCount(category);
  }
  static const velt_data::Custom3DAvatarElement_s* elementAt(Store& store, std::int32_t category, std::int32_t index) {
    return store.GetCustom3dAvatarElementAt(category, index);
  }
  static std::int32_t colorCount(Store& store, std::int32_t category) {
    return store.GetCustom3dAvatarElementColorCount(category);
  }
  static const velt_data::Custom3DAvatarElementColor_s* colorAt(Store& store, std::int32_t category,
                                                               std::int32_t index) {
    return store.GetCustom3dAvatarElementColorAt(category, index);
  }
  static std::int32_t effectCount(Store& store, std::int32_t category) {
    return store.GetCustom3dAvatarElementEffectCount(category);
  }
  static const velt_data::Custom3DAvatarElementEffect_s* effectAt(Store& store, std::int32_t category,
                                                                 std::int32_t index) {
    return store.GetCustom3dAvatarElementEffectAt(category, index);
  }
  static velt_data::Custom3DAvatarComponent defaultComponent(Store& store) {
    return store.GetCustom3dAvatarDefaultComponent();
  }
  static const AvatarRecord* avatarByID(Store& store, const ps::AvatarId& id) { return store.GetCustom3dAvatarById(id); }
  static int createAvatar(Store& store, const velt_data::Custom3DAvatarComponent& component, const std::string& thumb,
                          ps::AvatarId& id) {
    return store.CreateCustom3dAvatar(component, thumb, id);
  }
  static int updateAvatar(Store& store, const ps::AvatarId& id, const velt_data::Custom3DAvatarComponent& component,
                          const std::string& thumb) {
    return store.UpdateCustom3dAvatar(id, component, thumb);
  }
  // The avatar of every scene, asked and set with the service's first argument 1.
  static constexpr ps::PSScene kSettingScene = 1;
  static Setting currentSetting(Store& store) { return store.Get3dAvatarConfig(kSettingScene, nullptr).avatarId; }
  static void applySetting(Store& store, const Setting& setting) { store.Set3dAvatarConfig(kSettingScene, {setting}); }
  static void setSettingID(Setting& setting, const ps::AvatarId& id) { setting = id; }
  // The render manager's 240 x 240 picture of the preview; nil without it.
  static std::shared_ptr<NSImageRep> snapshotPreview(void* view);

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

extern template class VLHumanAvatarMgrBase<VLSTHumanAvatarTraits>;
using VLSTHumanAvatarDelegate = VLHumanAvatarDelegate;
