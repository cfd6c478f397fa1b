#pragma once

// The effects page's Appearance tile, either copy, as its user works it: a
// row's toggle, a slider let go of, the low-light mode; and what it shows.

#include <memory>
#include <variant>

#include "testing/Effects/VideoTabRecords.h"
#include "testing/Result.h"

class NSCollectionViewItem;
class VLSTVirtualEffectsCollectionViewAppearanceItem;
class VLVECollectionViewAppearanceItem;

namespace velt_testing {

class AppearanceTileTestApi {
 public:
  using Row = AppearanceRow;

  explicit AppearanceTileTestApi(std::shared_ptr<VLVECollectionViewAppearanceItem> tile);
  explicit AppearanceTileTestApi(std::shared_ptr<VLSTVirtualEffectsCollectionViewAppearanceItem> tile);
  // The tile a list reached, when it is the Appearance tile.
  static Result<AppearanceTileTestApi> of(const std::shared_ptr<NSCollectionViewItem>& item);

  // Refused while the row is hidden or its toggle greyed.
  Result<> toggle(Row row);
  // Moves the row's slider there and lets go; refused for a row without one,
  // or while it is hidden or greyed.
  Result<> slide(Row row, double value);
  Result<> setLowLight(LowLightMode mode);

  // The tile laid out at that height, at the list's width, then read.
  AppearanceTileState state(double height);

 private:
  std::variant<std::shared_ptr<VLVECollectionViewAppearanceItem>,
               std::shared_ptr<VLSTVirtualEffectsCollectionViewAppearanceItem>>
      tile_;
};

}  // namespace velt_testing
