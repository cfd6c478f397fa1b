#include <gtest/gtest.h>

#include "AppKit/NSButton.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "Encrypt/Outline/VLEncryptCellView.h"
#include "Encrypt/Outline/VLEncryptWindowProtocol.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"
#include "support/TaskEnvironment.h"

namespace {

// The window's controller as the cells reach it.
class RecordingController : public NSObject, public NSWindowDelegate, public VLEncryptWindowProtocol {
 public:
  void showMoreInfoView(const std::shared_ptr<NSObject>& rowObject) override { moreInfo.push_back(rowObject); }
  void focusOnButtonWhenTab() override { ++tabs; }
  void onEncryptCheckButtonClick(NSButton&) override { checkedWhenTold.push_back(device ? device->checked() : true); }
  std::vector<std::shared_ptr<NSObject>> moreInfo;
  std::vector<bool> checkedWhenTold;
  std::shared_ptr<VLEncryptDevice> device;
  int tabs = 0;
};

class EncryptCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = NSWindow::make({{0, 0}, {600, 500}}, NSWindowStyleMaskTitled);
    window->setDelegate(controller);
    cell = std::make_shared<VLEncryptCellView>();
    cell->initSubviews();
    window->contentView()->addSubview(cell);
  }
  void show(const std::shared_ptr<NSObject>& object, bool inReview = false) {
    cell->setObjectValue(object);
    cell->setIsInReviewGroup(inReview);
    cell->updateUI();
  }
  static std::shared_ptr<VLEncryptDevice> device(bool box, bool checked, bool disabled) {
    auto d = std::make_shared<VLEncryptDevice>();
    d->setDeviceId("d");
    d->setDeviceName("Laptop");
    d->setShowCheckBox(box);
    d->setChecked(checked);
    d->setDisableCheckBox(disabled);
    return d;
  }
  std::string image(const std::shared_ptr<NSButton>& b) const { return b->image() ? b->image()->name() : "nil"; }

  TaskEnvironment env;
  std::shared_ptr<RecordingController> controller = std::make_shared<RecordingController>();
  std::shared_ptr<NSWindow> window;
  std::shared_ptr<VLEncryptCellView> cell;
};

