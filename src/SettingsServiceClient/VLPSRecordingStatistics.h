/*
 * Keeps two matching sets of totals, recorded and uploaded, each a fragment count, a data size and
 * a duration. The values are stored as given: nothing checks that the uploaded ones stay at or
 * below the recorded ones, and each setter changes one value alone. Nothing here locks, so use
 * from several threads needs the caller's own locking.
 */
#pragma once

#include <cstdint>

#include "Foundation/NSObject.h"

// Recorded and uploaded totals of a recording; made only with all six values.
class VLPSRecordingStatistics : public NSObject {
 public:
  // The order is count, size, duration, first recorded and then uploaded. All six are plain
  // integers that convert silently, so the compiler does not catch swapped arguments.
  VLPSRecordingStatistics(std::uint32_t recordedFragmentsCount, std::uint64_t recordedDataSize,
                          std::uint64_t recordedDuration, std::uint32_t uploadedFragmentsCount,
                          std::uint64_t uploadedDataSize, std::uint64_t uploadedDuration)
      : recordedFragmentsCount_(recordedFragmentsCount),
        recordedDataSize_(recordedDataSize),
        recordedDuration_(recordedDuration),
        uploadedFragmentsCount_(uploadedFragmentsCount),
        uploadedDataSize_(uploadedDataSize),
        uploadedDuration_(uploadedDuration) {}

  std::uint32_t recordedFragmentsCount() const { return recordedFragmentsCount_; }
  void setRecordedFragmentsCount(std::uint32_t value) { recordedFragmentsCount_ = value; }
  std::uint64_t recordedDataSize() const { return recordedDataSize_; }
  void setRecordedDataSize(std::uint64_t value) { recordedDataSize_ = value; }
  std::uint64_t recordedDuration() const { return recordedDuration_; }
  void setRecordedDuration(std::uint64_t value) { recordedDuration_ = value; }
  std::uint32_t uploadedFragmentsCount() const { return uploadedFragmentsCount_; }
  void setUploadedFragmentsCount(std::uint32_t value) { uploadedFragmentsCount_ = value; }
  std::uint64_t uploadedDataSize() const { return uploadedDataSize_; }
  void setUploadedDataSize(std::uint64_t value) { uploadedDataSize_ = value; }
  std::uint64_t uploadedDuration() const { return uploadedDuration_; }
  void setUploadedDuration(std::uint64_t value) { uploadedDuration_ = value; }

 private:
  // The fields have no defaults because the only constructor that takes values sets all of them; a
  // new field must be added there too.
  std::uint32_t recordedFragmentsCount_;
  std::uint64_t recordedDataSize_;
  std::uint64_t recordedDuration_;
  std::uint32_t uploadedFragmentsCount_;
  std::uint64_t uploadedDataSize_;
  std::uint64_t uploadedDuration_;
};
