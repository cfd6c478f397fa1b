/*
 * Checks when the signed-out avatar section is shown and what its single tile offers, running the
 * same typed tests over a meeting copy and a main-process copy. Each copy is described by a struct
 * that names its section and tile classes and sets the facts they read, so a test body never
 * mentions a concrete class. A separate plain test covers the avatar web-setting section, which
 * exists in the main flavour only here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "EffectsFixture.h"
#include "Egret/Controls.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsUnloginAvatarViewModel.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {

// The typed tests reach Section, Tile and facts through TypeParam, so both structs must keep the
// same names and parameter order.
struct Meeting {
  using Section = VLVECollectionUnloginAvatarViewModel;
  using Tile = VLVECollectionViewUnloginAvatarItem;
  static void setUp() { egret_controls::setMeetingPresent(true); }
  static void facts(bool signedIn, bool multiJoin, bool support) {
    egret_controls::setPTLogin(signedIn);
    egret_controls::setMultiJoinSubProcess(multiJoin);
    egret_controls::setAnswer("CanSupport3DAvatarEffect", support);
  }
};
// The same three facts come from other sources here: login and multi-join from the application
// facts, avatar support from the service under a differently named question.
struct Main {
  using Section = VLSTVirtualEffectsCollectionUnloginAvatarViewModel;
  using Tile = VLSTVirtualEffectsCollectionViewUnloginAvatarItem;
  static void setUp() {}
  static void facts(bool signedIn, bool multiJoin, bool support) {
    app_controls::ptAppFacts().loggedIn = signedIn;
    app_controls::ptAppFacts().multiJoinSubProcess = multiJoin;
    ps_controls::setAnswer("IsSupport3DAvatarEffect", support);
  }
};

template <class Copy>
class UnloginAvatarSectionTest : public EffectsCopyTest<Copy> {
 protected:
  // GoogleTest builds a new fixture object for each test, so no test sees a view another one has
  // used.
  std::shared_ptr<VLContentCollectionView> view = std::make_shared<VLContentCollectionView>(NSRect{{0, 0}, {400, 400}});
};
using Copies = ::testing::Types<Meeting, Main>;
TYPED_TEST_SUITE(UnloginAvatarSectionTest, Copies, CopyNames<Main>);

TYPED_TEST(UnloginAvatarSectionTest, ShownOnlyToASignedOutMainMeetingThatCanRenderAvatars) {
  // Built once, before any facts are set, so the loop also proves that enable() follows facts that
  // change during the section's life.
  auto section = std::make_shared<typename TypeParam::Section>(this->view);
  struct Case {
    bool signedIn, multiJoin, support, shown;
  };
  // The first row is the one shown case; each later row flips exactly one fact from it, so every
  // condition is seen to hide the section by itself.
  for (const auto& c : std::vector<Case>{{false, false, true, true},
                                         {true, false, true, false},
                                         {false, true, true, false},
                                         {false, false, false, false}}) {
    TypeParam::facts(c.signedIn, c.multiJoin, c.support);
    // The three flags are printed on failure as digits: the second row reads 101.
    EXPECT_EQ(section->enable(), c.shown) << c.signedIn << c.multiJoin << c.support;
  }
}

TYPED_TEST(UnloginAvatarSectionTest, OneSignInTileInTheSceneThatIsNeverSelected) {
  auto section = std::make_shared<typename TypeParam::Section>(this->view);
  // Set before the tile is requested, since the tile is expected to carry the section's scene. 3
  // differs from the scene 1 used for the main process's settings.
  section->setScene(3);
  auto at = NSIndexPath::indexPathForItem(0, 0);
  EXPECT_EQ(section->numberOfItems(), 1);
  // The cast gives null for a tile of the other copy's class unless the two are related, and the
  // assertion then stops the test before the pointer is used.
  auto tile = std::dynamic_pointer_cast<typename TypeParam::Tile>(section->itemForRepresentedObjectAtIndexPath(at));
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->scene(), 3);
  EXPECT_EQ(tile->signInTitle(), "LN_Gated_Avatar_Signin_553850");
  EXPECT_FALSE(section->shouldChangeVLSelect(true, at));
  EXPECT_EQ(section->sizeForItemAtIndexPath(at).height, 128);
  EXPECT_EQ(section->referenceSizeForHeaderInSection(0).height, 50);
  EXPECT_EQ(section->referenceSizeForFooterInSection(0).height, 0);
  auto header = std::dynamic_pointer_cast<VLContentSupplementaryView>(
      section->viewForSupplementaryElementOfKind(NSCollectionElementKindSectionHeader, at));
  ASSERT_NE(header, nullptr);
  EXPECT_FALSE(header->isAccessibilityElement());
}

TEST(AvatarWebSettingSectionTest, NeverShownAndItsTileSendsToTheAvatarSettings) {
  // Built without a collection view, so every call below has to work with a null one.
  VLSTVirtualEffectsCollectionAvatarWebSettingViewModel section(nullptr);
  // Being disabled does not stop the section from building its tile, which is still checked below.
  EXPECT_FALSE(section.enable());
  auto at = NSIndexPath::indexPathForItem(0, 0);
  auto tile = std::dynamic_pointer_cast<VLSTVirtualEffectsCollectionNavigateToWebSettingItem>(
      section.itemForRepresentedObjectAtIndexPath(at));
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->itemType(), 2);
  EXPECT_EQ(tile->text(), "LN_AvatarsDisabled_326342");
  EXPECT_EQ(section.sizeForItemAtIndexPath(at).height, 150);
  EXPECT_FALSE(section.shouldChangeVLSelect(true, at));
}

}  // namespace
