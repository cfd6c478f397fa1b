/*
 * Tests the dialog that chooses which input channels of a microphone are in use, against the
 * simulated settings service. The service stores an exclusion mask: a set bit takes a channel out
 * of use, so 0 means that all are used. Every test loads a catalogue with one microphone through
 * useMicrophone(), calls open() so that the dialog reads the service again, then acts on the
 * dialog and checks ticks, titles, the stored mask or the callbacks.
 */
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "AudioTestFixture.h"
#include "Foundation/NSNotificationCenter.h"
#include "Setting/Audio/VLAudioChannelModel.h"
#include "Setting/Audio/VLSelectChannelTableView.h"
#include "Setting/Audio/VLSelectChannelsViewController.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "Starling/VLButton.h"
#include "Starling/VLSpeecher.h"
#include "ps/IPSAudioDeviceMgr.h"
#include "testing/Audio/ChannelsDialogTestApi.h"
#include "testing/Keys.h"

namespace {
using Calls = std::vector<std::string>;

class ChannelsTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    NSNotificationCenter::defaultCenter().addObserver(
        this, "SettingSelectChannelNotification", nullptr,
        [this](const NSNotification& note) { posted.push_back(note.userInfo.dump()); });
    // Together the recorders show how the dialog ended. A stored choice fills posted and raises
    // saved, while dismissed also gets an entry on Cancel and on a save that could not be stored.
    dialog->setDismissBlock([this](bool inMeeting) { dismissed.push_back(inMeeting); });
    dialog->setChannelSelectionDidSave([this] { ++saved; });
  }
  void TearDown() override {
    NSNotificationCenter::defaultCenter().removeObserver(this);
    AudioTest::TearDown();
  }
  // A working microphone with the channel count and stored mask.
  void useMicrophone(int channels, std::uint32_t mask) {
    device_catalogue::load({{"microphones", {{{"id", "array"}, {"name", "Array"}, {"channels", channels}}}}});
    ps_controls::useDeviceCatalogue();
    // The mask goes in after the catalogue, because it belongs to the "array" microphone loaded
    // just above. The manager pointer is used directly, so call this only while the interface is
    // available.
    auto* mgr = VLPSMgr::appMgrForScene(1)->ipsAudioDeviceMgr();
    mgr->SetInputChannels(mask, "array");
  }
  // Can be called again on the same dialog, which is how the tests reopen it. The service is read
  // first, so that the view appears with current rows.
  void open() {
    dialog->updateSetsAndDataSource();
    dialog->view();
    dialog->viewWillAppear();
  }
  velt_testing::ChannelsDialogTestApi api() const { return velt_testing::ChannelsDialogTestApi(dialog); }
  // One character per row with channel 1 on the left, so the text runs opposite to a binary
  // literal. Mask 0b0101 excludes channels 1 and 3 and reads "-x-x".
  std::string ticks() {
    std::string out;
    for (const auto& row : api().state().channels) out += row.ticked ? "x" : "-";
    return out;
  }
  // A click flips the row, so it unticks a channel that is in use. A failed ASSERT leaves only
  // this helper, and the calling test goes on.
  void tick(std::int64_t row) { ASSERT_TRUE(api().tick(row)); }
  std::optional<std::uint32_t> storedMask() {
    std::uint32_t mask = 0;
    auto* mgr = VLPSMgr::appMgrForScene(1)->ipsAudioDeviceMgr();
    if (!mgr) return std::nullopt;
    mgr->GetInputChannels(&mask, "array");
    return mask;
  }

  std::shared_ptr<VLSelectChannelsViewController> dialog = std::make_shared<VLSelectChannelsViewController>();
  Calls posted;
  std::vector<bool> dismissed;
  int saved = 0;
};
}  // namespace

TEST_F(ChannelsTest, TheStoredMaskTicksTheChannelsInUse) {
  useMicrophone(4, 0b0101);
  open();
  EXPECT_EQ(ticks(), "-x-x");
  EXPECT_EQ(dialog->channelSelectButton()->title(), "2/4");
  EXPECT_EQ(dialog->selectButton()->title(), "Select All");
  // Save starts disabled because nothing has been changed yet.
  EXPECT_FALSE(dialog->saveButton()->isEnabled());
  EXPECT_EQ(dialog->selectField()->stringValue(), "LN_Audio_Select_Audio_Input_Channels_For_Device_397112");
  EXPECT_EQ(dialog->view()->frame(), NSMakeRect(0, 0, 400, 480));
  // Rows count from 0 and titles from 1, so row 2 is channel 3.
  EXPECT_EQ(api().state().channels.at(2).title, "LN_Audio_Channel_3_397112");
}

TEST_F(ChannelsTest, UntickingEveryChannelShowsAndSpeaksTheBannerAndDisablesSave) {
  useMicrophone(4, 0b0101);
  open();
  tick(1);
  EXPECT_TRUE(dialog->saveButton()->isEnabled());
  EXPECT_TRUE(dialog->saveChannelBanner()->isHidden());
  // Reset between the two clicks, so that only speech caused by unticking the last channel is
  // checked.
  VLSpeecher::resetForTesting();
  tick(3);
  EXPECT_EQ(dialog->channelSelectButton()->title(), "0/4");
  EXPECT_FALSE(dialog->saveChannelBanner()->isHidden());
  EXPECT_FALSE(dialog->saveButton()->isEnabled());
  EXPECT_EQ(VLSpeecher::spokenStringsForTesting(), Calls{"LN_Audio_At_Least_One_Channel_Use_397112"});
}

