#pragma once

#include <cstdint>
#include <memory>

class VLSWhereSignViewModel;

// What a session card tells its list. The card hands over the model it
// showed, so the list can tell whether that row still shows that session.
class VLSWhereSignCellDelegate {
 public:
  virtual ~VLSWhereSignCellDelegate() = default;
  virtual void cellSignOutButtonDidClick(std::int64_t row, bool isSignOut,
                                         const std::shared_ptr<VLSWhereSignViewModel>& shown) = 0;
};
