#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Foundation/NSFileManager.h"
#include "support/FifoFile.h"
#include "support/TaskEnvironment.h"

namespace {

// A FIFO, a socket or a device has no size of its own: none, as for a
// missing file, never 0 bytes that a size check lets through.
TEST(FileManagerTest, OnlyFilesAndFoldersHaveASize) {
  TaskEnvironment env;
  auto dir = env.tempDirectory();
  std::ofstream(dir / "five.png") << "12345";
  std::filesystem::create_directory(dir / "folder");
  velt_testing::FifoFile fifo(dir / "photo.png");
  ASSERT_TRUE(fifo.made());
  int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  auto socketPath = (dir / "socket.png").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const struct {
    std::filesystem::path path;
    std::optional<std::uint64_t> size;
  } cases[] = {{dir / "five.png", 5},       {dir / "folder", 0},        {dir / "gone.png", std::nullopt},
               {fifo.path(), std::nullopt}, {socketPath, std::nullopt}, {"/dev/null", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(NSFileManager::defaultManager().fileSizeAtPath(c.path), c.size) << c.path;
  ::close(listener);
  EXPECT_FALSE(fifo.waitedOn());
}

}  // namespace
