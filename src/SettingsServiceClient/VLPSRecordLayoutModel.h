#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Foundation/NSObject.h"
#include "ps/PSTypes.h"

// The recording layout. The video side shown to the user is the stored video
// share plus 0.05; the share side is what remains after a 0.1 gap.
class VLPSRecordLayoutModel : public NSObject {
 public:
  VLPSRecordLayoutModel() : VLPSRecordLayoutModel(0ul) {}
  explicit VLPSRecordLayoutModel(unsigned long layoutType) : layoutType_(layoutType) {}
  // The service's layout, its video side clamped to 0..1.
  explicit VLPSRecordLayoutModel(const ps::PSRecordLayout& layout);

  ps::PSRecordLayout psRecordLayout() const;
  static std::int32_t psLayoutType(unsigned long layoutType);
  static unsigned long layoutType(std::int32_t psLayoutType);

  unsigned long layoutType() const { return layoutType_; }
  bool isFlipped() const { return isFlipped_; }
  void setIsFlipped(bool flipped) { isFlipped_ = flipped; }
  double videoPercentage() const { return videoPercentage_; }
  double videoSidePercentage() const { return videoPercentage_ + 0.05; }
  void setVideoSidePercentage(double side);
  double sharePercentage() const { return 1 - videoPercentage_ - 0.1; }

  bool isEqual(const std::shared_ptr<NSObject>& other) const;
  std::size_t hash() const;

 private:
  unsigned long layoutType_ = 0;
  bool isFlipped_ = false;
  double videoPercentage_ = 0.3;
};
