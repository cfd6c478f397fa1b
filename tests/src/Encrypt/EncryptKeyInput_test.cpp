/*
 * Checks the entry view for a backup key, which spreads the key over eight fields of four
 * characters: layout, splitting and joining, typing and pasting, copying, and keeping the key out
 * of the view's description. The view sits in a window so that focus can be read from the first
 * responder, and a recording delegate hears whether the key is complete.
 */
#include <gtest/gtest.h>

#include "AppKit/NSBeep.h"
#include "AppKit/NSPasteboard.h"
#include "AppKit/NSWindow.h"
#include "Encrypt/Panel/VLEncryptInputView.h"
#include "Starling/VLButton.h"
#include "Starling/VLTextField.h"
#include "support/TaskEnvironment.h"

namespace {

// Keeps the reported states in order, so tests can check how many reports came as well as the last
// one.
class RecordingKeyPanel : public VLEncryptKeyViewProtocol {
 public:
  void onConfirmButtonShouldEnabled(bool enabled) override { heard.push_back(enabled); }
  std::vector<bool> heard;
};

class EncryptKeyInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = NSWindow::make({{0, 0}, {520, 400}}, NSWindowStyleMaskTitled);
    view = VLEncryptInputView::make({{0, 0}, {440, 80}});
    window->contentView()->addSubview(view);
    view->setDelegate(panel);
    // True makes the fields editable; the copy test switches to false, which locks them and shows
    // the copy button.
    view->updateToInputKeyMode(true);
  }
  std::vector<std::string> groups() const {
    std::vector<std::string> out;
    for (auto& f : view->encryptionFields()) out.push_back(f->stringValue());
    return out;
  }
  // Index of the field that has the focus, or -1 if none of them has it.
  long focused() const {
    auto& fields = view->encryptionFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (window->firstResponder() == fields[i]) return static_cast<long>(i);
    return -1;
  }
  // The text replaces what the field holds: "ABC" followed by "ABCD" leaves "ABCD".
  void type(int field, const std::string& text) { view->encryptionFields()[field]->typeTextForTesting(text); }

  TaskEnvironment env;
  std::shared_ptr<NSWindow> window;
  std::shared_ptr<VLEncryptInputView> view;
  std::shared_ptr<RecordingKeyPanel> panel = std::make_shared<RecordingKeyPanel>();
};

// 32 characters, exactly eight groups of four.
const std::string kKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

// Five groups over three, 88 apart, each centred in its 34-high row; the
// second row 6 below the first.
TEST_F(EncryptKeyInputTest, GroupsSitInTwoRows) {
  auto& fields = view->encryptionFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Field 6, for example, is in column 1 of the second row, so its x is 88. The y of 1 is half
    // of 34 less 32, and the second row starts at 34 plus 6, which is 40.
    double column = static_cast<double>(i < 5 ? i : i - 5);
    EXPECT_EQ(fields[i]->frame(), (NSRect{{column * 88, 1}, {80, 32}})) << i;
    EXPECT_EQ(fields[i]->superview()->frame().origin.y, i < 5 ? 0 : 40) << i;
  }
}

