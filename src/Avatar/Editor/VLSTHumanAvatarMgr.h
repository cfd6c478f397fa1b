#pragma once

#include <memory>
#include <optional>

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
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
