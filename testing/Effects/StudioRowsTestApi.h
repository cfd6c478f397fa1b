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
#include "testing/Effects/EffectsPageTestApi.h"
#include "testing/Effects/StudioRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class StudioRowsTestApi {
 public:
  explicit StudioRowsTestApi(EffectsPageTestApi page) : page_(std::move(page)) {}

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
  EffectsPageTestApi page_;
};

}  // namespace velt_testing