TEST_F(EncryptKeyInputTest, AKeyIsSplitIntoEightGroupsAndJoinedWithSpaces) {
  struct Case {
    std::string given;
    std::vector<std::string> groups;
    bool complete;
  };
  const std::vector<Case> cases = {
      {kKey, {"ABCD", "EFGH", "IJKL", "MNOP", "QRST", "UVWX", "YZ23", "4567"}, true},
      {"ABCD EFGH IJKL MNOP QRST UVWX YZ23 4567",
       {"ABCD", "EFGH", "IJKL", "MNOP", "QRST", "UVWX", "YZ23", "4567"},
       true},
      {kKey + "EXTRA", {"ABCD", "EFGH", "IJKL", "MNOP", "QRST", "UVWX", "YZ23", "4567"}, true},
      {"ABCDEF", {"ABCD", "EF", "", "", "", "", "", ""}, false},
      {"", {"", "", "", "", "", "", "", ""}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    panel->heard.clear();
    view->setBackupKey(c.given);
    EXPECT_EQ(groups(), c.groups);
    // Exactly one report per call, although up to eight fields change; a report for each field
    // would fail here.
    EXPECT_EQ(panel->heard, (std::vector<bool>{c.complete}));
  }
  view->setBackupKey("ABCDEF");
  // Empty groups add no separator, so there are no trailing spaces.
  EXPECT_EQ(view->backupKey(), "ABCD EF");
  view->setBackupKey(kKey);
  // 32 characters and the 7 spaces between eight groups.
  EXPECT_EQ(view->backupKey().size(), 39u);
}

TEST_F(EncryptKeyInputTest, TypingMovesOnAndAPasteIsDealtOut) {
  type(0, "ABC");
  // Three characters do not fill the group, so the focus is not moved; the fourth moves it to the
  // next field.
  EXPECT_EQ(focused(), -1);
  type(0, "ABCD");
  EXPECT_EQ(focused(), 1);
  // Ten characters from the second group on give EFGH, IJKL and MN, and the focus stops at the
  // group that is not full.
  type(1, "EFGHIJKLMN");  // pasted into the second group
  EXPECT_EQ(groups(), (std::vector<std::string>{"ABCD", "EFGH", "IJKL", "MN", "", "", "", ""}));
  EXPECT_EQ(focused(), 3);
  // The last four letters run over into the empty group 6. Groups 3, 4 and 7 are still short, so
  // the key is reported incomplete.
  type(5, "occupied");
  EXPECT_EQ(groups()[6], "pied");
  EXPECT_FALSE(panel->heard.back());
  // Without the space this is MNOPQRSTUV: MNOP replaces the typed field's MN, QRST fills the empty
  // group 4, and UV is dropped because group 5 already holds "occu".
  type(3, "MNOP QRSTUV");  // spaces go; an occupied group ends the walk
  EXPECT_EQ(groups()[3], "MNOP");
  EXPECT_EQ(groups()[4], "QRST");
  EXPECT_EQ(groups()[5], "occu");
  type(7, "LASTGROUPPLUS");  // beyond the last field is dropped
  EXPECT_EQ(groups()[7], "LAST");
  EXPECT_TRUE(panel->heard.back());  // every group complete
  view->setBackupKey(kKey);
  EXPECT_TRUE(panel->heard.back());
  view->clearAllFields();
  EXPECT_EQ(view->backupKey(), "");
}

TEST_F(EncryptKeyInputTest, CopyAndTheSecretFields) {
  int beeps = NSBeepCountForTesting();
  // Nothing has been entered yet, so copying beeps.
  view->copyCode();
  EXPECT_EQ(NSBeepCountForTesting(), beeps + 1);
  view->setBackupKey(kKey);
  view->updateToInputKeyMode(false);
  EXPECT_FALSE(view->cpButton()->isHidden());
  EXPECT_EQ(window->firstResponder(), view->cpButton());
  EXPECT_FALSE(view->encryptionFields()[0]->isEditable());
  view->cpButton()->performClick();
  // The key was set without spaces, but the copy has them between the groups.
  EXPECT_EQ(NSPasteboard::generalPasteboard().stringForType(NSPasteboardTypeString),
            "ABCD EFGH IJKL MNOP QRST UVWX YZ23 4567");
  // The description gives the length of a field's text in place of the text, so a dumped view tree
  // does not reveal the key.
  auto tree = view->describeTree();
  EXPECT_EQ(tree.find("ABCD"), std::string::npos) << tree;
  EXPECT_NE(tree.find("(4 characters)"), std::string::npos) << tree;
  // The label counts from one, so index 2 is Part 3.
  EXPECT_EQ(view->encryptionFields()[2]->accessibilityLabel(), "LN_Input_Key_386882 Part 3");
}

}  // namespace
