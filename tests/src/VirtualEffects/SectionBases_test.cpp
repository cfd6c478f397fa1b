/*
 * Checks the defaults of the base classes that sections, item models and search records build on.
 * The section checks are one template run over two section classes, which must therefore agree on
 * each value; the other two tests exercise a single class each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsSearchableBase.h"
#include "support/VeltModuleTest.h"

namespace {

using SectionBasesTest = VeltModuleTest;

// Only the width and the side insets vary, as they alone enter the widths checked below.
std::shared_ptr<VLContentCollectionView> collectionView(double width, double left, double right) {
  auto view = std::make_shared<VLContentCollectionView>(NSRect{{0, 0}, {width, 300}});
  auto layout = std::make_shared<NSCollectionViewFlowLayout>();
  layout->setSectionInset({0, left, 0, right});
  view->setCollectionViewLayout(layout);
  return view;
}

// Section must be constructible from a collection view and offer the same methods in both classes.
template <class Section>
void checkSection() {
  auto view = collectionView(500, 20, 10);
  Section section(view);
  EXPECT_FALSE(section.enable());
  EXPECT_FALSE(section.needCheckPinhole());
  EXPECT_EQ(section.scene(), 0);
  // 500 less the insets 20 and 10.
  EXPECT_EQ(section.contentWidth(), 470);
  // 470 wide: four columns of 117.5 at most 120; two-argument sizes are square.
  EXPECT_EQ(section.dynamicItemSize(80, 120), (NSSize{117.5, 117.5}));
  // The third argument divides width by height: 117.5 / 2 = 58.75.
  EXPECT_EQ(section.dynamicItemSize(80, 120, 2.0), (NSSize{117.5, 58.75}));
  section.reloadData();
  EXPECT_EQ(view->reloadCountForTesting(), 0);

  // Insets wider than the view give a negative width, 20 - 20 - 10 = -10; it is not clamped to
  // zero.
  auto collapsed = collectionView(20, 20, 10);
  EXPECT_EQ(Section(collapsed).contentWidth(), -10);
  // Drops the last owner. A section that kept the view alive would still answer 470.
  view.reset();
  EXPECT_EQ(section.contentWidth(), 0);
}

TEST_F(SectionBasesTest, SectionBaseOfEitherProcessAsksItsOwnManager) {
  checkSection<VLVECollectionViewModel>();
  checkSection<VLSTVirtualEffectsCollectionViewModel>();
}

TEST_F(SectionBasesTest, ItemModelHandsItsImageOverAtOnce) {
  VLSTVirtualEffectsCollectionItemModel item;
  // A null completion must be accepted without a call.
  item.fetchIconCompletion(nullptr);
  std::vector<std::shared_ptr<NSImage>> handed;
  item.fetchIconCompletion([&](std::shared_ptr<NSImage> image) { handed.push_back(image); });
  // Nothing is run in between, so a count of one proves the completion was called before the
  // method returned, here with a null image.
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], nullptr);
  EXPECT_FALSE(item.isEffective() || item.dataReady() || item.showDownload());
  EXPECT_EQ(item.index(), 0);
}

TEST_F(SectionBasesTest, SearchRecordDropsItsBlocksOnCleanUp) {
  VLVESearchable record;
  EXPECT_FALSE(record.toBottom);
  EXPECT_FALSE(record.howToMatch);
  // Both blocks are filled first, so that finding them empty later is the work of cleanUp().
  record.howToMatch = [](const VLVirtualEffectsSearchableBase&, NSView&) { return true; };
  record.howToHighlight = [](NSView&, NSView&) {};
  record.cleanUp();
  EXPECT_FALSE(record.howToMatch);
  EXPECT_FALSE(record.howToHighlight);
}

}  // namespace
