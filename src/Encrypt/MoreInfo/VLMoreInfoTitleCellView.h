#pragma once

#include <memory>

#include "Kestrel/VLBaseTableCellView.h"

class NSTextField;

// The title row: the heading and, under it, either the additional line
// (the administrator contact) or body text set 16 points lower.
class VLMoreInfoTitleCellView : public VLBaseTableCellView {
 public:
  static constexpr const char* kIdentifier = "VLMoreInfoTitleCellViewIdentifier";
  static std::shared_ptr<VLMoreInfoTitleCellView> make();
  void updateUI() override;

  std::shared_ptr<NSTextField> titleLabel() const { return titleLabel_; }
  std::shared_ptr<NSTextField> descLabel() const { return descLabel_; }
  std::shared_ptr<NSTextField> contentLabel() const { return contentLabel_; }

 private:
  std::shared_ptr<NSTextField> titleLabel_, descLabel_, contentLabel_;
};
