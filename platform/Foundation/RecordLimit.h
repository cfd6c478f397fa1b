#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// What a stand-in remembers of the calls it gets, for tests and velt-host to
// read, is the latest kMaxRecorded of them: a host that runs for days keeps a
// bounded amount whatever it is asked.
constexpr std::size_t kMaxRecorded = 10000;

template <class T, class... Args>
void vl_recordBounded(std::vector<T>& record, Args&&... args) {
  // Half at a time, so recording stays cheap at the cap.
  if (record.size() >= kMaxRecorded)
    record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(kMaxRecorded / 2));
  record.emplace_back(std::forward<Args>(args)...);
}
