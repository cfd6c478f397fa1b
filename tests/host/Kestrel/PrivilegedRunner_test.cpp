#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Darwin/SystemRoot.h"
#include "Foundation/NSBundle.h"
#include "Kestrel/VLAuthentication.h"

namespace fs = std::filesystem;

// Privileged steps run as programs with their own argument vectors, inside
// the system root or the application bundle only.
TEST(PrivilegedRunnerTest, StepsOutsideTheSystemRootFailWithoutRunning) {
  auto dir = fs::temp_directory_path() / ("privileged-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "root/tmp");
  fs::create_directories(dir / "outside");
  std::ofstream(dir / "outside/keep") << "x";
  darwin::setSystemRootPath((dir / "root").string());
  auto& auth = VLAuthentication::sharedInstance();
  auth.resetForTesting();

  std::vector<int> statuses;
  auto result = auth.runPrivileged([&](const VLPrivilegedStepRunner& run) {
    // A name with a space and a quote stays one argument.
    statuses.push_back(run({"/bin/mkdir", "-m", "700", (dir / "root/tmp/a b'c").string()}).status);
    statuses.push_back(run({"/bin/rm", "-rf", (dir / "outside").string()}).status);
    statuses.push_back(run({"/bin/rm", "-rf", (dir / "root/tmp/../../outside").string()}).status);
    return true;
  });
  EXPECT_EQ(statuses[0], 0);
  EXPECT_NE(statuses[1], 0);
  EXPECT_NE(statuses[2], 0);
  EXPECT_TRUE(fs::is_directory(dir / "root/tmp/a b'c"));
  EXPECT_TRUE(fs::exists(dir / "outside/keep"));
  EXPECT_EQ(result.code, kVLPrivilegedStepFailed);
  EXPECT_EQ(auth.promptsForTesting().size(), 1u);
  fs::remove_all(dir);
  darwin::setSystemRootPath("");
  auth.resetForTesting();
}
