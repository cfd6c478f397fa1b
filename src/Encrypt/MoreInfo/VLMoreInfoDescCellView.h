#pragma once

#include <memory>

#include "Kestrel/VLBaseTableCellView.h"

class NSTextField;

// Every row but the title: a bold label over its value, one line each.
class VLMoreInfoDescCellView : public VLBaseTableCellView {
 public:
  // Spelt as the kit's tables know it.
  static constexpr const char* kIdentifier = "VLMoreInfoDescCellViewViewIdentifier";
  static std::shared_ptr<VLMoreInfoDescCellView> make();
  void updateUI() override;

  std::shared_ptr<NSTextField> titleLabel() const { return titleLabel_; }
  std::shared_ptr<NSTextField> descLabel() const { return descLabel_; }

 private:
  std::shared_ptr<NSTextField> titleLabel_, descLabel_;
};
