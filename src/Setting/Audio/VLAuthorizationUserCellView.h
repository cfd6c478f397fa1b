#pragma once

#include <memory>

#include "Kestrel/VLBaseTableCellView.h"
#include "Starling/VLLabel.h"

// A row of the unmute-privacy list: the host's name, white while selected.
class VLAuthorizationUserCellView : public VLBaseTableCellView {
 public:
  using VLBaseTableCellView::VLBaseTableCellView;
  static std::shared_ptr<VLAuthorizationUserCellView> create(NSRect frame);
  const std::shared_ptr<VLLabel>& userNameLabel() const { return userNameLabel_; }
  void updateUI() override;

 private:
  void initSubview();
  std::shared_ptr<VLLabel> userNameLabel_;
};
