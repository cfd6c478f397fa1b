#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "Merlin/VLLogSink.h"
#include "support/TaskEnvironment.h"

namespace {
std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

TEST(LogSinkTest, TheLogFileIsReadableByItsOwnerAloneAndKeptOpen) {
  TaskEnvironment env;
  auto& sink = VLLogSink::shared();
  auto path = env.tempDirectory() / "logs" / "velt.log";
  sink.setFilePath(path);
  sink.write("first");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Kept open: a file moved away (as by log rotation) still receives the lines.
  auto moved = env.tempDirectory() / "moved.log";
  std::filesystem::rename(path, moved);
  sink.write("second");
  EXPECT_EQ(contents(moved), "first\nsecond\n");

  // An old log others could read is made private when it is opened again.
  ::chmod(moved.c_str(), 0644);
  sink.setFilePath(moved);
  ASSERT_EQ(::stat(moved.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  sink.setFilePath({});
  sink.write("third");
  EXPECT_EQ(contents(moved), "first\nsecond\n");
}
