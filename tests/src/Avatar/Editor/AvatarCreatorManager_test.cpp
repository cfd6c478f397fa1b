/*
 * Checks the life of the creator window: which page it opens on, how pages replace each other,
 * when a request is refused, and how closing is reported. The tests call showHumanAvatarWindow or
 * open, then compare contentType with the views really present in the window. Feature answers and
 * the realistic switch must be set before the window is shown, since the first page is chosen from
 * them. Tests needing a fresh start build their own manager beside the fixture's and share its
 * page window.
 */
#include "AvatarCreatorFixture.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"

namespace {

template <class Copy>
class AvatarCreatorManagerTest : public AvatarCreatorTest<Copy> {
 protected:
  // The page views in the window, in order.
  std::vector<std::shared_ptr<NSView>> pages() {
    // Gives an empty list before any window exists, so a test can compare pages without checking
    // for the window first.
    const auto& window = this->mgr->humanWindowIfAny();
    return window ? window->contentView()->subviews() : std::vector<std::shared_ptr<NSView>>{};
  }
  // As a page's content would.
  void giveHeight(const std::shared_ptr<NSView>& page) {
    // The page must already be in the window, as the layout is run on its superview. Without a
    // height of its own a page's frame can't be checked.
    vl_makeConstraints(page, [](VLConstraintMaker& make) { make.height().equalTo(300); });
    vl_layoutConstraints(page->superview());
  }
  void postCloseCreating() {
    // Each copy listens on its own protocol, so the event has to be posted through the matching
    // poster.
    if constexpr (std::is_same_v<Copy, MainCreator>)
      VLRouterCenter::shared().posterForProtocol<VLSTRealisticAvatarProtocol>().post(
          [](VLSTRealisticAvatarProtocol& t) { t.closeAIAvatarCreatingWindowIfNeed(); });
    else
      VLRouterCenter::shared().posterForProtocol<VLRealisticAvatarProtocol>().post(
          [](VLRealisticAvatarProtocol& t) { t.closeAIAvatarCreatingWindowIfNeed(); });
  }
};
TYPED_TEST_SUITE(AvatarCreatorManagerTest, CreatorCopies, CreatorCopyNames);

TYPED_TEST(AvatarCreatorManagerTest, TheFirstContentFollowsTheAvatarAndTheFeatures) {
  struct Case {
    typename TypeParam::Id id;
    bool realisticOn, realisticSupported, photoGenerated;
    unsigned long expected;
  };
  constexpr auto cartoon = TypeParam::kCartoon, realistic = TypeParam::kRealistic;
  // Only a meeting has the photo-generated screens.
  const auto photo = TypeParam::kPhotoGenerated ? TypeParam::kPhotoGenerated : cartoon;
  // An existing avatar decides by its id alone: {1, 1} stays cartoon with every feature on, and
  // {0, 3} is realistic. For a new one, {-1, -1}, realistic needs both the switch and the support;
  // with just one of them the rows expect the photo page, or cartoon in the copy without it.
  const Case cases[] = {{{1, 1}, true, true, true, cartoon},     {{3, 0}, false, false, false, cartoon},
                        {{0, 3}, true, true, true, realistic},   {{-1, -1}, true, false, true, photo},
                        {{-1, -1}, false, true, true, photo},    {{-1, -1}, false, false, false, cartoon},
                        {{-1, -1}, true, true, false, realistic}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id.type) + "/" + std::to_string(c.id.index) + " " + std::to_string(c.realisticOn) +
                 std::to_string(c.realisticSupported) + std::to_string(c.photoGenerated));
    TypeParam::Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(c.realisticOn);
    if (c.realisticSupported) TypeParam::supportRealistic();
    // Both stores' answers are written every round, true or false, so a case doesn't inherit
    // support that an earlier one turned on.
    egret_controls::setAnswer("IsPhotoGenerationAvatarEnabled", c.photoGenerated);
    egret_controls::setAnswer("CanSupportPhotorealisticAvatar", c.realisticSupported);
    ps_controls::setAnswer("IsSupportPhotorealisticAvatar", c.realisticSupported);
    auto mgr = std::make_shared<typename TypeParam::Mgr>();
    mgr->showHumanAvatarWindow(this->parent, c.id, 1);
    EXPECT_EQ(mgr->contentType(), c.expected);
    EXPECT_EQ(mgr->isCreatingRealisticAvatar(), c.expected == realistic);
    EXPECT_EQ(mgr->isCreatingCartoonAvatar(), c.expected != realistic);
    EXPECT_EQ(mgr->humanWindowIfAny()->contentView()->subviews().size(), 1u);
    // The rounds share one page window, so each gives it back before the next manager shows its
    // own window over it.
    mgr->closeHumanAvatarWindow();
  }
}

