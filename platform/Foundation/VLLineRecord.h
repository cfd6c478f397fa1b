#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A record of text lines, bounded and counted as VLRecord is
// (Foundation/RecordLimit.h), that keeps them end to end in one buffer: a
// line is copied in without an allocation of its own, so a process that logs
// on every call does not churn its heap.
class VLLineRecord {
 public:
  VLLineRecord() = default;
  VLLineRecord(const VLLineRecord&) = delete;
  VLLineRecord& operator=(const VLLineRecord&) = delete;
  ~VLLineRecord() { clear(); }

  void add(std::string_view line) { add(std::string_view(), line); }
  // One line made of the two, joined as they are copied in.
  void add(std::string_view head, std::string_view rest);
  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(start, ends_[i] - start);
  }
  std::vector<std::string> lines() const;
  // The lines, leaving the record empty.
  std::vector<std::string> take();
  void clear();

 private:
  std::string text_;
  // Where each line ends in text_.
  std::vector<std::size_t> ends_;
};
