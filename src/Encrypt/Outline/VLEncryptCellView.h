#pragma once

#include "Kestrel/VLBaseTableCellView.h"

// The outline's cells, so far holding their record and counting their
// update passes; their drawing comes with the cell work.
class VLEncryptHeaderCellView : public VLBaseTableCellView {
 public:
  void updateUI() override { ++updates_; }
  int updatesForTesting() const { return updates_; }

 private:
  int updates_ = 0;
};

class VLEncryptCellView : public VLBaseTableCellView {
 public:
  bool isInReviewGroup() const { return isInReviewGroup_; }
  void setIsInReviewGroup(bool on) { isInReviewGroup_ = on; }
  void updateUI() override { ++updates_; }
  int updatesForTesting() const { return updates_; }

 private:
  bool isInReviewGroup_ = false;
  int updates_ = 0;
};
