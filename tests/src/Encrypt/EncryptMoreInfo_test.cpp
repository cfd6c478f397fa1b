#include <gtest/gtest.h>

#include "AppKit/NSTextField.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoData.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoDataFactory.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoDelegate.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoViewCtrl.h"
#include "Encrypt/MoreInfo/VLMoreInfoDescCellView.h"
#include "Encrypt/MoreInfo/VLMoreInfoHeadView.h"
#include "Encrypt/MoreInfo/VLMoreInfoTitleCellView.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Window/VLEncryptBaseWindowCtrl.h"
#include "Starling/Controls.h"
#include "Starling/PVLButton.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLTableView.h"
#include "Starling/VLTextView.h"
#include "Starling/VLTrackingScrollView.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"
#include "src/Encrypt/EncryptFixture.h"

namespace {

using VlPTKbCryptoNS::VlBasicAccountInfo;
using VlPTKbCryptoNS::VlBasicUserDeviceInfo;

constexpr std::int64_t kDay = 86400 * 20000;  // 2024-10-04

std::shared_ptr<VLEncryptDevice> deviceWith(std::int32_t type, bool removed, std::int64_t removedAt,
                                            std::int64_t addedAt, std::int64_t accessAt, std::int32_t warning = 0) {
  VlBasicUserDeviceInfo info;
  info.name = "Laptop";
  info.type = type;
  info.removed = removed;
  info.removedTime = Bsk::Time::FromTimeT(removedAt);
  info.addedTime = Bsk::Time::FromTimeT(addedAt);
  info.dataAccessTime = Bsk::Time::FromTimeT(accessAt);
  info.warningType = warning;
  return std::make_shared<VLEncryptDevice>(info);
}

std::shared_ptr<VLEncryptIdentity> identityWith(std::int64_t type, bool removed, bool reviewed = true) {
  VlBasicAccountInfo info;
  info.name = "a@example.com";
  info.type = type;
  info.removed = removed;
  info.reviewed = reviewed;
  info.addedTime = Bsk::Time::FromTimeT(kDay);
  info.updatedTime = Bsk::Time::FromTimeT(kDay);
  auto identity = std::make_shared<VLEncryptIdentity>(info);
  identity->setDesc("email");
  return identity;
}

// Title, value and height of each row.
std::vector<std::string> describe(const std::optional<VLEncryptMoreInfoDataFactory::Rows>& rows) {
  std::vector<std::string> out;
  if (!rows) return {"nil"};
  for (auto& r : *rows)
    out.push_back(r->title() + "=" + r->desc() + (r->showAdditionDesc() ? "+" : "") + " " +
                  std::to_string(static_cast<int>(r->cellHeight())));
  return out;
}

double textHeight(const std::string& text) { return VLEncryptMoreInfoData::getContentTextHeight(text); }

TEST(EncryptMoreInfoRows, RowsAndHeightsFollowTheObject) {
  VLEncryptMoreInfoDataFactory factory;
  auto fingerprint = std::make_shared<VLEncryptFingerprint>();
  fingerprint->setIsAdmin(true);
  fingerprint->setName("AB:CD");
  auto h = [](const std::string& key) { return std::to_string(static_cast<int>(textHeight(key))); };
  struct Case {
    const char* name;
    std::string contact;
    std::shared_ptr<NSObject> info;
    std::vector<std::string> rows;
  };
  std::vector<Case> cases = {
      {"plain device", "", deviceWith(0, false, 0, 0, 0), {"LN_Info_506188= 80", "LN_DevicesName_78082=Laptop 68"}},
      {"contact line",
       "Ask your admin",
       deviceWith(0, false, 0, kDay, kDay),
       {"LN_Info_506188=Ask your admin+ " + std::to_string(static_cast<int>(textHeight("Ask your admin") + 80)),
        "LN_DevicesName_78082=Laptop 68", "LN_Added_506188=2024-10-04 44", "LN_Data_Access_506188=2024-10-04 44"}},
      {"removed, no time",
       "",
       deviceWith(5, true, 0, 0, 0),
       {"LN_Info_506188= 80", "LN_Backup_Key_506188=Laptop 68", "LN_Removed_506188= 44"}},
      {"removed key identity",
       "Ask",
       identityWith(5, true),
       {"LN_Info_506188= 80", "Email=a@example.com 68", "LN_Last_Updated_506188=2024-10-04 44"}},
      {"removed account",
       "",
       identityWith(1, true),
       {"LN_Info_506188= 80", "Email=a@example.com 68", "LN_Removed_506188= 44", "LN_Added_506188=2024-10-04 44"}},
      {"admin fingerprint",
       "",
       fingerprint,
       {"LN_Info_506188=LN_Fingerprint_Admin_Desc_577194 " +
            std::to_string(static_cast<int>(textHeight("LN_Fingerprint_Admin_Desc_577194") + 96)),
        "=AB:CD 68"}},
      {"nil", "", nullptr, {"nil"}},
      {"another kind", "", std::make_shared<NSObject>(), {"nil"}},
  };
  (void)h;
  for (const auto& c : cases) {
    factory.setAdminContactInfo(c.contact);
    EXPECT_EQ(describe(factory.dataListWithInfo(c.info)), c.rows) << c.name;
  }
  VLEncryptMoreInfoData odd;
  odd.setCellType(7);
  EXPECT_EQ(odd.cellHeight(), 44);
}

// The panel's owner as the base window is to it.
class Owner : public VLEncryptMoreInfoDelegate {
 public:
  void showAddKeyWindow() override { ++addKey; }
  std::string getAdminContactInfo(const std::shared_ptr<NSObject>&) override { return contact; }
  int addKey = 0;
  std::string contact;
};

class EncryptMoreInfoPanelTest : public EncryptTest {
 public:
  void SetUp() override {
    EncryptTest::SetUp();
    window = VLPlainWindow::initWithContentRect({{0, 0}, {600, 500}}, true, false, false, true);
    panel = VLEncryptMoreInfoViewCtrl::make();
    owner = std::make_shared<Owner>();
    panel->setDelegate(owner);
    window->setAlertView(panel->view());
  }
  std::shared_ptr<VLPlainWindow> window;
  std::shared_ptr<VLEncryptMoreInfoViewCtrl> panel;
  std::shared_ptr<Owner> owner;
};

TEST_F(EncryptMoreInfoPanelTest, TheHeadTypeDecidesTheHeaderAndWhereTheListStarts) {
  struct Case {
    std::int32_t head;
    bool addKeyEnable;
    bool shown;
    std::string title, text;
    bool button;
  };
  std::vector<Case> cases = {
      {0, true, false, "", "", false},
      {1, false, true, "LN_Add_BackupKey_809581", "LN_Add_BackupKey_Desc_809581 ", false},
      {1, true, true, "LN_Add_BackupKey_809581", "LN_Add_BackupKey_Desc_809581 ", true},
      {2, true, true, "LN_Update_Client_809581", "LN_Update_Client_Desc_506188 ", false},
      {3, true, true, "LN_Update_Client_809581", "LN_Admin_Device_Desc_1019138 ", false},
      {9, true, true, "LN_Update_Client_809581", " ", false},
  };
  auto head = panel->headView();
  auto done = panel->confirmButton();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    panel->setIsAddKeyEnable(c.addKeyEnable);
    panel->updateUIWithInfo(deviceWith(0, false, 0, 0, 0, c.head));
    EXPECT_EQ(!head->isHidden(), c.shown);
    EXPECT_NE(panel->scrollSelfConstraint().isActive(), panel->scrollHeadConstraint().isActive());
    EXPECT_EQ(panel->scrollHeadConstraint().isActive(), c.shown);
    EXPECT_EQ(panel->scrollView()->frame().minY(), c.shown ? head->frame().maxY() : 0);
    EXPECT_EQ(panel->scrollView()->frame().maxY(), done->frame().minY() - 12);
    EXPECT_EQ(window->alertViewWindow()->firstResponder(), done);
    if (!c.shown) continue;
    EXPECT_EQ(head->titleLabel()->stringValue(), c.title);
    EXPECT_EQ(head->descTxtView()->textStorage().string(), c.text);
    EXPECT_EQ(!head->addKeyButton()->isHidden(), c.button);
    EXPECT_EQ(head->frame().maxY(), head->descTxtView()->frame().maxY() + 16);
  }
  EXPECT_EQ(done->frame().maxX(), 480);
  EXPECT_EQ(done->frame().maxY(), 372);
  EXPECT_EQ(done->title(), "Done");
}

