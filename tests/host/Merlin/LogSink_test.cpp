#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "Merlin/VLLogSink.h"
#include "Merlin/VLLogger.h"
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

// A path the file cannot be opened at is reported, with the system's
// reason, and no file is kept; a named process stamps the file's lines with
// their time and that name, the capture keeping its form.
TEST(LogSinkTest, AnOpenErrorIsReportedAndFileLinesCarryTimeAndProcess) {
  TaskEnvironment env;
  auto& sink = VLLogSink::shared();
  std::string error;
  EXPECT_FALSE(sink.setFilePath(env.tempDirectory(), &error));
  EXPECT_EQ(error, "Is a directory");
  auto blocked = env.tempDirectory() / "plain";
  std::ofstream(blocked) << "x";
  EXPECT_FALSE(sink.setFilePath(blocked / "velt.log", &error));
  EXPECT_EQ(error, "Not a directory");

  auto path = env.tempDirectory() / "velt.log";
  ASSERT_TRUE(sink.setFilePath(path, &error));
  sink.setFileProcessName("meeting 42");
  sink.startCapture();
  sink.write("I ", "stamped");
  sink.setFileProcessName({});
  sink.write("I ", "plain");
  sink.setFilePath({});
  EXPECT_TRUE(std::regex_match(contents(path),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z meeting 42 I stamped\nI plain\n)")))
      << contents(path);
  EXPECT_EQ(sink.takeCapturedLines(), (std::vector<std::string>{"I stamped", "I plain"}));
}

// What a line may hold reaches every copy of it (file and capture) the same:
// control characters, the backslash and bytes that are not UTF-8 escaped,
// well-formed UTF-8 as it is, so no text can start a line of its own.
TEST(LogSinkTest, EveryLineIsEscapedTheSameInTheFileAndTheCapture) {
  TaskEnvironment env;
  auto& sink = VLLogSink::shared();
  auto path = env.tempDirectory() / "velt.log";
  sink.setFilePath(path);
  sink.startCapture();
  struct Case {
    std::string prefix, message, logged;
  };
  const Case cases[] = {
      {"I ", "page\nI VeltSetting -[X y]:1 forged", "I page\\x0aI VeltSetting -[X y]:1 forged"},
      {"", "\r\t\x1b[2J\x7f", "\\x0d\\x09\\x1b[2J\\x7f"},
      {"", std::string("a\0b", 3), "a\\x00b"},
      {"", "C:\\path", "C:\\x5cpath"},
      {"", "Caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80", "Caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80"},
      {"", "\xFF\xFE", "\\xff\\xfe"},
      {"", "\x80 \xC0\xAF \xED\xA0\x80 \xE2\x82", "\\x80 \\xc0\\xaf \\xed\\xa0\\x80 \\xe2\\x82"},
      {"I \n", "x", "I \\x0ax"},
  };
  std::string file;
  for (const auto& c : cases) {
    sink.write(c.prefix, c.message);
    file += c.logged + "\n";
  }
  sink.setFilePath({});
  EXPECT_EQ(contents(path), file);
  auto captured = sink.takeCapturedLines();
  ASSERT_EQ(captured.size(), std::size(cases));
  for (std::size_t i = 0; i < captured.size(); ++i) EXPECT_EQ(captured[i], cases[i].logged);
}

// A message longer than the limit is cut there, where a character ends,
// with its length after it; the prefix does not count.
TEST(LogSinkTest, ALongMessageIsCutAfterItsPrefix) {
  TaskEnvironment env;
  auto& sink = VLLogSink::shared();
  sink.startCapture();
  const std::size_t limit = VLLogSink::kMaxMessageBytes;
  const std::string prefix(100, 'p');
  std::string escapedNewlines;
  for (std::size_t i = 0; i < limit; ++i) escapedNewlines += "\\x0a";
  struct Case {
    std::string message, logged;
  };
  const Case cases[] = {
      {std::string(limit, 'x'), prefix + std::string(limit, 'x')},
      {std::string(1 << 20, 'x'), prefix + std::string(limit, 'x') + "...(1048576 bytes)"},
      {std::string(limit - 1, 'x') + "\xC3\xA9", prefix + std::string(limit - 1, 'x') + "...(4097 bytes)"},
      {std::string(limit + 1, '\n'), prefix + escapedNewlines + "...(4097 bytes)"},
  };
  for (const auto& c : cases) {
    sink.write(prefix, c.message);
    auto captured = sink.takeCapturedLines();
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0], c.logged) << c.logged.substr(0, 120);
  }
  // The logger's level, module, function and line are the prefix.
  VLLogger::getLogger()->ts_infoLog(std::string(limit, 'x'), "VeltSetting", "-[VLX y]", 7);
  EXPECT_EQ(sink.takeCapturedLines(), std::vector<std::string>{"I VeltSetting -[VLX y]:7 " + std::string(limit, 'x')});
}
