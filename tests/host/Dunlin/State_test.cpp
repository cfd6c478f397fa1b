/*
 * Checks a value cell that tells its observers about changes. A write that differs from the held
 * value is stored, recorded and announced; an equal one is dropped. Copies of a state share one
 * value and one set of observers. Writes off the main thread are stored too, but counted in a
 * process-wide counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Curlew/SearchResultItem.h"
#include "Curlew/VuiAny.h"
#include "Dunlin/Controls.h"
#include "Dunlin/State.h"
#include "support/TaskEnvironment.h"

namespace {
class CountingObserver : public vui::IStateObserver {
 public:
  // The flag is the second argument of the Set call that caused the update.
  void Update(bool flag) override { flags.push_back(flag); }
  std::vector<bool> flags;
};
}  // namespace

TEST(StateTest, OnlyAChangedValueIsStoredAndToldAndCopiesShareOneValue) {
  TaskEnvironment env;
  vui::State<std::vector<std::string>> rings;
  auto copy = rings;
  CountingObserver observer;
  // Registered through the copy, yet it also hears writes made through rings.
  copy.AddObserver(&observer);
  copy.AddObserver(&observer);  // once only

  rings.Set({"a", "b"}, true);
  rings.Set({"a", "b"}, false);  // equal element by element: nothing
  copy.Set({"a", "c"}, false);
  EXPECT_EQ(rings.Get(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(observer.flags, (std::vector<bool>{true, false}));
  using Update = vui::StateUpdate<std::vector<std::string>>;
  // Each record is the value, the flag and whether the write came on the main thread. The equal
  // write in between left none.
  EXPECT_EQ(rings.updatesForTesting(), (std::vector<Update>{{{"a", "b"}, true, true}, {{"a", "c"}, false, true}}));

  copy.RemoveObserver(&observer);
  rings.Set({}, true);
  EXPECT_EQ(observer.flags.size(), 2u);
  EXPECT_EQ(dunlin_controls::offMainThreadStateWrites(), 0u);
}

TEST(StateTest, AWriteOffTheMainThreadIsRecordedAndCounted) {
  TaskEnvironment env;
  vui::State<bool> shown;
  // Joined at once, so the write is complete before this thread reads the records.
  std::thread([&] { shown.Set(true, false); }).join();
  ASSERT_EQ(shown.updatesForTesting().size(), 1u);
  EXPECT_FALSE(shown.updatesForTesting()[0].onMainThread);
  EXPECT_EQ(dunlin_controls::offMainThreadStateWrites(), 1u);
  // The counter outlives the test, and the test above expects it to be 0.
  dunlin_controls::clearOffMainThreadStateWrites();
}

TEST(StateTest, AnyEqualityNeedsTheSameTypeAndEqualValues) {
  struct Case {
    vui::any a, b;
    bool equal;
  };
  // The type is compared before the value: 1 and 1.0 differ, as do 1 and true, and an empty any
  // differs from false. A literal is held as a string, so it equals the same std::string.
  const Case cases[] = {
      {{}, {}, true},
      {true, true, true},
      {true, false, false},
      {1, std::int64_t{1}, true},  // whole numbers are held as int64
      {1, 1.0, false},
      {1, true, false},
      {"text", std::string("text"), true},
      {"text", "other", false},
      {vui::any(), false, false},
      {SearchResultItem{1, "t", "id", false}, SearchResultItem{1, "t", "id", false}, true},
      {SearchResultItem{1, "t", "id", false}, SearchResultItem{1, "t", "id2", false}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal);
  vui::State<vui::any> value;
  value.Set(vui::any(3), true);
  value.Set(vui::any(3), true);
  value.Set(vui::any(3.0), true);
  // The first 3 is stored, the second is equal and dropped, and 3.0 counts as a change because its
  // type differs.
  EXPECT_EQ(value.updatesForTesting().size(), 2u);
}