TEST_F(EncryptMoreInfoPanelTest, TheButtonNarrowsTheHeadersText) {
  starling_controls::loadStringTable({{"LN_Add_BackupKey_Desc_809581", std::string(400, 'w')}});
  auto head = panel->headView();
  auto wrapWidth = [&](bool button) {
    panel->setIsAddKeyEnable(button);
    panel->updateUIWithInfo(deviceWith(0, false, 0, 0, 0, 1));
    return 520 - head->descTxtView()->frame().minX() - (button ? head->addKeyButton()->frame().size.width + 28 : 16);
  };
  for (bool button : {false, true}) {
    double width = wrapWidth(button);
    double textWidth = head->descTxtView()->frame().size.width;
    EXPECT_LE(textWidth, width) << button;
    EXPECT_GT(textWidth, width - NSFont::systemFontOfSize(14).advance() - 1) << button;
  }
  ASSERT_FALSE(head->addKeyButton()->isHidden());
  EXPECT_EQ(head->addKeyButton()->frame().maxX(), 504);
  head->addKeyButton()->performClick();
  EXPECT_EQ(owner->addKey, 1);
  starling_controls::loadStringTable({});
}

TEST_F(EncryptMoreInfoPanelTest, ALinkOnlyWithAnUpgradeAddress) {
  auto head = panel->headView();
  EXPECT_EQ(head->upgradeLink(), "");
  head->setUpgradeLink("https://example.com/upgrade");
  auto text = head->getDescAttributedString(2);
  EXPECT_EQ(text.string(), "LN_Update_Client_Desc_506188 LN_Learn_More_809581");
  std::vector<std::string> linked;
  for (auto& run : text.runs())
    if (!run.attributes.link.empty()) linked.push_back(run.text + " -> " + run.attributes.link);
  EXPECT_EQ(linked, (std::vector<std::string>{"LN_Learn_More_809581 -> https://example.com/upgrade"}));
}