TYPED_TEST(AvatarCreatorManagerTest, EachPageSitsInTheWindowAsItsTypeSays) {
  auto& m = *this->mgr;
  TypeParam::Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(true);
  TypeParam::supportRealistic();
  this->open({-1, -1});
  ASSERT_EQ(m.contentType(), TypeParam::kRealistic);
  const auto& window = m.humanWindowIfAny();
  EXPECT_EQ(window->frame().size, (NSSize{700, 700}));
  EXPECT_EQ(this->parent->alertWindow(), window);
  EXPECT_EQ(m.superWindow(), this->parent);
  // Held by value on purpose: the flow's view is looked at again after the editor has taken its
  // place.
  auto flow = m.creationFlowControllerIfAny();
  ASSERT_EQ(this->pages(), (std::vector<std::shared_ptr<NSView>>{flow->view()}));
  // Its height is its content's.
  this->giveHeight(flow->view());
  // The window is 700 wide, so margins of 8 leave 684; a height of 300 is centred at (700 - 300) /
  // 2 = 200.
  EXPECT_EQ(flow->view()->frame(), (NSRect{{8, 200}, {684, 300}}));
  EXPECT_EQ(m.viewControllerIfAny(), nullptr);

  // The flow's cartoon choice: the editor replaces it, the avatar stays new.
  flow->selectCartoonForTesting();
  auto editor = m.viewControllerIfAny();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(m.contentType(), TypeParam::kCartoon);
  EXPECT_EQ(this->pages(), (std::vector<std::shared_ptr<NSView>>{editor->view()}));
  EXPECT_EQ(flow->view()->superview(), nullptr);
  // Centred both ways with a fixed size: (700 - 528) / 2 = 86 and (700 - 606) / 2 = 47.
  EXPECT_EQ(editor->view()->frame(), (NSRect{{86, 47}, {528, 606}}));
  EXPECT_EQ(m.avatarID().type, -1);
  EXPECT_TRUE(this->preview()->running);
  // The type shown already, and a type of no page.
  m.switchWithContentType(TypeParam::kCartoon);
  EXPECT_EQ(this->pages().size(), 1u);
  // An unknown type empties the window and stops the preview, yet the editor is kept, which is why
  // its preview record can still be read below.
  m.switchWithContentType(9);
  EXPECT_TRUE(this->pages().empty());
  EXPECT_FALSE(this->preview()->running);
}

TYPED_TEST(AvatarCreatorManagerTest, APageWindowMustBeVisibleAndASecondRequestIsIgnored) {
  auto& m = *this->mgr;
  auto hidden = VLPlainWindow::initWithContentRect({{0, 0}, {900, 900}}, true, false, false, false);
  // No window and a hidden window are refused alike, but the scene is taken over even then.
  for (auto window : {std::shared_ptr<VLPlainWindow>(), hidden}) {
    m.showHumanAvatarWindow(window, {1, 1}, 2);
    EXPECT_FALSE(m.isHumanAvatarWindowShowing());
    EXPECT_EQ(m.humanWindowIfAny(), nullptr);
    EXPECT_EQ(m.scene(), 2);
  }
  EXPECT_TRUE(this->env.logContains("window=nil is not visible"));
  EXPECT_TRUE(this->env.logContains("window=a window is not visible"));

  this->open({1, 1});
  EXPECT_TRUE(m.isHumanAvatarWindowShowing());
  EXPECT_TRUE(m.humanWindowIfAny()->isVisible());
  // Differs from the first request in avatar, scene and page window, so any part of it leaking
  // through would show in the checks below.
  this->open({-1, -1}, 3);
  EXPECT_EQ(m.scene(), 1);
  EXPECT_EQ(m.avatarID().index, 1);
  EXPECT_EQ(m.contentType(), TypeParam::kCartoon);

  // A page the host embeds needs no page window: centred, key, on its own.
  auto hosted = std::make_shared<typename TypeParam::Mgr>();
  // Scene 3 is what allows the null page window; the same null with scene 2 was refused above.
  hosted->showHumanAvatarWindow(nullptr, {-1, -1}, 3);
  ASSERT_TRUE(hosted->isHumanAvatarWindowShowing());
  EXPECT_TRUE(hosted->humanWindowIfAny()->isCentered());
  EXPECT_TRUE(hosted->humanWindowIfAny()->isKeyWindow());
  EXPECT_EQ(hosted->superWindow(), nullptr);
  EXPECT_EQ(hosted->humanWindowIfAny()->scene(), 3);
}

TYPED_TEST(AvatarCreatorManagerTest, OnlyTheRealisticFlowClosesOnTheRouterEvent) {
  auto& m = *this->mgr;
  this->open({1, 1});
  this->postCloseCreating();
  EXPECT_TRUE(m.isHumanAvatarWindowShowing());
  // Frees the page window for the second manager, which opens on the realistic flow.
  m.closeHumanAvatarWindow();

  auto flowing = std::make_shared<typename TypeParam::Mgr>();
  TypeParam::Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(true);
  TypeParam::supportRealistic();
  flowing->showHumanAvatarWindow(this->parent, {-1, -1}, 1);
  ASSERT_TRUE(flowing->isCreatingRealisticAvatar());
  this->postCloseCreating();
  EXPECT_FALSE(flowing->isHumanAvatarWindowShowing());
  EXPECT_FALSE(flowing->humanWindowIfAny()->isVisible());
}