TEST_F(ChannelsTest, SaveWritesTheExclusionMaskAndTellsTheHostOnce) {
  struct Case {
    int channels;
    std::uint32_t stored;
    std::vector<std::int64_t> clicks;
    std::uint32_t mask;
    std::string count;
  };
  // In the first row all four bits are set, and clicking rows 0 and 1 clears bits 0 and 1, which
  // leaves 0b1100 with two channels in use. In the third only channel 3 is in use, and clicking
  // row 0 adds channel 1, so 0b011 becomes 0b010.
  const Case cases[] = {
      {4, 0b1111, {0, 1}, 0b1100, "{\"count\":2}"},  // channels 1 and 2 of four
      {40, 0, {}, 0, "{\"count\":32}"},              // only 32 are listed, all in use
      {3, 0b011, {0}, 0b010, "{\"count\":2}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channels);
    // The fixture is shared by all rows, so its recorders would otherwise add up from one row to
    // the next.
    posted.clear();
    dismissed.clear();
    saved = 0;
    useMicrophone(c.channels, c.stored);
    open();
    EXPECT_EQ(dialog->tableView()->numberOfRows(), std::min(c.channels, 32));
    for (auto row : c.clicks) tick(row);
    // The 40-channel row clicks nothing, which leaves Save disabled. Forcing it on lets every row
    // take the same save path.
    dialog->saveButton()->setEnabled(true);
    ASSERT_TRUE(api().save());
    EXPECT_EQ(storedMask(), c.mask);
    EXPECT_EQ(posted, Calls{c.count});
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(dismissed, std::vector<bool>{false});
  }
}

TEST_F(ChannelsTest, SelectAllFlipsBetweenAllAndNone) {
  useMicrophone(3, 0);
  open();
  EXPECT_EQ(dialog->selectButton()->title(), "LN_Audio_Clear_Selection_397112");
  api().selectAll();
  EXPECT_EQ(ticks(), "---");
  EXPECT_EQ(dialog->selectButton()->title(), "Select All");
  EXPECT_FALSE(dialog->saveChannelBanner()->isHidden());
  EXPECT_FALSE(dialog->saveButton()->isEnabled());
  api().selectAll();
  EXPECT_EQ(ticks(), "xxx");
  EXPECT_EQ(dialog->channelSelectButton()->title(), "3/3");
  EXPECT_TRUE(dialog->saveChannelBanner()->isHidden());
  // The ticks match the stored mask again, yet Save is enabled. After a change it depends on at
  // least one tick, not on a difference from what the service holds.
  EXPECT_TRUE(dialog->saveButton()->isEnabled());
}

TEST_F(ChannelsTest, CancelKeepsNothingAndTheNextOpeningRereadsTheService) {
  useMicrophone(4, 0b0101);
  open();
  tick(0);
  // This flag is what the dismiss block receives. Without it the dialog reports false, as in the
  // save test.
  dialog->setPopupInMeeting(true);
  api().cancel();
  EXPECT_EQ(dismissed, std::vector<bool>{true});
  EXPECT_EQ(storedMask(), 0b0101u);
  EXPECT_TRUE(posted.empty());
  // The abandoned tick on channel 1 must be gone, although this is the same dialog object.
  open();
  EXPECT_EQ(ticks(), "-x-x");
}

TEST_F(ChannelsTest, AMicrophoneWithoutAChoiceOrServiceShowsAnEmptyListAndSavesNothing) {
  useMicrophone(4, 0);
  open();
  ASSERT_EQ(dialog->tableView()->numberOfRows(), 4);
  // Two channels offer no choice: the list is empty and the button reads 0/0, while
  // channelNumber() still reports 2. Opening with four channels first proves that the old rows are
  // cleared.
  useMicrophone(2, 0);
  open();
  EXPECT_EQ(dialog->tableView()->numberOfRows(), 0);
  EXPECT_EQ(dialog->channelNumber(), 2);
  EXPECT_EQ(dialog->channelSelectButton()->title(), "0/0");
  EXPECT_FALSE(dialog->saveButton()->isEnabled());

  // Fills the list again, so that the empty one below is due to the missing manager.
  useMicrophone(4, 0);
  open();
  ps_controls::setInterfaceAvailable("IPSAudioDeviceMgr", false);
  open();
  EXPECT_EQ(dialog->tableView()->numberOfRows(), 0);
  EXPECT_EQ(dialog->getMaxChannelsCount(), -1);
  // Forces the save path without a manager. The dialog still closes, but it posts nothing and
  // reports no save.
  dialog->saveButton()->setEnabled(true);
  ASSERT_TRUE(api().save());
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(dismissed, std::vector<bool>{false});
}

TEST_F(ChannelsTest, TabLeavesTheTableOnlyWhenTheWindowMovesFocus) {
  useMicrophone(4, 0);
  open();
  auto window = NSWindow::make(NSMakeRect(0, 0, 500, 500), 0);
  // The dialog needs a window here, since Tab works by asking the window to select the next or
  // previous key view.
  window->contentView()->addSubview(dialog->view());
  auto& table = *dialog->tableView();
  table.selectRowIndexes(1, false);
  api().key(velt_testing::kKeyTab);
  api().key(velt_testing::kKeyTab, velt_testing::kModifierShift);
  EXPECT_EQ(window->nextKeyViewSelections(), 1);
  EXPECT_EQ(window->previousKeyViewSelections(), 1);
  window->setKeyFocusMovesForTesting(false);
  api().key(velt_testing::kKeyTab);
  EXPECT_EQ(table.selectedRow(), 1);  // the table's own handling
  api().key(velt_testing::kKeyDown);
  EXPECT_EQ(table.selectedRow(), 2);
  // Moving through the rows by keyboard changes the selection only, so all four channels are still
  // ticked.
  EXPECT_EQ(dialog->getSelectChannelCount(), 4);
}
