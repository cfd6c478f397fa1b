#pragma once

#include <memory>
#include <optional>

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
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
};
class VLHumanAvatarMgr : public VLHumanAvatarMgrBase<VLHumanAvatarTraits> {};