TEST_F(EncryptMoreInfoPanelTest, CellsShowTheirRowsAndOutOfRangeRowsLog) {
  owner->contact = "Ask your admin";
  panel->updateUIWithInfo(deviceWith(0, false, 0, kDay, kDay));
  auto table = panel->tableView();
  ASSERT_EQ(table->numberOfRows(), 4);
  auto title = std::dynamic_pointer_cast<VLMoreInfoTitleCellView>(table->viewAtColumnRow(0, 0));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->identifier(), "VLMoreInfoTitleCellViewIdentifier");
  EXPECT_EQ(title->descLabel()->stringValue(), "Ask your admin");
  EXPECT_FALSE(title->descLabel()->isHidden());
  EXPECT_TRUE(title->contentLabel()->isHidden());
  auto tail = std::dynamic_pointer_cast<VLMoreInfoDescCellView>(table->viewAtColumnRow(0, 1));
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->identifier(), "VLMoreInfoDescCellViewViewIdentifier");
  EXPECT_EQ(tail->descLabel()->stringValue(), "Laptop");

  // Another object replaces every row; the title cell is reused.
  auto fingerprint = std::make_shared<VLEncryptFingerprint>();
  panel->updateUIWithInfo(fingerprint);
  ASSERT_EQ(table->numberOfRows(), 2);
  auto again = std::dynamic_pointer_cast<VLMoreInfoTitleCellView>(table->viewAtColumnRow(0, 0));
  EXPECT_EQ(again, title);
  EXPECT_EQ(again->contentLabel()->stringValue(), "LN_Fingerprint_Desc_506188");
  EXPECT_TRUE(again->descLabel()->isHidden());
  EXPECT_EQ(again->descLabel()->stringValue(), "Ask your admin");  // the hidden label keeps its text

  panel->updateUIWithInfo(deviceWith(0, false, 0, kDay, kDay));
  EXPECT_EQ(panel->tableViewViewForTableColumn(*table, nullptr, 5), nullptr);
  EXPECT_TRUE(env.logContains("-[VLEncryptMoreInfoViewCtrl tableView:viewForTableColumn:row:] Error! row:5"));
  EXPECT_EQ(panel->tableViewHeightOfRow(*table, 5), 0);
  panel->updateUIWithInfo(nullptr);
  EXPECT_EQ(table->numberOfRows(), 0);
  EXPECT_TRUE(panel->headView()->isHidden());
}

TEST_F(EncryptMoreInfoPanelTest, DoneEmptiesTheSlot) {
  panel->updateUIWithInfo(deviceWith(0, false, 0, 0, 0));
  panel->confirmButton()->performClick();
  EXPECT_EQ(window->alertView(), nullptr);
}

// Through the base window: the panel opens over its slot, and its add-key
// button opens the key panel for a new key in the same slot.
TEST_F(EncryptMoreInfoPanelTest, TheBaseWindowHostsThePanelAndItsAddKey) {
  auto ctrl = VLEncryptBaseWindowCtrl::make<VLEncryptBaseWindowCtrl>();
  window->setAlertWindow(ctrl->window());
  ctrl->bottomView()->showAllButtons();
  auto info = deviceWith(0, false, 0, 0, 0, 1);
  ctrl->showMoreInfoView(info);
  auto more = ctrl->moreInfoViewCtrl();
  EXPECT_EQ(ctrl->window()->alertView(), more->view());
  EXPECT_TRUE(more->isAddKeyEnable());
  more->headView()->addKeyButton()->performClick();
  ASSERT_NE(ctrl->existingInputKeyViewCtrl(), nullptr);
  EXPECT_EQ(ctrl->window()->alertView(), ctrl->existingInputKeyViewCtrl()->view());
  EXPECT_FALSE(ctrl->existingInputKeyViewCtrl()->isInputKeyMode());

  ctrl->bottomView()->enableButtons(false, {VLEncryptButtonTypeAdd});
  ctrl->showMoreInfoView(info);
  EXPECT_EQ(ctrl->moreInfoViewCtrl(), more);  // made once
  EXPECT_FALSE(more->isAddKeyEnable());
  EXPECT_TRUE(more->headView()->addKeyButton()->isHidden());
  ctrl->close();
}

}  // namespace
