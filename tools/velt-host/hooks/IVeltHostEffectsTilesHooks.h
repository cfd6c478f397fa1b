#pragma once

// The tiles the effects page shows, as the user works them on screen: the
// pointer over a tile, a background's remove button and its confirmation,
// and the keyboard on that button. A section "" is any.

#include <optional>
#include <string>

#include "VeltHostHooks.h"
#include "testing/Effects/EffectsTileRecords.h"
#include "testing/Result.h"

using VeltHostEffectsPopover = velt_testing::EffectsPopover;
using VeltHostEffectsTileFocus = velt_testing::EffectsTileFocus;

struct VeltHostEffectsTileConfirmation : velt_testing::EffectsTileConfirmation {
  // After the remove button: whether the tile still shows.
  std::optional<bool> stillShown;
};

enum class VeltHostTileConfirmationAction { Check, Click, Escape };

class IVeltHostEffectsTilesHooks : public VeltHostHookArea {
 public:
  using Confirmation = velt_testing::Result<VeltHostEffectsTileConfirmation>;

  // tile "": the pointer moves away. Answers the popover after.
  virtual velt_testing::Result<std::optional<VeltHostEffectsPopover>> hover(const std::string& section,
                                                                            const std::string& tile) = 0;
  virtual Confirmation pressRemove(const std::string& name) = 0;
  // On the confirmation the last remove button opened; button for Click.
  virtual Confirmation confirmation(VeltHostTileConfirmationAction action, const std::string& button) = 0;
  virtual velt_testing::Result<VeltHostEffectsTileFocus> focus(const std::string& section, const std::string& tile) = 0;
};
