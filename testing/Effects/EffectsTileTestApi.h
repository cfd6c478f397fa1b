#pragma once

// A tile of the effects page the caller has reached on screen, as a user
// works it: the pointer over it, a background's remove button and its
// confirmation, the keyboard on that button; and what the tile shows.

#include <memory>
#include <optional>
#include <string>

#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
#include "testing/Effects/EffectsTileRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class EffectsTileTestApi {
 public:
  explicit EffectsTileTestApi(std::shared_ptr<VLVirtualEffectsCollectionViewItem> tile) : tile_(std::move(tile)) {}

  // The pointer onto the tile, or away from it.
  void hover(bool on);
  static void pointerAway();
  static std::optional<EffectsPopover> popover();

  // Moves the pointer onto a background tile and clicks its remove button.
  Result<> pressRemove();
  // The confirmation the remove button opened.
  Result<> answer(const std::string& button);
  Result<> tick();
  Result<> escape();
  EffectsTileConfirmation confirmation() const;
  // The keyboard onto a background tile's remove button, its window made key first.
  Result<EffectsTileFocus> focus();

  EffectsTileLooks looks() const;

  const std::shared_ptr<VLVirtualEffectsCollectionViewItem>& tile() const { return tile_; }

 private:
  std::shared_ptr<VLVirtualEffectsCollectionViewVBItem> background() const;
  Result<std::shared_ptr<VLAlertPanel>> shownPanel() const;

  std::shared_ptr<VLVirtualEffectsCollectionViewItem> tile_;
};

}  // namespace velt_testing
