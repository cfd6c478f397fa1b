#include <gtest/gtest.h>

#include "AppKit/NSProgressIndicator.h"
#include "Encrypt/Panel/VLEncryptButtonsView.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "support/TaskEnvironment.h"

namespace {

class RecordingBarDelegate : public VLEncryptButtonsProtocol {
 public:
  void onButtonClicked(VLButton& sender) override { tags.push_back(sender.tag()); }
  std::vector<std::int64_t> tags;
};

class EncryptButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar = std::make_shared<VLEncryptButtonsView>(NSRect{{0, 0}, {600, 70}});
    bar->setDelegate(delegate);
  }
  std::vector<std::int64_t> shownTags() const {
    std::vector<std::int64_t> out;
    for (auto& b : bar->currentButtons()) out.push_back(b->tag());
    return out;
  }
  TaskEnvironment env;
  std::shared_ptr<RecordingBarDelegate> delegate = std::make_shared<RecordingBarDelegate>();
  std::shared_ptr<VLEncryptButtonsView> bar;
};

TEST_F(EncryptButtonsTest, ButtonsStandRightAlignedInTheOrderGiven) {
  bar->showButtonsWithTypes({0, 3});
  EXPECT_EQ(shownTags(), (std::vector<std::int64_t>{3, 0}));  // rightmost first
  auto save = bar->saveButton();
  auto cancel = bar->cancelButton();
  EXPECT_EQ(save->frame().origin.x + save->frame().size.width, 600 - 40);
  EXPECT_EQ(cancel->frame().origin.x + cancel->frame().size.width, save->frame().origin.x - 12);
  EXPECT_EQ(save->frame().origin.y + save->frame().size.height, 70 - 28);

  bar->showButtonsWithTypes({});  // an empty list leaves the bar as it is
  EXPECT_EQ(shownTags(), (std::vector<std::int64_t>{3, 0}));
  bar->showButtonsWithTypes({3, 9});
  EXPECT_EQ(shownTags(), (std::vector<std::int64_t>{3}));
  EXPECT_EQ(cancel->superview(), nullptr);

  bar->disableButtonsWithTypes({2});  // not shown: nothing changes
  EXPECT_FALSE(bar->isAddButtonEnabled());
  bar->showButtonsWithTypes({2, 3});
  EXPECT_TRUE(bar->isAddButtonEnabled());
  bar->addButton()->performClick();
  save->performClick();
  EXPECT_EQ(delegate->tags, (std::vector<std::int64_t>{2, 3}));
}

TEST_F(EncryptButtonsTest, TheFirstFocusButtonIsTheLeftmostEnabledOne) {
  struct Case {
    std::vector<VLEncryptButtonType> shown, disabled;
    std::int64_t focus;
  };
  for (const auto& c : std::vector<Case>{{{0, 1, 2, 3}, {1, 2}, 0}, {{2, 1}, {2, 1}, 2}, {{1, 3}, {1}, 3}}) {
    bar->showButtonsWithTypes(c.shown);
    bar->disableButtonsWithTypes(c.disabled);
    ASSERT_NE(bar->getFirstFocusButton(), nullptr);
    EXPECT_EQ(bar->getFirstFocusButton()->tag(), c.focus);
  }
  auto empty = std::make_shared<VLEncryptButtonsView>(NSRect{{0, 0}, {600, 70}});
  EXPECT_EQ(empty->getFirstFocusButton(), nullptr);
}

TEST_F(EncryptButtonsTest, SaveShowsASpinnerInPlaceOfItsTitle) {
  bar->showButtonsWithTypes({3});
  auto save = bar->saveButton();
  EXPECT_EQ(save->keyEquivalent(), "");
  EXPECT_EQ(VLLoadingButton::createComfirmButton()->keyEquivalent(), "\r");
  double width = save->frame().size.width;
  bar->showSaveLoadingIndicator(false);  // never shown: nothing
  EXPECT_EQ(save->loadingIndicator(), nullptr);
  bar->showSaveLoadingIndicator(true);
  bar->showSaveLoadingIndicator(true);  // a second show is ignored
  EXPECT_TRUE(save->isLoading());
  EXPECT_EQ(save->loadingIndicator()->controlSize(), NSControlSizeSmall);
  EXPECT_EQ(save->loadingIndicator()->appearanceName(), "NSAppearanceNameDarkAqua");
  EXPECT_TRUE(save->loadingIndicator()->isAnimating());
  EXPECT_EQ(save->title(), "");
  EXPECT_EQ(save->frame().size.width, width);
  save->performClick();
  EXPECT_TRUE(delegate->tags.empty());
  bar->showSaveLoadingIndicator(false);
  EXPECT_FALSE(save->isLoading());
  EXPECT_EQ(save->title(), "Save");
  save->performClick();
  EXPECT_EQ(delegate->tags, (std::vector<std::int64_t>{3}));
}

}  // namespace
