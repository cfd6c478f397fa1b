/*
 * Checks an open panel that carries its own tip area and a sheet for making a new folder, working
 * on real folders in a temporary directory. The tip's height follows the wrapped message, and the
 * native message slot receives only blanks to match. The sheet checks each typed name and reports
 * once per run; the panel then creates the folder and makes it the chosen directory. Both have a
 * cleanUp() that ends a running sheet and cuts the links between them and their window.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AppKit/NSGraphicsContext.h"
#include "Foundation/NSNotificationCenter.h"
#include "SettingDialog/Widgets/VLNewFolderPanel.h"
#include "SettingDialog/Widgets/VLOpenPanel.h"
#include "Starling/Controls.h"
#include "support/TaskEnvironment.h"

namespace fs = std::filesystem;

namespace {
constexpr std::uint16_t kReturn = 36;
constexpr std::uint16_t kEscape = 53;

// An open panel showing a fresh folder of the test's temporary directory.
class FolderPanelTest : public ::testing::Test {
 protected:
  FolderPanelTest() {
    // The chosen folder sits one level below the temporary directory, so a folder created outside
    // it would show up beside "chosen".
    root_ = env_.tempDirectory() / "chosen";
    fs::create_directories(root_);
    panel_ = VLOpenPanel::make();
    panel_->setDirectoryURL(root_);
  }
  // The returned pointer keeps the sheet alive after the panel has let go of it, so its final
  // state can still be checked.
  std::shared_ptr<VLNewFolderPanel> openSheet() {
    panel_->newFolder();
    return panel_->newFolderPanel();
  }
  static void type(VLNewFolderPanel& sheet, const std::string& text) { sheet.nameField()->typeTextForTesting(text); }
  std::vector<std::string> entries(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Declared first and so destroyed last, after the panel that uses its temporary directory.
  TaskEnvironment env_;
  fs::path root_;
  std::shared_ptr<VLOpenPanel> panel_;
};
}  // namespace

TEST_F(FolderPanelTest, TipAreaStartsHiddenAtTheTopWithTheMessageAttributes) {
  auto tip = panel_->tipView();
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->isHidden());
  EXPECT_EQ(tip->frame(), NSMakeRect(0, 0, 640, 52));
  EXPECT_EQ(tip->autoresizingMask(), NSViewWidthSizable | NSViewMinYMargin);
  // The last subview lies on top of the others.
  EXPECT_EQ(panel_->contentView()->subviews().back(), tip);
  // The qualified call reads the native message slot, which is separate from the text that
  // tipMessage() returns.
  EXPECT_EQ(panel_->NSOpenPanel::message(), "");
  EXPECT_EQ(panel_->attribute().font, NSFont::systemFontOfSize(13));
  EXPECT_EQ(panel_->attribute().minimumLineHeight, 18);
  EXPECT_EQ(panel_->attribute().lineBreakMode, NSLineBreakByWordWrapping);

  EXPECT_EQ(panel_->rectForTitle(std::nullopt, NSMakeRect(0, 0, 640, 420)), NSRect{});
  // 13-point characters are 7.8 wide; the width is capped at 550, then +10.
  NSMutableAttributedString text(std::string(10, 'a'), panel_->attribute());
  // Ten characters take 78 points, and the extra 10 make 88.
  EXPECT_EQ(panel_->rectForTitle(text, NSMakeRect(0, 0, 640, 420)), NSMakeRect(0, 0, 88, 18));
  NSMutableAttributedString longText(std::string(100, 'a'), panel_->attribute());
  // At 550 points 70 characters fit a line, so 100 take two lines of 18.
  EXPECT_EQ(panel_->rectForTitle(longText, NSMakeRect(0, 0, 640, 420)).height(), 36);
  // The text gets 200 - 60 = 140 points here, room for 17 characters, so 100 take six lines.
  EXPECT_EQ(panel_->rectForTitle(longText, NSMakeRect(0, 0, 200, 420)).height(), 6 * 18);
}

TEST_F(FolderPanelTest, TipHeightAndPanelSpacerFollowTheMessageLines) {
  // 70 characters fit a line at the capped width of 550.
  struct Case {
    std::size_t characters;
    double tipHeight;
    const char* spacer;
  } cases[] = {{1, 38, " "}, {70, 38, " "}, {71, 69, "\n\n"}, {141, 81, "\n\n\n"}, {400, 81, "\n\n\n"}};
  panel_->showTipView();  // no message yet: shown, nothing sized
  EXPECT_FALSE(panel_->tipView()->isHidden());
  EXPECT_EQ(panel_->NSOpenPanel::message(), "");
  // The height depends on the number of lines: 38 for one, 69 for two and 81 from three on. 400
  // characters would take six lines and still get 81.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.characters);
    panel_->setMessage(std::string(c.characters, 'm'));
    EXPECT_EQ(panel_->NSOpenPanel::message(), c.spacer);
    // The origin is at the bottom left, so a tip of 38 points starts at 420 - 38 = 382 to touch
    // the top edge.
    EXPECT_EQ(panel_->tipView()->frame(), NSMakeRect(0, 420 - c.tipHeight, 640, c.tipHeight));
  }
  EXPECT_EQ(panel_->tipMessage(), std::string(400, 'm'));
}

TEST_F(FolderPanelTest, TipFollowsMessageAndResizeOnlyWhileShown) {
  panel_->setMessage("Choose where recordings go");
  EXPECT_EQ(panel_->tipView()->frame().height(), 52);  // hidden: not sized
  EXPECT_EQ(panel_->NSOpenPanel::message(), "");

  panel_->showTipView();
  EXPECT_EQ(panel_->tipView()->frame(), NSMakeRect(0, 382, 640, 38));
  EXPECT_EQ(panel_->NSOpenPanel::message(), " ");

  // Narrower: 23 characters fit the 240 - 60 points, so 60 take three lines.
  panel_->setMessage(std::string(60, 'w'));
  // The frame change alone resizes the tip, through the window's resize notification; the message
  // is not set again.
  panel_->setFrame(NSMakeRect(0, 0, 240, 300));
  EXPECT_EQ(panel_->tipView()->frame(), NSMakeRect(0, 300 - 81, 240, 81));

  NSGraphicsContext context;
  NSGraphicsContext::push(&context);
  panel_->tipView()->display();
  NSGraphicsContext::pop();
  // The tip draws a single text operation, placed at (240 - 190) / 2 = 25 and (81 - 54) / 2 =
  // 13.5.
  ASSERT_EQ(context.operations().size(), 1u);
  const auto& text = context.operations()[0];
  EXPECT_EQ(text.text, std::string(60, 'w'));
  // Centred in the tip: r is 190 x 54, height min(54, 81 - 20).
  EXPECT_EQ(text.rect, NSMakeRect(25, 13.5, 190, 54));

  panel_->hideTipView();
  EXPECT_TRUE(panel_->tipView()->isHidden());
  // Hiding the tip also clears the blanks from the native slot, so no empty space is kept for it.
  EXPECT_EQ(panel_->NSOpenPanel::message(), "");
  panel_->setFrame(NSMakeRect(0, 0, 640, 420));
  panel_->setMessage("x");  // hidden: left as it was
  EXPECT_EQ(panel_->tipView()->frame().height(), 81);
}

TEST_F(FolderPanelTest, SheetCreatesTheTypedFolderAndSelectsIt) {
  // Loaded before the sheet opens, because the sheet takes its suggested name from this table.
  starling_controls::loadStringTable({{"LN_New_Folder_Name_5820", "untitled folder"}});
  auto sheet = openSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(panel_->attachedSheet(), sheet);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_EQ(sheet->frame(), NSMakeRect(0, 0, 200, 100));
  EXPECT_EQ(sheet->nameField()->stringValue(), "untitled folder");
  // The suggested name is free in the empty folder, so Create is enabled from the start.
  EXPECT_TRUE(sheet->createButton()->isEnabled());
  EXPECT_TRUE(sheet->warningField()->isHidden());

  // Checked trimmed, created as typed.
  type(*sheet, "  Exports ");
  sheet->keyDown(NSEvent::keyDown(kReturn));
  EXPECT_EQ(entries(root_), std::vector<std::string>{"  Exports "});
  EXPECT_EQ(panel_->directoryURL(), root_ / "  Exports ");
  EXPECT_EQ(panel_->attachedSheet(), nullptr);
  EXPECT_FALSE(sheet->isVisible());
  // The handler is dropped once the run has ended, so a later key press cannot report again.
  EXPECT_FALSE(sheet->hasHandler());
}

TEST_F(FolderPanelTest, NameCheckDrivesCreateAndWarning) {
  fs::create_directories(root_ / "Exports");
  // A plain file blocks a name just as a folder does.
  std::ofstream(root_ / "notes.txt") << "x";
  auto sheet = openSheet();
  struct Case {
    const char* name;
    // Create and the warning are tracked apart because of the empty name: it disables Create
    // without a warning, while a name made of blanks also shows one.
    bool createEnabled;
    bool warningShown;
  } cases[] = {
      {"Fresh", true, false},
      {"Exports", false, true},
      {"  Exports\n", false, true},
      {"notes.txt", false, true},
      {"", false, false},
      {"   ", false, true},
      {"a/b", false, true},
      {"..", false, true},
      {" . ", false, true},
      {"../escape", false, true},
      {"x:y", false, true},
      {"..hidden", true, false},
      // Unicode blanks trim like ASCII ones; inside a name they stay.
      {"\u3000", false, true},
      {"\u00A0Exports\u00A0", false, true},
      {"\u2003Fresh\u205F", true, false},
      {"Ex\u00A0ports", true, false},
  };
  // One sheet takes all the names in turn, so a row also proves that the state left by the row
  // before it is undone.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.name + "\"");
    type(*sheet, c.name);
    EXPECT_EQ(sheet->createButton()->isEnabled(), c.createEnabled);
    EXPECT_EQ(!sheet->warningField()->isHidden(), c.warningShown);
  }
  // A disabled Create ignores Return.
  type(*sheet, "Exports");
  sheet->keyDown(NSEvent::keyDown(kReturn));
  EXPECT_EQ(panel_->attachedSheet(), sheet);
}

TEST_F(FolderPanelTest, FolderIsMadeOnlyOneLevelInsideTheChosenFolder) {
  // This goes past the sheet and its check, so the panel has to refuse such names by itself.
  for (const char* name : {"a/b", "../escape", "..", ".", "x:y", "", "sub/../../up"}) {
    SCOPED_TRACE(name);
    panel_->createNewFolderAndSelect(std::string(name));
    EXPECT_EQ(panel_->directoryURL(), root_);
  }
  panel_->createNewFolderAndSelect(std::nullopt);
  EXPECT_TRUE(entries(root_).empty());
  // Names such as "../escape" must leave nothing beside the chosen folder either.
  EXPECT_EQ(entries(env_.tempDirectory()), std::vector<std::string>{"chosen"});

  fs::create_directories(root_ / "Taken");
  panel_->createNewFolderAndSelect(std::string("Taken"));  // fails quietly
  // The folder exists, but because it was not created by this call it is not selected.
  EXPECT_EQ(panel_->directoryURL(), root_);
  panel_->createNewFolderAndSelect(std::string("New"));
  EXPECT_EQ(panel_->directoryURL(), root_ / "New");
  EXPECT_TRUE(fs::is_directory(root_ / "New"));
}

TEST_F(FolderPanelTest, EscapeAndCancelReportZeroOnce) {
  // Made without a panel, so there is no delegate to approve a name.
  auto sheet = VLNewFolderPanel::make();
  auto window = NSWindow::make(NSMakeRect(0, 0, 400, 300), NSWindowStyleMaskTitled);
  std::vector<std::pair<std::int64_t, std::string>> results;
  sheet->beginSheet(window, [&](std::int64_t result, const std::string& name) { results.emplace_back(result, name); });
  EXPECT_FALSE(sheet->createButton()->isEnabled());  // no delegate says yes
  type(*sheet, "Drafts");
  sheet->keyDown(NSEvent::keyDown(kEscape));
  // The first Escape ended the run, so this one and the Cancel click find nothing to report to.
  sheet->keyDown(NSEvent::keyDown(kEscape));
  sheet->cancelButton()->performClick();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], (std::pair<std::int64_t, std::string>{0, "Drafts"}));
  EXPECT_EQ(window->attachedSheet(), nullptr);

  // A new run reports again; the Create button reports 1.
  sheet->beginSheet(window, [&](std::int64_t result, const std::string& name) { results.emplace_back(result, name); });
  // Enabled by hand, since a disabled button would not act on the click.
  sheet->createButton()->setEnabled(true);
  sheet->createButton()->performClick();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].first, 1);

  // Cleaning up mid-run ends the sheet without a report.
  sheet->beginSheet(window, [&](std::int64_t result, const std::string& name) { results.emplace_back(result, name); });
  // Held separately because cleanUp() drops the sheet's controls, and the button must be inspected
  // afterwards.
  auto create = sheet->createButton();
  sheet->cleanUp();
  EXPECT_EQ(window->attachedSheet(), nullptr);
  EXPECT_FALSE(create->hasAction());
  EXPECT_EQ(create->keyEquivalent(), "");
  EXPECT_EQ(sheet->nameField(), nullptr);
  sheet->keyDown(NSEvent::keyDown(kEscape));
  EXPECT_EQ(results.size(), 2u);
}

TEST_F(FolderPanelTest, SheetLayoutUsesTheVisualFormats) {
  auto sheet = VLNewFolderPanel::make();
  std::vector<std::string> formats;
  unsigned buttonRowOptions = 0;
  for (const auto& c : sheet->contentView()->constraints()) {
    formats.push_back(c.visualFormat);
    // Only the horizontal button row contains this text; in the vertical format a number follows
    // the cancel button.
    if (c.visualFormat.find("cancelButton]-[") != std::string::npos) buttonRowOptions = c.formatOptions;
  }
  EXPECT_EQ(formats, (std::vector<std::string>{
                         "H:|-20-[detailField]-(>=20)-|",
                         "H:|-20-[nameField(>=250)]-20-|",
                         "H:|-20-[warningField]-20-|",
                         "H:|->=20-[cancelButton]-[createButton(==cancelButton)]-20-|",
                         "V:|-20-[detailField]-8-[nameField]-6-[warningField]-10-[cancelButton]-20-|",
                     }));
  EXPECT_EQ(buttonRowOptions, NSLayoutFormatAlignAllCenterY);
  // The key equivalent lets the Return key press Create.
  EXPECT_EQ(sheet->createButton()->keyEquivalent(), "\r");
  EXPECT_EQ(sheet->createButton()->bezelStyle(), NSBezelStyle::Rounded);
  EXPECT_FALSE(sheet->detailField()->isEnabled());
  EXPECT_FALSE(sheet->warningField()->isSelectable());
  EXPECT_EQ(sheet->warningField()->alignment(), 1);
  EXPECT_EQ(sheet->detailField()->font(), NSFont::systemFontOfSize(13));
}

TEST_F(FolderPanelTest, CleanUpStopsObservingAndDropsTheSheet) {
  auto sheet = openSheet();
  // The count is exactly one with the sheet open, so the sheet itself does not observe resizing.
  EXPECT_EQ(NSNotificationCenter::defaultCenter().observerCount("NSWindowDidResizeNotification"), 1u);
  panel_->cleanUp();
  EXPECT_EQ(NSNotificationCenter::defaultCenter().observerCount("NSWindowDidResizeNotification"), 0u);
  EXPECT_EQ(panel_->attachedSheet(), nullptr);
  EXPECT_EQ(panel_->tipView(), nullptr);
  // The test still holds the sheet, so its link to the panel has to be cut or it could call a
  // panel that is no longer there.
  EXPECT_FALSE(sheet->folderDelegate());
  panel_->setFrame(NSMakeRect(0, 0, 300, 300));  // nothing left to resize

  // Releasing a panel cleans it up too.
  auto other = VLOpenPanel::make();
  EXPECT_EQ(NSNotificationCenter::defaultCenter().observerCount("NSWindowDidResizeNotification"), 1u);
  // This drops the last reference. Without the cleanup on release, the notification center would
  // keep an observer for a panel that is gone.
  other.reset();
  EXPECT_EQ(NSNotificationCenter::defaultCenter().observerCount("NSWindowDidResizeNotification"), 0u);
}
