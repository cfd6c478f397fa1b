#pragma once

// The input-channel dialog as its user works it: a channel ticked, Select
// All, Save and Cancel pressed, a key in the channel list; and what it shows.

#include <cstdint>
#include <memory>

#include "Setting/Audio/VLSelectChannelsViewController.h"
#include "testing/Audio/AudioRecords.h"
#include "testing/Result.h"

namespace velt_testing {

class ChannelsDialogTestApi {
 public:
  using Dialog = VLSelectChannelsViewController;

  explicit ChannelsDialogTestApi(std::shared_ptr<Dialog> dialog) : dialog_(std::move(dialog)) {}
  const std::shared_ptr<Dialog>& dialog() const { return dialog_; }

  // The checkbox of row `row` (from 0).
  Result<> tick(std::int64_t row);
  void selectAll();
  Result<> save();
  void cancel();
  void key(std::uint16_t code, unsigned long long modifierFlags = 0);

  ChannelsDialogState state() const;

 private:
  std::shared_ptr<Dialog> dialog_;
};

}  // namespace velt_testing
