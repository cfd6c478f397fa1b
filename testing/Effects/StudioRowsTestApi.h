#pragma once

// The effects page's studio rows as their user works them: a click on a
// style or a colour swatch and the opacity slider; and what the rows show.
// Sections are by their place on the page.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "testing/Effects/EffectsListHand.h"
#include "testing/Effects/StudioRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class StudioRowsTestApi {
 public:
  StudioRowsTestApi(std::shared_ptr<VLVirtualEffectsPage> page, EffectsListHand hand)
      : page_(std::move(page)), hand_(std::move(hand)) {}

  // The tile by its name, or its position from 1; nullopt for none.
  std::optional<std::int64_t> tileCalled(std::int64_t section, const std::string& wanted) const;
  std::vector<std::string> tileNames(std::int64_t section) const;
  // A user's click on the tile, reached where it shows; answers its position from 1.
  Result<long> click(std::int64_t section, std::int64_t item);
  // Moves the footer's slider as a hand does; a value past its ends is refused.
  Result<long> slide(std::int64_t section, double value);

  StudioRow row(std::int64_t section) const;
  StudioPage rows() const;

 private:
  std::shared_ptr<VLVirtualEffectsPage> page_;
  EffectsListHand hand_;
};

}  // namespace velt_testing
