#pragma once

#include <memory>

#include "VirtualEffects/Common/VLVECollectionViewContainerView.h"
#include "VirtualEffects/Common/VLVirtualEffectsCollectionViewItem.h"

// The main process's copy of an effects tile: the meeting tile `Tile` with
// the main container (and so the main placeholder). Everything else is the
// one implementation; a main tile is this over its meeting twin.
template <class Tile>
class VLSTVirtualEffectsTileCopy : public Tile {
 protected:
  std::shared_ptr<VLVECollectionViewContainerView> makeImageContainerView() const override {
    return std::make_shared<VLSTVirtualEffectsCollectionViewContainerView>();
  }
};

// The main process's tile base.
class VLSTVirtualEffectsCollectionViewItem : public VLSTVirtualEffectsTileCopy<VLVirtualEffectsCollectionViewItem> {};
