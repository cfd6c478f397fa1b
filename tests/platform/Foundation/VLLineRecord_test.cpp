#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/RecordLimit.h"
#include "Foundation/VLLineRecord.h"

namespace {
// Lines kept end to end follow the same bounds: filled past its limit, a line
// record keeps its latest lines whole and in order, counts them into the
// total, and gives them back when taken or cleared; at the total it still
// keeps its latest line.
TEST(VLLineRecordTest, KeepsItsLatestLinesWholeWithinTheBounds) {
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
    // Records the process already holds count too: fill up to the total exactly.
    std::vector<VLRecord<std::size_t>> full(kMaxRecordedTotal / kMaxRecorded);
    for (auto& record : full)
      while (record.size() < kMaxRecorded && vl_recordedTotal() < kMaxRecordedTotal) record.push_back(record.size());
    ASSERT_GE(vl_recordedTotal(), kMaxRecordedTotal);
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
