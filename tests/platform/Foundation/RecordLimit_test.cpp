#include <gtest/gtest.h>

#include <string>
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
  std::vector<VLRecord<std::size_t>> full(kMaxRecordedTotal / kMaxRecorded);
  for (auto& record : full)
    for (std::size_t i = 0; i < kMaxRecorded; ++i) record.push_back(i);
  ASSERT_GE(vl_recordedTotal(), kMaxRecordedTotal);
  VLRecord<std::size_t> late;
  for (std::size_t i = 0; i < 3; ++i) {
    late.push_back(i);
    expectLatest(late, i);
  }
  EXPECT_EQ(late.size(), 1u);
}
// Lines kept end to end follow the same bounds: filled past its limit, a line
// record keeps its latest lines whole and in order, counts them into the
// total, and gives them back when taken or cleared; at the total it still
// keeps its latest line.
TEST(RecordLimitTest, ALineRecordKeepsItsLatestLinesWholeWithinTheBounds) {
  const std::size_t before = vl_recordedTotal();
  auto lineOf = [](std::size_t i) { return "line " + std::to_string(i) + std::string(i % 7, '.'); };
  VLLineRecord lines;
  for (std::size_t i = 0; i < kMaxRecorded + 7; ++i) lines.add(lineOf(i));
  ASSERT_FALSE(lines.empty());
  ASSERT_LE(lines.size(), kMaxRecorded);
  const std::size_t first = kMaxRecorded + 7 - lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], lineOf(first + i));
  EXPECT_EQ(vl_recordedTotal(), before + lines.size());

  auto taken = lines.take();
  ASSERT_EQ(taken.size(), kMaxRecorded + 7 - first);
  EXPECT_EQ(taken.back(), lineOf(kMaxRecorded + 6));
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(vl_recordedTotal(), before);

  {
    std::vector<VLRecord<std::size_t>> full(kMaxRecordedTotal / kMaxRecorded);
    for (auto& record : full)
      for (std::size_t i = 0; i < kMaxRecorded; ++i) record.push_back(i);
    for (std::size_t i = 0; i < 3; ++i) lines.add(lineOf(i));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], lineOf(2));
  }
  lines.add("");
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{lineOf(2), ""}));
  lines.clear();
  EXPECT_EQ(vl_recordedTotal(), before);
}
}  // namespace
