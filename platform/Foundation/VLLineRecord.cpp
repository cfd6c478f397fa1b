/*
 * Stores lines end to end in one string with a list of end offsets, dropping the older half when a
 * limit is reached. Both must change together, and the shared total with them.
 */
#include "Foundation/VLLineRecord.h"

#include "Foundation/RecordLimit.h"

void VLLineRecord::add(std::string_view head, std::string_view rest) {
  const std::size_t totalBefore = vl_countRecorded(1);
  if (!ends_.empty() && (ends_.size() >= kMaxRecorded || totalBefore >= kMaxRecordedTotal)) {
    const std::size_t dropped = ends_.size() > 1 ? ends_.size() / 2 : 1;
    // With ends 3, 7 and 12, one line is dropped: cut is 3, and the remaining ends become 4 and 9.
    const std::size_t cut = ends_[dropped - 1];
    text_.erase(0, cut);
    ends_.erase(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(dropped));
    for (auto& end : ends_) end -= cut;
    vl_countRecorded(-static_cast<std::ptrdiff_t>(dropped));
  }
  text_.append(head).append(rest);
  ends_.push_back(text_.size());
}

std::vector<std::string> VLLineRecord::lines() const {
  std::vector<std::string> out;
  out.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) out.emplace_back((*this)[i]);
  return out;
}

std::vector<std::string> VLLineRecord::take() {
  auto out = lines();
  clear();
  return out;
}

void VLLineRecord::clear() {
  vl_countRecorded(-static_cast<std::ptrdiff_t>(size()));
  text_.clear();
  ends_.clear();
}
