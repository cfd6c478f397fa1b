/*
 * Checks what happens to a key combination from the moment it is recorded: whether the page
 * accepts it, whether it is stored with a conflict mark, what is reported, and which icons and
 * error text appear. Some tests record through a cell's recorder, others call the page's delegate
 * methods directly with a chosen error. Where a test writes to the stored configuration after
 * loading, it calls updateAllHotkeyWarning() before reading the icons, boxes or error line. The
 * error line counts the marked entries, while an icon can also appear on an entry without the
 * mark.
 */
#include <gtest/gtest.h>

#include "Kestrel/VLHotkeyDefines.h"
#include "ShortcutsFixture.h"
#include "Starling/Controls.h"
#include "Starling/VLHotkeyConfiguration.h"
#include "Starling/VLHotkeyValidator.h"
#include "Starling/VLLabel.h"
#include "Starling/VLSpeecher.h"

namespace {
class ShortcutsRecordingTest : public ShortcutsTest {
 protected:
  void SetUp() override {
    ShortcutsTest::SetUp();
    // Loaded after the base setup and before any page exists. The %@ takes a combination or a
    // whole message, and %lld takes the number of further conflicts.
    starling_controls::loadStringTable({{"LN_Settings_Hotkey_Error_Used_By_Velt_41839", "Used by the app: %@"},
                                        {"LN_Settings_Hotkey_Error_Used_By_Other_41839", "Used by another app"},
                                        {"LN_Settings_Hotkey_Error_More_Conflict_41839", "%@ and %lld more"}});
  }
  // The parse result is dereferenced at once, so the text has to be a valid combination.
  static VLHotkeyCombo combo(const char* text) { return *VLHotkeyCombo::comboWithString(text); }
  // Returns whether the recorder took the combination; a refusal is a normal result for the tests
  // to check.
  bool record(const std::string& id, const char* text) {
    return cellOf(id)->recorderNew()->recordComboForTesting(combo(text));
  }
  bool alertShown(const std::string& id) { return !cellOf(id)->imageViewNew()->isHidden(); }
  // A hidden line gives a marker text, so it can be told apart from a visible line whose text is
  // empty.
  std::string errorLine() {
    return page->errorFieldNew()->isHidden() ? "(hidden)" : page->errorFieldNew()->stringValue();
  }
};

TEST_F(ShortcutsRecordingTest, EachRecorderGetsItsModifierRulesAndEditability) {
  load();
  // The two properties are independent: the push-to entries accept a bare key and can be edited,
  // the audio entry needs a modifier but can be edited, and the remaining ones are fixed.
  struct Case {
    const char* id;
    bool allowsEmpty;
    bool editable;
  } cases[] = {
      {kVLHotkeyPushToTalk, true, true},
      {kVLHotkeyPushToBroadcast, true, true},
      {kVLHotkeyOnOffAudio, false, true},
      {kVLHotkeyCloseWindow, false, false},
      {kVLHotkeyEnlargeChatDisplaySize, false, false},
      {kVLHotkeyShrinkChatDisplaySize, false, false},
      {kVLHotkeyResetChatDisplaySize, false, false},
      {kVLHotkeySelectPreviousChat, false, false},
      {kVLHotkeySelectNextChat, false, false},
      {kVLHotkeyNewChat, false, false},
      {kVLHotkeyCollapseAll, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // A fresh recorder outside the list is enough here, because the page answers by identifier.
    auto recorder = std::make_shared<VLHotkeyRecorder>();
    recorder->setDelegate(page);
    recorder->setIdentifier(c.id, false);
    EXPECT_EQ(recorder->allowedModifierFlags(), effectiveModifierFlags);
    EXPECT_EQ(recorder->allowsEmptyModifierFlags(), c.allowsEmpty);
    EXPECT_EQ(recorder->isEnabled(), c.editable);
  }
  // In the list: push-to-talk takes a bare key, another entry needs a modifier.
  EXPECT_TRUE(record(kVLHotkeyPushToTalk, "t"));
  EXPECT_EQ(VLHotkeyCombo::hotkeyCombo(kVLHotkeyPushToTalk, false).characterSymbol(), "T");
  EXPECT_FALSE(record(kVLHotkeyOnOffVideo, "t"));
}

TEST_F(ShortcutsRecordingTest, CandidatesAreDecidedByTheirKeyAndTheValidatorsCodeAndAlwaysReported) {
  load();
  auto recorder = cellOf(kVLHotkeyOnOffAudio)->recorderNew();
  // Two separate decisions. A bare arrow is refused whatever the code; any other candidate here is
  // accepted with no error or with codes 2, 3 and 4, and refused with 1 and 7. The mark is kept
  // for codes 3 and 4. So "down" with code 3 is refused yet answers true for the mark, while cmd+k
  // with code 2 is accepted without one.
  struct Case {
    const char* combo;
    long code;  // 0: no error
    // The mark depends on the code alone; a refused candidate is never asked.
    bool canRecord;
    bool keepMarked;
  } cases[] = {
      {"left", 0, false, false},  {"down", 3, false, true},       {"up", 2, false, false},
      {"right", 0, false, false}, {"shift+left", 0, true, false}, {"shift+left", 1, false, false},
      {"cmd+k", 0, true, false},  {"cmd+k", 2, true, false},      {"cmd+k", 3, true, true},
      {"cmd+k", 4, true, true},   {"cmd+k", 1, false, false},     {"cmd+k", 7, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.combo << " code " << c.code);
    // Code 0 stands for a missing error, passed as null.
    auto error = c.code ? NSError::errorWithDomain(VLHotkeyValidatorErrorDomain, c.code) : nullptr;
    auto before = reports().size();
    EXPECT_EQ(page->hotkeyRecorderCanRecordCombo(*recorder, combo(c.combo), error), c.canRecord);
    EXPECT_EQ(page->hotkeyRecorderCacheRecordComboWithConflictFlag(*recorder, combo(c.combo), error), c.keepMarked);
    auto r = reports();
    // The two delegate calls together add one report, and a refused candidate is reported as well.
    ASSERT_EQ(r.size(), before + 1);
    EXPECT_EQ(r.back()["subcategory"], 23);
    EXPECT_EQ(r.back()["settingName"], 128);
    EXPECT_EQ(r.back()["settingType"], 0);
    // The old value stays the same through the loop, because asking the page does not store the
    // candidate.
    EXPECT_EQ(r.back()["oldValue"], "Shift+Cmd+A");
    EXPECT_EQ(r.back()["newValue"], combo(c.combo).characterSymbol());
    EXPECT_EQ(r.back()["context"], "LN_Hotkey_Mute_Audio_123974");
  }
  // A recorder outside the list still gets its answer, unreported.
  auto loose = std::make_shared<VLHotkeyRecorder>();
  loose->setIdentifier(kVLHotkeyOnOffAudio, false);
  auto before = reports().size();
  EXPECT_TRUE(page->hotkeyRecorderCanRecordCombo(*loose, combo("cmd+k"), nullptr));
  EXPECT_EQ(reports().size(), before);
}

TEST_F(ShortcutsRecordingTest, ACombinationTakenByTheClientIsKeptMarkedAndOneTakenByTheSystemUnmarked) {
  load();
  EXPECT_EQ(errorLine(), "(hidden)");
  // Taken by the system: kept as it is, shown but not counted.
  ASSERT_TRUE(record(kVLHotkeyOnOffVideo, "cmd+tab"));
  // Being stored without the mark is what keeps this entry out of the error line, although its
  // icon is shown.
  EXPECT_FALSE(VLHotkeyCombo::hotkeyCombo(kVLHotkeyOnOffVideo, false).isInvalid());
  EXPECT_TRUE(alertShown(kVLHotkeyOnOffVideo));
  EXPECT_EQ(errorLine(), "(hidden)");
  EXPECT_TRUE(VLSpeecher::spokenStringsForTesting().empty());

  // Taken by another entry: kept with the mark, announced and counted; the
  // entry that had it shows its icon too, uncounted.
  ASSERT_TRUE(record(kVLHotkeyOnOffAudio, "cmd+shift+s"));
  EXPECT_TRUE(VLHotkeyCombo::hotkeyCombo(kVLHotkeyOnOffAudio, false).isInvalid());
  EXPECT_EQ(VLSpeecher::spokenStringsForTesting().back(), "Used by the app: ⇧⌘S");
  EXPECT_TRUE(alertShown(kVLHotkeyOnOffAudio));
  // The share entry already held this combination. It gets an icon because the conflict has two
  // sides, but the line has no "more" part, so it is not counted.
  EXPECT_TRUE(alertShown(kVLHotkeyOnOffShare));
  EXPECT_EQ(errorLine(), "Used by the app: ⇧⌘S");
  EXPECT_FALSE(page->errorImageNew()->isHidden());

  // Clearing refreshes the icons and the line.
  cellOf(kVLHotkeyOnOffAudio)->recorderNew()->clearForTesting();
  // Clearing one side ends the conflict for both, so the share entry loses its icon without being
  // touched.
  EXPECT_FALSE(alertShown(kVLHotkeyOnOffAudio));
  EXPECT_FALSE(alertShown(kVLHotkeyOnOffShare));
  EXPECT_EQ(errorLine(), "(hidden)");
  EXPECT_TRUE(page->errorImageNew()->isHidden());
  auto r = reports().back();
  EXPECT_EQ(r["settingName"], 128);
  EXPECT_TRUE(r["oldValue"].is_null());
  // A cleared combination is reported as an empty text, not as null.
  EXPECT_EQ(r["newValue"], "");
}

TEST_F(ShortcutsRecordingTest, TheErrorLineSumsTheCountedConflicts) {
  load();
  ASSERT_TRUE(record(kVLHotkeyOnOffAudio, "cmd+shift+s"));
  ASSERT_TRUE(record(kVLHotkeyOnOffVideo, "cmd+shift+r"));
  ASSERT_TRUE(record(kVLHotkeySwitchCamera, "cmd+shift+f"));
  // The first counted entry's message, and the count of the others.
  EXPECT_EQ(errorLine(), "Used by the app: ⇧⌘S and 2 more");

  // A counted entry whose answer carries no message shows an empty text.
  VLHotkeyConfiguration::restoreDefaults();
  // The last constructor argument is the conflict mark, which is what makes the entry count. The
  // write goes straight to the configuration, so the page has to be told to refresh.
  VLHotkeyConfiguration::setCombo(VLHotkeyCombo(VLHotkeyModifierCommand, -1, true), kVLHotkeyOnOffAudio, false);
  page->updateAllHotkeyWarning();
  EXPECT_EQ(errorLine(), "");
  EXPECT_FALSE(page->errorImageNew()->isHidden());
  // A different modifier keeps this from being the same combination as the one above. With an
  // empty first message, the "%@ and %lld more" pattern gives a text that starts with a space.
  VLHotkeyConfiguration::setCombo(VLHotkeyCombo(VLHotkeyModifierShift, -1, true), kVLHotkeyOnOffVideo, false);
  page->updateAllHotkeyWarning();
  EXPECT_EQ(errorLine(), " and 1 more");
}

TEST_F(ShortcutsRecordingTest, CloseWindowIsAlwaysAvailable) {
  load();
  // Command with key code 1 is ⌘S, the same combination the audio entry gets next, and it is
  // stored with the mark. Neither the clash nor the mark makes the close entry unavailable, and
  // its message is left unwritten.
  VLHotkeyConfiguration::setCombo(VLHotkeyCombo(VLHotkeyModifierCommand, 1, true), kVLHotkeyCloseWindow, false);
  VLHotkeyConfiguration::setCombo(*VLHotkeyCombo::comboWithString("cmd+s"), kVLHotkeyOnOffAudio, false);
  std::string message = "untouched";
  EXPECT_TRUE(page->isAvailableForHotkey(kVLHotkeyCloseWindow, &message));
  EXPECT_EQ(message, "untouched");
  // Another entry with the same combination is still told.
  EXPECT_FALSE(page->isAvailableForHotkey(kVLHotkeyOnOffAudio, &message));
  EXPECT_EQ(message, "Used by the app: ⌘S");
  // The message pointer is optional; the answer must be the same without it.
  EXPECT_FALSE(page->isAvailableForHotkey(kVLHotkeyOnOffAudio, nullptr));
}

TEST_F(ShortcutsRecordingTest, GlobalBoxesShowForSupportedIdsAndWorkOnlyWithAStoredGlobalFormThatIsNotRequired) {
  // The defaults are replaced before the page loads. Audio has a stored global form, so its box
  // works; video supports one but has none stored, so its box is shown disabled; share has one but
  // it is required, so the user cannot switch it; the camera entry supports none, so its box is
  // hidden.
  VLHotkeyConfiguration::setDefaultsForTesting(
      {{"hotkeys",
        {{{"id", kVLHotkeyOnOffAudio}, {"combo", "cmd+shift+a"}, {"global", "cmd+shift+a"}, {"supportsGlobal", true}},
         {{"id", kVLHotkeyOnOffVideo}, {"combo", "cmd+shift+v"}, {"supportsGlobal", true}},
         {{"id", kVLHotkeyOnOffShare},
          {"combo", "cmd+shift+s"},
          {"global", "cmd+shift+s"},
          {"supportsGlobal", true},
          {"requiredGlobal", true}},
         {{"id", kVLHotkeySwitchCamera}, {"combo", "cmd+shift+n"}}}}});
  load();
  struct Case {
    const char* id;
    bool shown;
    bool enabled;
  } cases[] = {{kVLHotkeyOnOffAudio, true, true},
               {kVLHotkeyOnOffVideo, true, false},
               {kVLHotkeyOnOffShare, true, false},
               {kVLHotkeySwitchCamera, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto box = cellOf(c.id)->checkButtonNew();
    EXPECT_EQ(!box->isHidden(), c.shown);
    // The enabled state of a hidden box is not checked, so the value in the camera case has no
    // effect.
    if (c.shown) {
      EXPECT_EQ(box->isEnabled(), c.enabled);
    }
  }
  EXPECT_FALSE(page->isSupportGlobalShortcut(""));
  // A stored global form turns the box on at the next refresh.
  VLHotkeyConfiguration::setCombo(*VLHotkeyCombo::comboWithString("ctrl+shift+v"), kVLHotkeyOnOffVideo, true);
  page->updateAllHotkeyWarning();
  EXPECT_TRUE(cellOf(kVLHotkeyOnOffVideo)->checkButtonNew()->isEnabled());
}
}  // namespace