TEST_F(EncryptCellTest, EachRowObjectSetsWhatTheRowShows) {
  struct Shown {
    bool box, ticked, enabled;
    double iconX;
    bool descShown;
    double titleTop;
    std::string title, desc;
    bool struck, regularTitle;
  };
  struct Case {
    const char* name;
    std::function<std::shared_ptr<NSObject>()> object;
    bool inReview;
    Shown shown;
  };
  auto identity = [](std::string desc, std::int64_t type) {
    VlPTKbCryptoNS::VlBasicAccountInfo info;
    info.name = "ada@example.com";
    info.type = type;
    info.updatedTime = Bsk::Time::FromTimeT(type == 5 ? 1717243200 : 0);
    auto i = std::make_shared<VLEncryptIdentity>(info);
    i->setDesc(desc);
    return i;
  };
  const std::vector<Case> cases = {
      {"a ticked device",
       [] { return device(true, true, false); },
       false,
       {true, true, true, 28, false, 13, "Laptop", "", false, false}},
      {"a disabled box",
       [] { return device(true, false, true); },
       false,
       {true, false, false, 28, false, 13, "Laptop", "", false, false}},
      {"no box",
       [] { return device(false, true, false); },
       false,
       {false, false, true, 2, false, 13, "Laptop", "", false, false}},
      {"an unreviewed inactive device under review: struck through",
       [] {
         auto d = device(true, true, false);
         d->setUnreviewed(true);
         d->setActive(false);
         return d;
       },
       true,
       {true, true, true, 28, false, 13, "Laptop", "", true, false}},
      {"the same outside the review group",
       [] {
         auto d = device(true, true, false);
         d->setUnreviewed(true);
         d->setActive(false);
         return d;
       },
       false,
       {true, true, true, 28, false, 13, "Laptop", "", false, false}},
      {"an identity with a time",
       [identity] { return identity("Email", 5); },
       false,
       {false, false, true, 2, true, 5, "ada@example.com", "Email \u00B7 Updated 2024-06-01", false, false}},
      {"an identity without a time",
       [identity] { return identity("Email", 1); },
       false,
       {false, false, true, 2, true, 5, "ada@example.com", "Email", false, false}},
      {"an account id",
       [] { return std::make_shared<VLEncryptAccountId>(VlPTKbCryptoNS::VlBasicAccountInfo{}); },
       false,
       {false, false, true, 2, false, 13, "", "", false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    show(c.object(), c.inReview);
    const auto& s = c.shown;
    EXPECT_EQ(!cell->checkButton()->isHidden(), s.box);
    if (s.box) {
      EXPECT_EQ(cell->checkButton()->state() == 1, s.ticked);
      EXPECT_EQ(cell->checkButton()->isEnabled(), s.enabled);
    }
    EXPECT_EQ(cell->iconView()->frame().origin.x, s.iconX);
    EXPECT_EQ(!cell->descLabel()->isHidden(), s.descShown);
    EXPECT_EQ(cell->titleLabel()->frame().origin.y, s.titleTop);
    EXPECT_EQ(cell->titleLabel()->stringValue(), s.title);
    if (s.descShown) {
      EXPECT_EQ(cell->descLabel()->stringValue(), s.desc);
    }
    EXPECT_EQ(cell->titleStruckThrough(), s.struck);
    EXPECT_EQ(cell->titleLabel()->font().bold, !s.regularTitle);
  }
}

TEST_F(EncryptCellTest, AReusedCellDropsTheWarning) {
  auto warned = std::make_shared<VLEncryptDevice>(
      VlPTKbCryptoNS::VlBasicUserDeviceInfo{{}, {}, 0, 0, true, true, false, true, 3, {}, {}, {}});
  show(warned);
  EXPECT_EQ(image(cell->moreInfoButton()), "NewUI_warning_dark");
  EXPECT_EQ(cell->moreInfoButton()->accessibilityRole(), "LN_Warning_Button_809581");
  warned->setShowCheckBox(true);
  show(warned);
  EXPECT_FALSE(cell->checkButton()->isEnabled());  // an active escrow device's box is fixed
  show(device(true, true, false));
  EXPECT_EQ(image(cell->moreInfoButton()), "NewUI_Profile_Info");
  EXPECT_EQ(cell->moreInfoButton()->accessibilityRole(), "button");
}

TEST_F(EncryptCellTest, TheFocusBorderFollowsTheHighlight) {
  auto d = device(true, true, false);
  show(d);
  EXPECT_EQ(cell->borderLayer(), nullptr);
  d->setIsHover(true);
  cell->updateUI();
  auto border = cell->borderLayer();
  ASSERT_NE(border, nullptr);
  EXPECT_EQ(border->frame, (NSRect{{0, 0}, {520, 44}}));
  EXPECT_EQ(border->pathRect, (NSRect{{1, 2}, {518, 40}}));
  EXPECT_EQ(border->pathCornerRadius, 8);
  EXPECT_EQ(border->lineWidth, 2);
  EXPECT_EQ(cell->layer().sublayers.front(), border);
  cell->setFrame({{0, 0}, {480, 44}});
  cell->updateUI();
  EXPECT_EQ(border->frame.size.width, 480);
  EXPECT_EQ(border->pathRect.size.width, 518);  // the path is made once
  d->setIsHover(false);
  cell->updateUI();
  EXPECT_TRUE(cell->layer().sublayers.empty());
  EXPECT_EQ(cell->borderLayer(), border);  // kept for the next highlight
}

TEST_F(EncryptCellTest, ClicksAndTabReachTheWindowController) {
  auto d = device(true, true, false);
  controller->device = d;
  show(d);
  cell->checkButton()->performClick();
  EXPECT_FALSE(d->checked());
  EXPECT_EQ(controller->checkedWhenTold, (std::vector<bool>{false}));  // unticked before the controller hears
  cell->moreInfoButton()->performClick();
  EXPECT_EQ(controller->moreInfo, (std::vector<std::shared_ptr<NSObject>>{d}));

  window->makeFirstResponder(cell->moreInfoButton());
  cell->keyDown(NSEvent::keyDown(48));
  EXPECT_EQ(controller->tabs, 1);
  window->makeFirstResponder(cell->checkButton());
  cell->keyDown(NSEvent::keyDown(48));
  EXPECT_EQ(controller->tabs, 1);
  EXPECT_EQ(cell->canBecomeKeySubViews(),
            (std::vector<std::shared_ptr<NSView>>{cell->checkButton(), cell->moreInfoButton()}));

  // An identity row has no box to click.
  show(std::make_shared<VLEncryptIdentity>());
  cell->onCheckButtonClick();
  EXPECT_EQ(controller->checkedWhenTold.size(), 1u);
}

}  // namespace
