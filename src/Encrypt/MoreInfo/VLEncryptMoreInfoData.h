#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/NSObject.h"

// One row of the more-info panel: a detail row (label and value), the title
// row heading the list, or the tail row naming the device or identity.
class VLEncryptMoreInfoData : public NSObject {
 public:
  static constexpr std::int32_t kCellTypeDetail = 0, kCellTypeTitle = 1, kCellTypeTail = 2;
  // The text is measured at the panel's width less the cells' margins.
  static constexpr double kContentWidth = 440;

  static std::shared_ptr<VLEncryptMoreInfoData> createTitleInfoData();
  static std::shared_ptr<VLEncryptMoreInfoData> createTailInfoData();

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::string& desc() const { return desc_; }
  void setDesc(std::string desc) { desc_ = std::move(desc); }
  // Title row: desc is a line directly under the title, not body text.
  bool showAdditionDesc() const { return showAdditionDesc_; }
  void setShowAdditionDesc(bool on) { showAdditionDesc_ = on; }
  std::int32_t cellType() const { return cellType_; }
  void setCellType(std::int32_t type) { cellType_ = type; }

  double cellHeight() const;
  static double getContentTextHeight(const std::string& text);

 private:
  std::string title_, desc_;
  bool showAdditionDesc_ = false;
  std::int32_t cellType_ = kCellTypeDetail;
};
