/*
 * Settings written through one NSUserDefaults object are read back through another with the same
 * suite name, which tests the stored file rather than the writer's memory. The tests also cover
 * unreadable content, a suite name shaped like a path, and a temporary name that is already taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "Foundation/NSUserDefaults.h"
#include "support/TaskEnvironment.h"

TEST(UserDefaultsTest, ValuesPersistPerSuiteAndReadBackAfterReload) {
  TaskEnvironment env;
  NSUserDefaults::standardUserDefaults().setBool(true, "BounceApplicationSetting");
  auto suite = NSUserDefaults::suiteNamed("com.example.transcoder");
  suite->setObject("yes", "SaveAllTempRecordFiles");
  suite->setInteger(42, "Count");

  // A fresh store over the same files sees what was written.
  NSUserDefaults standard("standard"), reloaded("com.example.transcoder");
  EXPECT_TRUE(standard.boolForKey("BounceApplicationSetting"));
  // The key was set in the other suite only; a missing bool reads as false.
  EXPECT_FALSE(standard.boolForKey("SaveAllTempRecordFiles"));
  EXPECT_EQ(reloaded.stringForKey("SaveAllTempRecordFiles"), "yes");
  EXPECT_EQ(reloaded.integerForKey("Count"), 42);
  EXPECT_EQ(reloaded.stringForKey("Missing"), std::nullopt);

  reloaded.removeObjectForKey("Count");
  // A third store sees the removal, and a missing integer reads as 0, unlike a missing string,
  // which is nullopt.
  EXPECT_EQ(NSUserDefaults("com.example.transcoder").integerForKey("Count"), 0);
}

TEST(UserDefaultsTest, DamagedFileStartsEmptyAndSuiteNameCannotLeaveTheFolder) {
  TaskEnvironment env;
  NSUserDefaults damaged("damaged");
  // An ofstream creates no folders, so the parent must exist before the broken text can be
  // written.
  std::filesystem::create_directories(damaged.filePath().parent_path());
  std::ofstream(damaged.filePath()) << "{not json";
  EXPECT_TRUE(damaged.objectForKey("k").is_null());
  damaged.setBool(true, "k");
  EXPECT_TRUE(NSUserDefaults("damaged").boolForKey("k"));

  NSUserDefaults sneaky("../../escape");
  // Paths compare by their text, so the file itself need not exist.
  EXPECT_EQ(sneaky.filePath().parent_path(), NSUserDefaults::storageDirectory());
}

// Another writer's temporary file (another process writing the same suite)
// neither stops a write nor is taken over, and a write leaves no temporary
// file of its own.
TEST(UserDefaultsTest, AWriteUsesATemporaryFileOfItsOwn) {
  TaskEnvironment env;
  NSUserDefaults store("shared");
  store.setBool(true, "first");
  auto foreign = store.filePath();
  foreign += ".tmp";
  // A folder cannot be opened for writing as a file, so a store that relied on this fixed name
  // would fail to save "second".
  std::filesystem::create_directory(foreign);
  store.setInteger(7, "second");
  NSUserDefaults reloaded("shared");
  EXPECT_TRUE(reloaded.boolForKey("first"));
  EXPECT_EQ(reloaded.integerForKey("second"), 7);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(store.filePath().parent_path()))
    names.push_back(entry.path().filename());
  // Directory order is unspecified. Once sorted, the store's own name comes first, being a prefix
  // of the ".tmp" name.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{store.filePath().filename(), foreign.filename()}));
}
