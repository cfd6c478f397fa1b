#pragma once

#include <memory>

// Asked to open the editor on a tile's avatar.
template <class Tile, class Model>
class VLVirtualEffectsAvatarItemDelegate {
 public:
  virtual ~VLVirtualEffectsAvatarItemDelegate() = default;
  virtual void collectionViewAvatarItemShowHumanAvatarWindow(Tile& item, const std::shared_ptr<Model>& model) = 0;
};
