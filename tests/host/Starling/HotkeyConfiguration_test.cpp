/*
 * Checks key combinations on their own and as settings. A combination is parsed from text, shown
 * in two forms and carried through JSON; a setting is looked up by hotkey name and by a local or
 * global flag, with a stored value taking precedence over the defaults table until the defaults
 * are restored. The tests that touch settings create a TaskEnvironment before anything else.
 */
#include <gtest/gtest.h>

#include "Kestrel/VLHotkeyDefines.h"
#include "Starling/NSUserDefaults+VLHotkey.h"
#include "Starling/VLHotkeyConfiguration.h"
#include "support/TaskEnvironment.h"

namespace {
// The modifiers are shown in a fixed order whatever the order typed: cmd+shift+a comes out as
// Shift+Cmd+A.
TEST(HotkeyComboTest, ReadsAndWritesTheTextForms) {
  struct Case {
    const char* text;
    std::uint64_t modifiers;
    // Code 0 is a real key, the letter A, so a combination of modifiers alone uses -1 for no key.
    int keyCode;
    const char* character;
    const char* emoji;
  } cases[] = {
      {"cmd+shift+a", VLHotkeyModifierCommand | VLHotkeyModifierShift, 0, "Shift+Cmd+A", "⇧⌘A"},
      {"space", 0, 49, "Space", "Space"},
      // Arrows carry the platform's function bit, shown by neither form.
      {"left", VLHotkeyModifierFunction, 123, "Left", "←"},
      {"shift+up", VLHotkeyModifierFunction | VLHotkeyModifierShift, 126, "Shift+Up", "⇧↑"},
      {"ctrl+opt+cmd+-", VLHotkeyModifierControl | VLHotkeyModifierOption | VLHotkeyModifierCommand, 27,
       "Ctrl+Opt+Cmd+-", "⌃⌥⌘-"},
      {"cmd+shift", VLHotkeyModifierCommand | VLHotkeyModifierShift, -1, "Shift+Cmd", "⇧⌘"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto combo = VLHotkeyCombo::comboWithString(c.text);
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->nsEventModifiers(), c.modifiers);
    EXPECT_EQ(combo->hotkeyCode(), c.keyCode);
    EXPECT_EQ(combo->characterSymbol(), c.character);
    EXPECT_EQ(combo->emojiSymbol(), c.emoji);
    EXPECT_EQ(VLHotkeyCombo::fromJSON(combo->toJSON()), *combo);
  }
  // Refused in turn: no text, a modifier with nothing after its plus, two keys, an unknown
  // modifier and a lone plus. A minus is accepted as a key in the table above.
  for (const char* bad : {"", "cmd+", "cmd+a+b", "hyper+a", "+"})
    EXPECT_FALSE(VLHotkeyCombo::comboWithString(bad)) << bad;
  EXPECT_EQ(VLHotkeyCombo::nullCombo().characterSymbol(), "");
  // A stored value from outside keeps only the modifier bits a combination has.
  auto odd = VLHotkeyCombo::fromJSON({{"modifiers", (1ull << 40) | VLHotkeyModifierCommand}, {"keyCode", 70000}});
  // Bit 40 is masked away and the command bit stays. The key code 70000 becomes -1 rather than
  // being cut down to 16 bits, which would give 4464, a different code.
  EXPECT_EQ(odd.nsEventModifiers(), VLHotkeyModifierCommand);
  EXPECT_EQ(odd.hotkeyCode(), -1);
}

TEST(HotkeyConfigurationTest, WritesReadBackUntilRestoredAndSurviveANewProcess) {
  TaskEnvironment env;
  auto shiftB = *VLHotkeyCombo::comboWithString("cmd+shift+b");
  auto defaultCombo = VLHotkeyCombo::hotkeyCombo(kVLHotkeyOnOffAudio, false);
  EXPECT_EQ(defaultCombo.characterSymbol(), "Shift+Cmd+A");
  EXPECT_FALSE(VLHotkeyConfiguration::getHotkeyState(kVLHotkeyPushToTalk, false));

  // The last constructor argument marks the combination invalid, and that mark has to be stored
  // along with the keys.
  VLHotkeyConfiguration::setCombo(VLHotkeyCombo(shiftB.nsEventModifiers(), shiftB.hotkeyCode(), true),
                                  kVLHotkeyOnOffAudio, false);
  VLHotkeyConfiguration::setHotkeyState(true, kVLHotkeyPushToTalk, false);
  // Sets the global state of a hotkey whose local combination was just changed, so the reads below
  // cover a combination and a state stored for one name.
  VLHotkeyConfiguration::setHotkeyState(true, kVLHotkeyOnOffAudio, true);
  EXPECT_EQ(hotkeyUserDefaults()->objectForKey(HKStateId(kVLHotkeyPushToTalk)), true);

  NSUserDefaults::resetForTesting();  // what a new process reads from disk
  auto stored = VLHotkeyCombo::hotkeyCombo(kVLHotkeyOnOffAudio, false);
  EXPECT_EQ(stored, shiftB);
  EXPECT_TRUE(stored.isInvalid());
  EXPECT_TRUE(VLHotkeyConfiguration::getHotkeyState(kVLHotkeyPushToTalk, false));
  EXPECT_TRUE(VLHotkeyConfiguration::getHotkeyState(kVLHotkeyOnOffAudio, true));
  // The local and global forms are kept apart.
  EXPECT_EQ(VLHotkeyCombo::hotkeyCombo(kVLHotkeyOnOffAudio, true), defaultCombo);

  // Clears the combination and both the local and the global states, and the invalid mark goes
  // with the stored combination.
  VLHotkeyConfiguration::restoreDefaults();
  EXPECT_EQ(VLHotkeyCombo::hotkeyCombo(kVLHotkeyOnOffAudio, false), defaultCombo);
  EXPECT_FALSE(VLHotkeyCombo::hotkeyCombo(kVLHotkeyOnOffAudio, false).isInvalid());
  EXPECT_FALSE(VLHotkeyConfiguration::getHotkeyState(kVLHotkeyPushToTalk, false));
  EXPECT_FALSE(VLHotkeyConfiguration::getHotkeyState(kVLHotkeyOnOffAudio, true));
}

TEST(HotkeyConfigurationTest, GlobalFormsComeFromTheDefaultsTable) {
  TaskEnvironment env;
  auto supported = VLHotkeyConfiguration::supportGlobalHotkeyNameArray();
  EXPECT_NE(std::find(supported.begin(), supported.end(), std::string(kVLHotkeyOnOffAudio)), supported.end());
  // Having a state that can be switched on does not make a hotkey global; the table has to say so.
  EXPECT_EQ(std::find(supported.begin(), supported.end(), std::string(kVLHotkeyPushToTalk)), supported.end());
  EXPECT_TRUE(VLHotkeyConfiguration::isRequiredGlobalHotkeyName(kVLHotkeyScreenShot));
  EXPECT_FALSE(VLHotkeyConfiguration::isRequiredGlobalHotkeyName(kVLHotkeyOnOffAudio));
  // An id the table does not name has nothing stored and no global form.
  EXPECT_TRUE(VLHotkeyCombo::hotkeyCombo("unknown", false).isNull());

  // The first entry for an id wins, so "a" keeps cmd+k and its global flags over the later cmd+j.
  // The entry without an id is skipped. The unreadable combo costs "b" its combination but not its
  // place among the names.
  VLHotkeyConfiguration::setDefaultsForTesting(
      {{"hotkeys",
        {{{"id", "a"}, {"combo", "cmd+k"}, {"supportsGlobal", true}, {"requiredGlobal", true}},
         {{"id", "a"}, {"combo", "cmd+j"}},
         {{"combo", "cmd+l"}},
         {{"id", "b"}, {"combo", "not a combo"}}}}});
  EXPECT_EQ(VLHotkeyConfiguration::allHotkeyNames(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(VLHotkeyCombo::hotkeyCombo("a", false).characterSymbol(), "Cmd+K");
  EXPECT_TRUE(VLHotkeyCombo::hotkeyCombo("b", false).isNull());
  EXPECT_TRUE(VLHotkeyConfiguration::isRequiredGlobalHotkeyName("a"));
}
}  // namespace
