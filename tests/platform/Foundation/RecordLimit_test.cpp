#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Foundation/RecordLimit.h"

namespace {
// Each record ends with its latest entries, in order.
void expectLatest(const VLRecord<std::size_t>& record, std::size_t last) {
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(record.back(), last);
  for (std::size_t i = 1; i < record.size(); ++i) ASSERT_EQ(record[i], record[i - 1] + 1);
}

// More records than the total holds, each filled past its own limit: each
// keeps at most its limit and its latest entries, all of them together stay
// within the total, and what they held leaves the total with them.
TEST(RecordLimitTest, RecordsKeepTheirLatestEntriesWithinTheirLimitAndTheProcessTotal) {
  const std::size_t before = vl_recordedTotal();
  {
    std::vector<VLRecord<std::size_t>> records(kMaxRecordedTotal / kMaxRecorded + 4);
    for (std::size_t i = 0; i < kMaxRecorded + 7; ++i)
      for (auto& record : records) record.push_back(i);
    std::size_t held = 0;
    for (const auto& record : records) {
      EXPECT_LE(record.size(), kMaxRecorded);
      expectLatest(record, kMaxRecorded + 6);
      held += record.size();
    }
    EXPECT_EQ(vl_recordedTotal(), before + held);
    EXPECT_LE(held, kMaxRecordedTotal);

    // Copies count what they hold; taking and clearing give it back.
    VLRecord<std::size_t> copy = records.front();
    EXPECT_EQ(vl_recordedTotal(), before + held + copy.size());
    VLRecord<std::size_t> moved = std::move(copy);
    EXPECT_EQ(vl_recordedTotal(), before + held + moved.size());
    auto taken = moved.take();
    EXPECT_EQ(taken.size(), records.front().size());
    EXPECT_EQ(vl_recordedTotal(), before + held);
    const std::size_t last = records.back().size();
    records.back().clear();
    EXPECT_EQ(vl_recordedTotal(), before + held - last);
  }
  EXPECT_EQ(vl_recordedTotal(), before);
}

// With the total reached, a record that had nothing still keeps its latest
// entry.
TEST(RecordLimitTest, ARecordKeepsItsLatestEntryWhenTheTotalIsReached) {
  // Records the process already holds count too: fill up to the total exactly.
  std::vector<VLRecord<std::size_t>> full(kMaxRecordedTotal / kMaxRecorded);
  for (auto& record : full)
    while (record.size() < kMaxRecorded && vl_recordedTotal() < kMaxRecordedTotal) record.push_back(record.size());
  ASSERT_GE(vl_recordedTotal(), kMaxRecordedTotal);
  VLRecord<std::size_t> late;
  for (std::size_t i = 0; i < 3; ++i) {
    late.push_back(i);
    expectLatest(late, i);
  }
  EXPECT_EQ(late.size(), 1u);
}
}  // namespace
