#include <gtest/gtest.h>

#include <filesystem>

#include "Kestrel/VLZipArchive.h"
#include "support/TaskEnvironment.h"
#include "support/ZipWriter.h"

namespace fs = std::filesystem;

namespace {

class ZipArchiveTest : public ::testing::Test {
 protected:
  ~ZipArchiveTest() override { VLZipArchive::resetLimitsForTesting(); }
  fs::path archive(const std::string& bytes) {
    auto path = env_.tempDirectory() / "a.zip";
    writeFile(path, bytes);
    return path;
  }
  fs::path out() const { return env_.tempDirectory() / "out"; }
  TaskEnvironment env_;
};

TEST_F(ZipArchiveTest, UnpacksFoldersFilesLinksAndModes) {
  auto path = archive(makeZip({{"Comp.bundle/", {}},
                               {"Comp.bundle/Contents/Info.plist", "<plist/>"},
                               {"Comp.bundle/Contents/MacOS/comp", "#!", false, true},
                               {"Comp.bundle/Current", "Contents", true},
                               {"Comp.bundle/Later", "Contents/PlugIns/none", true},
                               {"Comp.bundle/Contents/Notes", std::string(70000, 'n'), false, false, 0, true}}));
  ASSERT_TRUE(VLZipArchive::unzipFileAtPath(path, out(), 0, 0, nullptr, false));
  EXPECT_EQ(readFile(out() / "Comp.bundle/Contents/Info.plist"), "<plist/>");
  EXPECT_TRUE((fs::status(out() / "Comp.bundle/Contents/MacOS/comp").permissions() & fs::perms::owner_exec) !=
              fs::perms::none);
  EXPECT_EQ(fs::read_symlink(out() / "Comp.bundle/Current"), "Contents");
  EXPECT_EQ(fs::read_symlink(out() / "Comp.bundle/Later"), "Contents/PlugIns/none");  // inside, not there yet
  EXPECT_EQ(readFile(out() / "Comp.bundle/Contents/Notes"), std::string(70000, 'n'));
}

TEST_F(ZipArchiveTest, RefusesWhatWouldLeaveTheFolderOrBreakTheLimits) {
  struct Case {
    const char* name;
    std::vector<ZipEntry> entries;
    std::uint64_t maxBytes = VLZipArchive::kDefaultMaxUnpackedBytes;
    std::uint64_t maxEntries = VLZipArchive::kDefaultMaxEntries;
  };
  std::vector<Case> cases = {
      {"absolute name", {{"/tmp/escaped", "x"}}},
      {"dot-dot part", {{"a/../../escaped", "x"}}},
      {"link out, then a write through it", {{"l", "..", true}, {"l/escaped", "x"}}},
      {"absolute link", {{"l", "/etc", true}}},
      {"relative link that resolves outside", {{"d/", {}}, {"d/l", "../../..", true}}},
      {"dangling link that climbs out", {{"d/", {}}, {"d/l", "../../nowhere/passwd", true}}},
      {"dangling link out through another link", {{"here", ".", true}, {"l", "here/../nowhere", true}}},
      {"declared size over the cap", {{"big", "x", false, false, 2000}}, 1000},
      {"real size over the cap", {{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}}, 1000},
      {"too many entries", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, VLZipArchive::kDefaultMaxUnpackedBytes, 2},
      {"name longer than the delegate allows", {{std::string(300, 'n'), "x"}}},
  };
  class Delegate : public VLZipArchiveDelegate {
    std::size_t vlMaxFileNamePathLength() override { return 256; }
  } delegate;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(out());
    VLZipArchive::setLimits(c.maxBytes, c.maxEntries);
    auto path = archive(makeZip(c.entries));
    EXPECT_FALSE(VLZipArchive::unzipFileAtPath(path, out(), 0, 0, &delegate, false));
    EXPECT_FALSE(fs::exists(env_.tempDirectory() / "escaped"));
    EXPECT_FALSE(fs::exists("/tmp/escaped"));
  }
}

TEST_F(ZipArchiveTest, BrokenArchivesFail) {
  std::string good = makeZip({{"a", std::string(5000, 'a')}});
  std::string corrupt = good;
  corrupt[40] ^= 0x55;  // inside the stored data: the checksum no longer holds
  for (const auto& bytes : {good.substr(0, good.size() / 2), corrupt, std::string("not a zip")}) {
    fs::remove_all(out());
    EXPECT_FALSE(VLZipArchive::unzipFileAtPath(archive(bytes), out(), 0, 0, nullptr, false));
  }
  EXPECT_FALSE(VLZipArchive::unzipFileAtPath(env_.tempDirectory() / "none.zip", out(), 0, 0, nullptr, false));
}

// The entry is stopped one byte past what it declares, long before it has
// inflated to its real size.
TEST_F(ZipArchiveTest, AnEntryLargerThanItDeclaresIsCorrupt) {
  auto bytes = makeZip({{"a", "small"}, {"big", std::string(4 << 20, 'x'), false, false, 1000, true}});
  ASSERT_LT(bytes.size(), 10000u);
  EXPECT_FALSE(VLZipArchive::unzipFileAtPath(archive(bytes), out(), 0, 0, nullptr, false));
  EXPECT_TRUE(env_.logContains("corrupt entry \"big\": larger than its declared 1000 bytes"));
  EXPECT_LE(fs::file_size(out() / "big"), 1000u);
}

TEST_F(ZipArchiveTest, ArchiveCheckAndLinkCheckForAnotherUnpacker) {
  EXPECT_TRUE(VLZipArchive::checkArchiveAtPath(archive(makeZip({{"a/b", "x"}})), nullptr));
  EXPECT_FALSE(VLZipArchive::checkArchiveAtPath(archive(makeZip({{"../b", "x"}})), nullptr));
  fs::create_directories(out() / "in");
  fs::create_symlink("in", out() / "ok");
  EXPECT_TRUE(VLZipArchive::linksStayInside(out()));
  fs::create_symlink("../..", out() / "in/up");
  EXPECT_FALSE(VLZipArchive::linksStayInside(out()));

  // A link that stays inside where it was unpacked but not one folder
  // shallower, where it is installed.
  auto staged = out() / "tmp/pkg/X.bundle";
  fs::create_directories(staged);
  fs::create_symlink("../../pkg/X.bundle/gone", staged / "l");
  EXPECT_TRUE(VLZipArchive::linksStayInside(out() / "tmp/pkg"));
  fs::create_directories(out() / "installed");
  fs::rename(staged, out() / "installed/X.bundle");
  EXPECT_FALSE(VLZipArchive::linksStayInside(out() / "installed/X.bundle", out() / "installed"));
  fs::remove(out() / "installed/X.bundle/l");
  fs::create_symlink("../Y.bundle", out() / "installed/X.bundle/l");  // a neighbour in the install folder
  EXPECT_TRUE(VLZipArchive::linksStayInside(out() / "installed/X.bundle", out() / "installed"));
  EXPECT_FALSE(VLZipArchive::linksStayInside(out() / "installed/X.bundle", out() / "installed/X.bundle"));
}

}  // namespace
