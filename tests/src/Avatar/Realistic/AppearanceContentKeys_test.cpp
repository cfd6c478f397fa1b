// The appearance panel's keys, focus and announcement, and the main copy's events while shown.

#include "src/Avatar/Realistic/AppearanceContentFixture.h"

namespace {

template <class Copy>
class AppearanceContentKeysTest : public AppearanceContentTest<Copy> {};
TYPED_TEST_SUITE(AppearanceContentKeysTest, Copies, CopyNames<MainCopy>);

// Arrows and Space go to the panel window; other keys to the base.
TYPED_TEST(AppearanceContentKeysTest, ArrowsAndSpaceGoToTheWindow) {
  this->panel = this->make();
  this->showInWindow();
  auto above = std::make_shared<KeyRecorder>();
  this->panel->setNextResponder(above);
  for (std::uint16_t key : {123, 124, 125, 126, 49, 48, 36}) this->panel->keyDown(NSEvent::keyDown(key));
  EXPECT_EQ(this->window->keys, (std::vector<std::uint16_t>{123, 124, 125, 126, 49}));
  EXPECT_EQ(above->keys, (std::vector<std::uint16_t>{48, 36}));
}
// The first shown control takes the focus on a later turn, a row by its
// switch; without a window nothing happens.
TYPED_TEST(AppearanceContentKeysTest, InitialFocusGoesToTheFirstShownControl) {
  this->panel = this->make();
  auto& p = *this->panel;
  EXPECT_EQ(p.firstAccessibilityFocusControl(), p.touchUpItem()->toggleView());
  p.touchUpItem()->setHidden(true);
  p.touchUpSlider()->setHidden(false);
  EXPECT_EQ(p.firstAccessibilityFocusControl(), p.touchUpSlider());
  for (const auto& v : p.focusOrderedSubviews()) v->setHidden(true);
  EXPECT_EQ(p.firstAccessibilityFocusControl(), nullptr);
  for (const auto& v : p.focusOrderedSubviews()) v->setHidden(false);
  p.touchUpSlider()->setHidden(true);

  NSAccessibilityResetNotificationsForTesting();
  p.focusInitialAccessibilityElement();
  this->env.runUntilIdle();
  EXPECT_TRUE(NSAccessibilityPostedNotificationsForTesting().empty());

  this->showInWindow();
  p.focusInitialAccessibilityElement();
  EXPECT_NE(this->window->firstResponder(), p.touchUpItem()->toggleView());
  this->env.runUntilIdle();
  EXPECT_EQ(this->window->firstResponder(), p.touchUpItem()->toggleView());
  const auto& posted = NSAccessibilityPostedNotificationsForTesting();
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].notification, NSAccessibilityLayoutChangedNotification);
  EXPECT_EQ(posted[1].notification, NSAccessibilityFocusedUIElementChangedNotification);
  EXPECT_EQ(posted[1].element.lock(), p.view());
}
// The announcement: label, "On" or "Off", role, each empty when missing.
TYPED_TEST(AppearanceContentKeysTest, AnnouncesTheTouchUpSwitchAfterTheDelay) {
  this->panel = this->make();
  const auto& toggle = this->panel->touchUpItem()->toggleView();
  toggle->setAccessibilityRoleDescription("switch");
  toggle->setBoolValue(true);
  this->panel->announceTouchUpControlAfterDelay(2.0);
  toggle->setAccessibilityLabel("");
  toggle->setAccessibilityRoleDescription("");
  toggle->setBoolValue(false);
  this->panel->announceTouchUpControlAfterDelay(2.0);
  EXPECT_EQ(VLSpeecher::delayedRequestsForTesting(),
            (std::vector<VLSpeecher::DelayedRequest>{{"Touch up my appearance, On, switch", 2.0}, {", Off, ", 2.0}}));
}
// The main process listens for the realistic-avatar events while shown.
class AppearanceContentEvents : public EffectsTest {};
TEST_F(AppearanceContentEvents, MainRegistersWhileShown) {
  auto made = std::make_shared<VLSTRealisticAvatarAppearanceSettingsViewController>();
  made->view();
  auto& router = VLRouterCenter::shared();
  EXPECT_FALSE(router.isTargetRegistered<VLSTRealisticAvatarProtocol>(made.get()));
  made->viewWillAppear();
  EXPECT_TRUE(router.isTargetRegistered<VLSTRealisticAvatarProtocol>(made.get()));
  made->viewWillDisappear();
  EXPECT_FALSE(router.isTargetRegistered<VLSTRealisticAvatarProtocol>(made.get()));
}

}  // namespace
