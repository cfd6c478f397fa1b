/*
 * Converts the recording layout between the service's numbering and the module's, and compares and
 * hashes layouts. The video side is stored less 0.05: a side of 0.5 is kept as 0.45 and goes back
 * out as 0.5.
 */
#include "SettingsServiceClient/VLPSRecordLayoutModel.h"

#include <algorithm>
#include <cmath>

namespace {
// NaN is handled first because std::clamp would let it through.
double clampedSide(double side) { return std::isnan(side) ? 0.0 : std::clamp(side, 0.0, 1.0); }
}  // namespace

VLPSRecordLayoutModel::VLPSRecordLayoutModel(const ps::PSRecordLayout& layout)
    : VLPSRecordLayoutModel(layoutType(layout.layoutType)) {
  setVideoSidePercentage(clampedSide(layout.videoSide));
  isFlipped_ = layout.flipped != 0;
}

ps::PSRecordLayout VLPSRecordLayoutModel::psRecordLayout() const {
  return {psLayoutType(layoutType_), isFlipped_ ? 1 : 0, clampedSide(videoSidePercentage())};
}

// The inverse of layoutType below; change both together. An unknown type becomes 1, the service's
// number for layout 0.
std::int32_t VLPSRecordLayoutModel::psLayoutType(unsigned long layoutType) {
  switch (layoutType) {
    case 0:
      return 1;
    case 1:
      return 4;
    case 2:
      return 5;
    case 3:
      return 2;
    case 4:
      return 3;
    default:
      return 1;
  }
}

unsigned long VLPSRecordLayoutModel::layoutType(std::int32_t psLayoutType) {
  switch (psLayoutType) {
    case 1:
      return 0;
    case 4:
      return 1;
    case 5:
      return 2;
    case 2:
      return 3;
    case 3:
      return 4;
    default:
      return 0;
  }
}

// No clamping here: a side of 0 stores -0.05, and only the conversions to and from the service
// limit the range.
void VLPSRecordLayoutModel::setVideoSidePercentage(double side) {
  double stored = side - 0.05;
  if (stored != videoPercentage_) videoPercentage_ = stored;
}

bool VLPSRecordLayoutModel::isEqual(const std::shared_ptr<NSObject>& other) const {
  if (other.get() == this) return true;
  auto* layout = dynamic_cast<const VLPSRecordLayoutModel*>(other.get());
  return layout && layout->layoutType_ == layoutType_ && layout->isFlipped_ == isFlipped_ &&
         layout->videoPercentage_ == videoPercentage_;
}

std::size_t VLPSRecordLayoutModel::hash() const {
  // Ten times the type is even, which leaves the low bit free for the flip. Type 1, flipped, at
  // 0.3 gives 11 ^ 300 = 295.
  std::size_t kind = (layoutType_ * 10) | (isFlipped_ ? 1u : 0u);
  // A negative share (side below 0.05) wraps as an unsigned conversion would;
  // going through a signed integer keeps that defined.
  double share = videoPercentage_ * 1000;
  // Casting a double beyond the signed 64-bit range is undefined, so such shares and NaN count as
  // 0.
  std::size_t part = std::isfinite(share) && std::fabs(share) < 9.2e18
                         ? static_cast<std::size_t>(static_cast<std::int64_t>(share))
                         : 0;
  return kind ^ part;
}