// Every way the window closes ends with one report; the owner may drop the
// manager while told.
TYPED_TEST(AvatarCreatorManagerTest, EveryWayOfClosingReportsOnce) {
  using Close = std::function<void(typename TypeParam::Mgr&)>;
  const std::vector<std::pair<const char*, Close>> ways = {
      {"cancel", [](auto& m) { m.viewControllerIfAny()->cancelButton()->performClick(); }},
      {"apply", [](auto& m) { m.viewControllerIfAny()->doneButton()->performClick(); }},
      {"owner", [](auto& m) { m.closeHumanAvatarWindow(); }},
      {"page window drops it",
       [](auto& m) {
         // Clears the window from the page's side, so the manager has to learn of it by itself. In
         // scene 3 superWindow is null, the cast gives null, and the case falls back to a direct
         // close.
         if (auto page = std::dynamic_pointer_cast<VLAlertWindowHost>(m.superWindow()))
           page->setAlertWindow(nullptr);
         else
           m.closeHumanAvatarWindow();
       }},
  };
  // Two scenes, four ways and two owners make 16 rounds, each with its own manager and owner, so a
  // count of 1 belongs to that round alone.
  for (long scene : {1L, 3L})
    for (const auto& [name, close] : ways)
      for (bool drops : {false, true}) {
        SCOPED_TRACE(std::string(name) + " scene " + std::to_string(scene) + (drops ? " dropped" : ""));
        auto owner = std::make_shared<Owner<TypeParam>>();
        auto mgr = std::make_shared<typename TypeParam::Mgr>();
        mgr->setDelegate(owner);
        owner->held = mgr;
        owner->dropsManager = drops;
        mgr->showHumanAvatarWindow(scene == 3 ? nullptr : this->parent, {1, 1}, scene);
        ASSERT_TRUE(mgr->isHumanAvatarWindowShowing());
        // A reference of the test's own, so the window's visibility can still be asked once the
        // manager is gone.
        auto window = mgr->humanWindowIfAny();
        std::weak_ptr<typename TypeParam::Mgr> weak = mgr;
        // Stays valid because owner->held keeps the manager alive until the report. After close it
        // may dangle, so nothing below touches it.
        auto& manager = *mgr;
        // Dropped, the owner holds the last reference.
        if (drops) mgr.reset();
        close(manager);
        EXPECT_EQ(owner->updates, 1);
        EXPECT_FALSE(window->isVisible());
        // Proves the manager was really destroyed when dropped, and that nothing else kept it
        // alive.
        EXPECT_EQ(weak.expired(), drops);
        if (!drops) {
          EXPECT_FALSE(mgr->isHumanAvatarWindowShowing());
        }
      }
  // Released while showing: the owner hears nothing.
  auto owner = std::make_shared<Owner<TypeParam>>();
  // held is left empty here, so the reset below releases the only reference and the destructor has
  // to hide the window.
  auto mgr = std::make_shared<typename TypeParam::Mgr>();
  mgr->setDelegate(owner);
  mgr->showHumanAvatarWindow(this->parent, {1, 1}, 1);
  auto window = mgr->humanWindowIfAny();
  mgr.reset();
  EXPECT_EQ(owner->updates, 0);
  EXPECT_FALSE(window->isVisible());
}

// The meeting's photo-generated screens end in the editor, while showing only.
using PhotoGeneratedTest = AvatarCreatorManagerTest<MeetingCreator>;
// Uses literal type numbers, as it runs for the meeting alone: 1 is the photo-generated page and 2
// the cartoon editor.
TEST_F(PhotoGeneratedTest, TheScreensHandTheEditorTheirAvatarWhileTheWindowShows) {
  MeetingCreator::offerPhotoGenerated();
  this->open({-1, -1});
  auto screens = std::dynamic_pointer_cast<VLPhotoGeneratedAvatarController>(
      std::static_pointer_cast<VLBaseView>(pages().at(0))->controller());
  ASSERT_NE(screens, nullptr);
  giveHeight(screens->view());
  // Takes the window's whole width and starts at a fixed 40, unlike the realistic flow, which is
  // centred at 200 for the same height.
  EXPECT_EQ(screens->view()->frame(), (NSRect{{0, 40}, {700, 300}}));
  screens->editAvatarForTesting({-1, -1});
  EXPECT_EQ(mgr->contentType(), 2u);
  EXPECT_TRUE(mgr->editPhotoCreteAvatar());
  EXPECT_EQ(screens->view()->superview(), nullptr);
  mgr->closeHumanAvatarWindow();
  // Puts the photo type back after closing, so a late call from the screens would be seen: it
  // would move the type to 2 and the avatar to {1, 2}.
  mgr->switchWithContentType(1);
  screens->editAvatarForTesting({1, 2});
  EXPECT_EQ(mgr->contentType(), 1u);
  EXPECT_EQ(mgr->avatarID().type, -1);
}

}  // namespace
