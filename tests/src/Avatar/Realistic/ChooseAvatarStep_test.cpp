/*
 * Runs the step where a user picks a realistic, stylized or cartoon avatar, in both copies,
 * through one typed suite. Each copy struct names its page, delegate and event types and wraps the
 * way its facts are set, so that the tests read the same for both. The fixture sets default facts,
 * show builds the page in a bare window, and the tests then change facts, clicks, keys or events
 * and read the page back. A changed fact is followed by an event, a click or a new appearance,
 * which is what makes the page ask again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "App/PTAppControls.h"
#include "AppKit/NSAccessibility.h"
#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Starling/Controls.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "src/Avatar/RealisticAvatarCopies.h"

namespace {

// The two copies' delegates are separate types with the same method names, so one template records
// for both.
template <class Delegate>
class RecordingChooseDelegate : public Delegate {
 public:
  void chooseAvatarViewControllerDidSelectRealistic() override { calls.push_back("realistic"); }
  void chooseAvatarViewControllerDidSelectStylized() override { calls.push_back("stylized"); }
  void chooseAvatarViewControllerDidSelectCartoon() override { calls.push_back("cartoon"); }
  std::vector<std::string> calls;
};

struct MeetingChooseCopy : MeetingRACopy {
  using Page = VLChooseAvatarViewController;
  using Delegate = VLChooseAvatarViewControllerDelegate;
  using Events = VLRealisticAvatarProtocol;
  static void offerCartoon(bool on) {
    egret_controls::setConfContextPresent(true);
    // Both questions get the same answer, so the offer is plainly on or off and the tests do not
    // depend on how the page combines the two.
    for (const char* q : {"Is3DAvatarEnabled", "IsCustom3DAvatarEnabled"}) egret_controls::setAnswer(q, on);
  }
  static void setCartoonCount(int n) {
    std::vector<BskCustom3DAvatarItem> avatars;
    // The ids run from 1 to n, which keeps the items distinct; the tests use only how many there
    // are.
    for (int i = 0; i < n; ++i) avatars.push_back({1, i + 1, ""});
    egret_controls::setCustomAvatars(avatars);
  }
};

struct MainChooseCopy : MainRACopy {
  using Page = VLSTRealisticAvatarChooseAvatarViewController;
  using Delegate = VLSTRealisticAvatarChooseAvatarViewControllerDelegate;
  using Events = VLSTRealisticAvatarProtocol;
  static void offerCartoon(bool on) {
    for (const char* q : {"Is3DAvatarEnabled", "IsCustom3DAvatarEnabled"}) ps_controls::setAnswer(q, on);
  }
  static void setCartoonCount(int n) {
    std::vector<ps::PSCustom3dAvatarItem> avatars;
    // The same numbering as in the other copy, in this copy's item layout, with the id inside a
    // nested pair.
    for (int i = 0; i < n; ++i) avatars.push_back({{1, i + 1}, 0, ""});
    ps_controls::setAvatars(avatars, {});
  }
};

using ChooseCopies = ::testing::Types<MainChooseCopy, MeetingChooseCopy>;

constexpr std::uint16_t kLeft = 123, kRight = 124, kDown = 125, kUp = 126, kSpace = 49;
constexpr double kPageWidth = 684;
constexpr double kPageHeight = 360;
// Layout checks compare centres, because the distance between two centres is the same whether y
// runs up or down.
double midX(NSRect r) { return r.origin.x + r.size.width / 2; }
double midY(NSRect r) { return r.origin.y + r.size.height / 2; }

// The page alone in a plain window, its facts set before it appears.
template <class Copy>
class ChooseAvatarStepTest : public RealisticAvatarCopyTest<Copy> {
 protected:
  using Page = typename Copy::Page;

  // The defaults leave nothing blocked: the model is there, cartoons are offered and both counts
  // are 0. A test then changes only the fact it is about.
  void SetUp() override {
    RealisticAvatarCopyTest<Copy>::SetUp();
    setModel(true);
    Copy::offerCartoon(true);
    Copy::setCartoonCount(0);
    setRealisticCount(0);
  }
  void TearDown() override {
    // A test that failed before show has no window to close.
    if (window) window->close();
    RealisticAvatarCopyTest<Copy>::TearDown();
  }
  // Changes only the answer the page will get. A page already on screen learns of it when it next
  // asks.
  void setModel(bool ready) { Copy::answer(RARequest::ModelDownloaded, ready); }
  void setRealisticCount(int n) { Copy::answer(RARequest::AvatarCount, n); }

  std::shared_ptr<Page> show() {
    // A second call replaces the page and its window, so loops send viewDisappear first; otherwise
    // the old page would be dropped while still counted as shown.
    page = std::make_shared<Page>();
    page->setDelegate(delegate);
    window = NSWindow::make({{0, 0}, {kPageWidth, kPageHeight}}, 0);
    auto view = page->view();
    view->setFrame({{0, 0}, {kPageWidth, kPageHeight}});
    // The view enters the window from inside viewAppear. reappear passes nullptr instead, as the
    // view is already in place.
    page->viewAppear([&] { window->setContentView(view); });
    window->makeKeyAndOrderFront();
    // Frames are not settled until the constraints are solved, and the layout tests read them
    // straight after show.
    layout();
    return page;
  }
  void layout() { vl_layoutConstraints(page->view()); }
  void reappear() {
    page->viewDisappear(nullptr);
    page->viewAppear(nullptr);
  }
  template <class Event>
  void post(Event event) {
    // The event is a generic lambda, because the protocol it is called with differs between the
    // copies.
    VLRouterCenter::shared().posterForProtocol<typename Copy::Events>().post(event);
  }
  // The names are joined, so comparing with a single one also proves that no other card is
  // selected. Two chosen cards would read "realisticstylized", and none gives an empty string.
  std::string selected() {
    std::string out;
    if (page->realisticButton()->isSelected()) out += "realistic";
    if (page->stylizedButton()->isSelected()) out += "stylized";
    if (page->cartoonButton()->isSelected()) out += "cartoon";
    return out;
  }
  // A hidden label reads as "hidden" whatever text it still holds, so stale text cannot match by
  // accident.
  std::string description() {
    const auto& label = page->descriptionLabel();
    return label->isHidden() ? "hidden" : label->stringValue();
  }
  // Keys go through the window to its first responder, so a key test also depends on which card
  // has the focus.
  void press(std::uint16_t key) { window->sendKeyDown(key); }

  // The fixture owns the delegate and the page holds it weakly, so releasing it here leaves the
  // page without one.
  std::shared_ptr<RecordingChooseDelegate<typename Copy::Delegate>> delegate =
      std::make_shared<RecordingChooseDelegate<typename Copy::Delegate>>();
  std::shared_ptr<Page> page;
  std::shared_ptr<NSWindow> window;
};
TYPED_TEST_SUITE(ChooseAvatarStepTest, ChooseCopies, CopyNames<MainChooseCopy>);

// Every combination of the model, the cartoon offer, a meeting and the two
// limits at their edges, as the step shows it after appearing.
TYPED_TEST(ChooseAvatarStepTest, StateTableAfterAppearing) {
  // Five two-way choices make 32 rows. The counts 9 and 24 are the last ones under their limits;
  // 10 and 25 are the limits themselves.
  for (bool model : {true, false})
    for (bool cartoon : {true, false})
      for (bool meeting : {false, true})
        for (int realistic : {9, 10})
          for (int cartoons : {24, 25}) {
            SCOPED_TRACE(testing::Message() << "model " << model << " cartoon " << cartoon << " meeting " << meeting
                                            << " realistic " << realistic << " cartoons " << cartoons);
            this->setModel(model);
            TypeParam::offerCartoon(cartoon);
            app_controls::setInMeeting(meeting);
            this->setRealisticCount(realistic);
            TypeParam::setCartoonCount(cartoons);
            auto page = this->show();

            // The two AI cards need the model. Without it the choice falls to the cartoon card if
            // that is offered; otherwise the realistic card stays chosen although it is disabled.
            const bool cartoonChosen = !model && cartoon;
            EXPECT_EQ(this->selected(), cartoonChosen ? "cartoon" : "realistic");
            EXPECT_EQ(page->cartoonButton()->isHidden(), !cartoon);
            EXPECT_EQ(page->cartoonLabel()->isHidden(), !cartoon);
            // Cards go by the model alone. A meeting or a reached limit leaves them clickable and
            // blocks Continue instead.
            for (const auto& card : {page->realisticButton(), page->stylizedButton()})
              EXPECT_EQ(card->isEnabled(), model);
            for (const auto& veil : {page->realisticLoadingOverlay(), page->stylizedLoadingOverlay()})
              EXPECT_EQ(veil->isHidden(), model);
            for (const auto& spinner : {page->realisticIndicator(), page->stylizedIndicator()})
              EXPECT_EQ(spinner->isAnimating(), !model);
            std::string text;
            bool enabled = false;
            if (cartoonChosen) {
              // With the cartoon card chosen, neither the meeting nor the realistic count matters:
              // 24 cartoons hide the line and enable Continue, 25 show the limit tip and disable
              // it.
              text = cartoons == 25 ? localizedString("LN_Cartoon_Avatar_Reach_Limit_Tip_1034845") : "hidden";
              enabled = cartoons < 25;
            } else {
              // The meeting comes before the limit: with 10 realistic avatars in a meeting, the
              // line speaks of the meeting. A missing model has no text of its own and only
              // disables Continue.
              text = localizedString(meeting           ? "LN_RA_Introduction_Page_In_Meeting_1180280"
                                     : realistic == 10 ? "LN_RA_Introduction_Page_Limit_Description_1107967"
                                                       : "LN_RA_Introduction_Page_Policy_1107967");
              enabled = model && !meeting && realistic < 10;
            }
            EXPECT_EQ(this->description(), text);
            EXPECT_EQ(page->continueButton()->isEnabled(), enabled);

            // The AI refresh asks for the model last, only when nothing else blocks.
            if (model) {
              // The result is dropped on purpose: taking the calls recorded so far leaves only
              // those made by the click below.
              this->serviceCalls();
              page->stylizedButton()->performClick();
              auto asked = this->serviceCalls(TypeParam::name(RARequest::ModelDownloaded));
              // Outside a meeting with 9 avatars, the click asks once. With 10, or in a meeting,
              // Continue is already blocked and the question is skipped.
              EXPECT_EQ(asked.size(), !meeting && realistic < 10 ? 1u : 0u);
            }
            this->page->viewDisappear(nullptr);
          }
}

// Three cards in a row from the left, or two about the centre line; all
// 203 wide with the realistic image's aspect (square when it has no width);
// badges 8 in from each AI card's bottom left, names 4 below, 18 high.
TYPED_TEST(ChooseAvatarStepTest, CardLayouts) {
  // The height is 203 times the image's height over its width: 100 by 50 gives 101.5. A width of 0
  // cannot be divided by, and the card becomes 203 square.
  struct Case {
    bool cartoon;
    std::optional<NSSize> image;
    double height;
  } cases[] = {{true, std::nullopt, 152},
               {false, std::nullopt, 152},
               {true, NSSize{0, 80}, 203},
               {false, NSSize{100, 50}, 101.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cartoon " << c.cartoon << " height " << c.height);
    // Set before show, so that the page meets this image size when it builds and lays out its
    // cards.
    starling_controls::setImageSize("realistic_avatar_preview", c.image);
    TypeParam::offerCartoon(c.cartoon);
    auto page = this->show();
    auto r = page->realisticButton()->frame(), s = page->stylizedButton()->frame();
    for (auto f : {r, s}) {
      EXPECT_EQ(f.size.width, 203);
      EXPECT_DOUBLE_EQ(f.size.height, c.height);
    }
    if (c.cartoon) {
      EXPECT_EQ(r.origin.x, 24);
      // The cards start at 24, at 24 + 203 + 10 = 237 and at 237 + 203 + 10 = 450.
      EXPECT_EQ(s.origin.x, 24 + 203 + 10);
      auto t = page->cartoonButton()->frame();
      EXPECT_EQ(t.origin.x, s.maxX() + 10);
      EXPECT_EQ(t.origin.y, r.origin.y);
      EXPECT_DOUBLE_EQ(t.size.height, c.height);
    } else {
      // The centre line is at 342, so the left card ends at 292 and the right one starts at 392,
      // which leaves 100 between them.
      EXPECT_EQ(r.maxX(), kPageWidth / 2 - 50);
      EXPECT_EQ(s.origin.x, kPageWidth / 2 + 50);
    }
    EXPECT_EQ(s.origin.y, r.origin.y);
    for (const auto& [card, badge, label] :
         {std::tuple{page->realisticButton(), page->realisticAIBadge(), page->realisticLabel()},
          std::tuple{page->stylizedButton(), page->stylizedAIBadge(), page->stylizedLabel()}}) {
      auto cf = card->frame(), bf = badge->frame(), lf = label->frame();
      EXPECT_EQ(bf.origin.x, cf.origin.x + 8);
      EXPECT_EQ(bf.size, badge->intrinsicContentSize());
      // The distance checked below is half the card, the gap of 4 and half of this 18. For a card
      // 152 high that is 76 + 4 + 9 = 89 between the centres.
      EXPECT_EQ(lf.size.height, 18);
      EXPECT_DOUBLE_EQ(midX(lf), midX(cf));
      // Badges lie over their card's lower edge and names below it, whichever way y runs.
      EXPECT_DOUBLE_EQ(std::abs(midY(lf) - midY(cf)), cf.size.height / 2 + 4 + 9);
      // The badge's near edge is 8 inside the card's lower edge, so its centre is half the card,
      // less 8, less half the badge, from the card's centre.
      EXPECT_DOUBLE_EQ(std::abs(midY(bf) - midY(cf)), cf.size.height / 2 - 8 - bf.size.height / 2);
      EXPECT_EQ(badge->superview(), page->view());
      EXPECT_FALSE(badge->isEnabled());
    }
    auto root = page->view();
    const auto& subviews = root->subviews();
    // The position in the subview list is the drawing order. A view not in the list gives the
    // list's size and would pass as the later one; the superview check above rules that out for
    // the badges.
    auto at = [&](const std::shared_ptr<NSView>& v) {
      return std::find(subviews.begin(), subviews.end(), v) - subviews.begin();
    };
    // Badges are siblings of the cards, not children, so each must come later in the list or its
    // card would cover it.
    EXPECT_LT(at(page->realisticButton()), at(page->realisticAIBadge()));
    EXPECT_LT(at(page->stylizedButton()), at(page->stylizedAIBadge()));
    // The veil is a child of its card, which is why its frame is compared with the card's bounds
    // and not with its frame.
    EXPECT_EQ(page->realisticLoadingOverlay()->superview(), page->realisticButton());
    EXPECT_EQ(page->realisticLoadingOverlay()->frame(), page->realisticButton()->bounds());
    this->page->viewDisappear(nullptr);
  }
}

// Continue hangs 24 below the description, or below the names when the
// description is hidden (cartoon chosen under its limit).
TYPED_TEST(ChooseAvatarStepTest, ContinueFollowsTheDescription) {
  auto page = this->show();
  // Takes the distance between the centres less half of both heights, which is the gap between the
  // facing edges. With heights of 32 and 18 and centres 49 apart, the gap is 49 - 25 = 24.
  auto below = [&](const std::shared_ptr<NSView>& v) {
    return std::abs(midY(page->continueButton()->frame()) - midY(v->frame())) -
           (page->continueButton()->frame().size.height + v->frame().size.height) / 2;
  };
  EXPECT_FALSE(page->descriptionLabel()->isHidden());
  EXPECT_DOUBLE_EQ(below(page->descriptionLabel()), 24);
  EXPECT_EQ(page->continueButton()->frame().maxX(), kPageWidth - 24);
  EXPECT_EQ(page->continueButton()->frame().size.height, 32);
  page->cartoonButton()->performClick();
  // The click moves Continue by changing constraints; its frame follows only after a layout.
  this->layout();
  EXPECT_EQ(this->description(), "hidden");
  EXPECT_DOUBLE_EQ(below(page->realisticLabel()), 24);
}

// Cartoon avatars switched off while the cartoon card is chosen: two cards,
// the realistic one chosen and its line shown.
TYPED_TEST(ChooseAvatarStepTest, CartoonSwitchedOffWhileChosen) {
  auto page = this->show();
  page->cartoonButton()->performClick();
  ASSERT_EQ(this->selected(), "cartoon");
  TypeParam::offerCartoon(false);
  // This event belongs to a protocol that both copies share, so it is posted directly instead of
  // through post, which uses the copy's own protocol.
  VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
      [](VLVideoEventProtocol& t) { t.onVirtualBackgroundSettingStatusChanged(); });
  this->layout();
  EXPECT_EQ(this->selected(), "realistic");
  EXPECT_TRUE(page->cartoonButton()->isHidden());
  EXPECT_EQ(this->description(), localizedString("LN_RA_Introduction_Page_Policy_1107967"));
  EXPECT_TRUE(page->continueButton()->isEnabled());
  // Back in the two-card layout: 342 - 50 = 292.
  EXPECT_EQ(page->realisticButton()->frame().maxX(), kPageWidth / 2 - 50);
  EXPECT_EQ(page->visibleAvatarCards().size(), 2u);
}

// The user's pick does not survive an appearance or a model event, whatever
// its flag; a model that arrives lifts the veils.
TYPED_TEST(ChooseAvatarStepTest, AppearanceAndModelEventResetTheChoice) {
  auto page = this->show();
  page->cartoonButton()->performClick();
  // The model is present, so a new appearance chooses the realistic card again and the cartoon
  // pick is lost.
  this->reappear();
  EXPECT_EQ(this->selected(), "realistic");

  page->stylizedButton()->performClick();
  // Posted with false although the model is ready: the page resets the choice all the same and
  // does not act on the flag.
  this->post([](auto& t) { t.onVideoModelDownloaded(false); });
  EXPECT_EQ(this->selected(), "realistic");

  this->setModel(false);
  this->reappear();
  EXPECT_EQ(this->selected(), "cartoon");
  EXPECT_FALSE(page->realisticLoadingOverlay()->isHidden());
  // The answer has to change before the event, because the page asks for the model again when the
  // event arrives.
  this->setModel(true);
  this->post([](auto& t) { t.onVideoModelDownloaded(true); });
  EXPECT_EQ(this->selected(), "realistic");
  EXPECT_TRUE(page->realisticLoadingOverlay()->isHidden());
  EXPECT_FALSE(page->stylizedIndicator()->isAnimating());
  EXPECT_TRUE(page->stylizedButton()->isEnabled());

  // The database event refreshes the line: the limit is reached now.
  this->setRealisticCount(10);
  // Nothing is clicked here; the event alone must make the page count the avatars again.
  this->post([](auto& t) { t.onPhotorealisticAvatarDataBaseUpdated(); });
  EXPECT_EQ(this->description(), localizedString("LN_RA_Introduction_Page_Limit_Description_1107967"));
  EXPECT_FALSE(page->continueButton()->isEnabled());
}

// Off screen the step hears nothing; an event from another thread arrives
// on the main queue.
TYPED_TEST(ChooseAvatarStepTest, EventsOnlyWhileShownAndOnTheMainThread) {
  auto page = this->show();
  // The stylized pick serves as a marker: a model event that was heard would turn it back to
  // realistic.
  page->stylizedButton()->performClick();
  page->viewDisappear(nullptr);
  this->post([](auto& t) { t.onVideoModelDownloaded(true); });
  EXPECT_EQ(this->selected(), "stylized");

  // viewWillAppear is enough to start listening. It also resets the choice, so the marker has to
  // be set again.
  page->viewWillAppear();
  page->stylizedButton()->performClick();
  std::thread host([&] { this->post([](auto& t) { t.onVideoModelDownloaded(true); }); });
  // Joining proves that the post has returned. The choice is still unchanged because the work
  // waits in the main queue until runUntilIdle runs it.
  host.join();
  EXPECT_EQ(this->selected(), "stylized");
  this->env.runUntilIdle();
  EXPECT_EQ(this->selected(), "realistic");
}

// Continue sends the chosen card's method, and nothing without a delegate
// or while disabled.
TYPED_TEST(ChooseAvatarStepTest, ContinuePerCard) {
  auto page = this->show();
  // With the default facts each of the three cards allows Continue, so every press must reach the
  // delegate once and in this order.
  for (const auto& card : {page->realisticButton(), page->stylizedButton(), page->cartoonButton()}) {
    card->performClick();
    page->continueButton()->performClick();
  }
  EXPECT_EQ(this->delegate->calls, (std::vector<std::string>{"realistic", "stylized", "cartoon"}));

  app_controls::setInMeeting(true);
  // Entering a meeting changes only a fact; the click on the card makes the page look again and
  // disable Continue, so the count stays at 3.
  page->realisticButton()->performClick();
  page->continueButton()->performClick();
  EXPECT_EQ(this->delegate->calls.size(), 3u);

  app_controls::setInMeeting(false);
  // Continue is enabled again by this click, so the press after the release really runs its action
  // and has to cope with the expired delegate.
  page->stylizedButton()->performClick();
  this->delegate.reset();
  page->continueButton()->performClick();
  EXPECT_EQ(page->delegate().lock(), nullptr);
}

// The cards read as radio buttons: name, the group's title and "i of n";
// value 1 on the chosen one, which alone takes the keyboard.
TYPED_TEST(ChooseAvatarStepTest, RadioGroupAccessibility) {
  const std::string group = localizedString("LN_Select_Avatar_Appearance_1034845");
  const std::string ai = localizedString("LN_RA_AI_Avatar_1107967");
  for (bool cartoon : {true, false}) {
    TypeParam::offerCartoon(cartoon);
    auto page = this->show();
    page->stylizedButton()->performClick();
    // The total counts the visible cards only, so with cartoons off the second card reads "2 of
    // 2".
    const std::string n = cartoon ? "3" : "2";
    struct Card {
      std::shared_ptr<VLButton> button;
      std::string label;
      bool selected;
    };
    std::vector<Card> cards = {
        {page->realisticButton(),
         localizedString("LN_Realistic_Avatar_1107967") + " " + ai + ", " + group + ", 1 of " + n, false},
        {page->stylizedButton(),
         localizedString("LN_Stylized_Avatar_1107967") + " " + ai + ", " + group + ", 2 of " + n, true}};
    if (cartoon)
      cards.push_back(
          {page->cartoonButton(), localizedString("LN_Cartoon_Avatar_1107967") + ", " + group + ", 3 of 3", false});
    for (const auto& c : cards) {
      EXPECT_EQ(c.button->accessibilityRole(), NSAccessibilityRadioButtonRole);
      EXPECT_EQ(c.button->accessibilityLabel(), c.label);
      EXPECT_EQ(c.button->accessibilityValue(), c.selected ? 1 : 0);
      // Only the chosen card accepts the focus, so the group is a single stop for the keyboard and
      // the arrows move within it.
      EXPECT_EQ(c.button->acceptsFirstResponder(), c.selected);
      EXPECT_EQ(this->window->makeFirstResponder(c.button), c.selected);
    }
    // The refused requests, including the cartoon card's after the stylized one, must not take the
    // focus away from the chosen card.
    EXPECT_EQ(this->window->firstResponder(), page->stylizedButton());
    // The name and the badge have no role of their own, since the card's label already includes
    // both texts; otherwise they would be read twice.
    EXPECT_EQ(page->realisticLabel()->accessibilityRole(), "");
    EXPECT_EQ(page->realisticAIBadge()->accessibilityRole(), "");
    EXPECT_EQ(page->stylizedButton()->shownBorderColor(), std::optional<NSColor>(StarlingColor::borderPrimary()));
    EXPECT_EQ(page->realisticButton()->shownBorderColor(), std::nullopt);
    EXPECT_EQ(page->realisticButton()->borderWidth(), 2);
    page->viewDisappear(nullptr);
  }
}

// Arrows move through the visible cards and wrap (up as left, down as
// right), clicking, focusing and announcing the target; other keys are the
// button's.
TYPED_TEST(ChooseAvatarStepTest, ArrowsMoveAndWrap) {
  auto page = this->show();
  // The first key has to land on a card, because the arrows are handled only by the card that has
  // the focus.
  this->window->makeFirstResponder(page->realisticButton());
  // From the first of three cards, left goes to index -1, which wraps to 2, the cartoon card;
  // right then goes to 3, which wraps to 0. Each step starts where the one before it ended.
  struct Step {
    std::uint16_t key;
    const char* selected;
  } steps[] = {{kLeft, "cartoon"}, {kRight, "realistic"}, {kDown, "stylized"},
               {kUp, "realistic"}, {kUp, "cartoon"},      {kDown, "realistic"}};
  for (const auto& s : steps) {
    // Cleared for each step, so that the count of 1 below belongs to this key alone.
    NSAccessibilityResetNotificationsForTesting();
    this->press(s.key);
    EXPECT_EQ(this->selected(), s.selected) << s.key;
    auto focused = this->window->firstResponder();
    EXPECT_TRUE(focused && static_cast<VLButton*>(focused.get())->isSelected());
    const auto& posted = NSAccessibilityPostedNotificationsForTesting();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].notification, NSAccessibilityFocusedUIElementChangedNotification);
    EXPECT_EQ(posted[0].element.lock(), focused);
  }
  const NSEvent space = NSEvent::keyDown(kSpace);
  // False means that the key was not used here, and it then goes on to the button.
  EXPECT_FALSE(page->handleAvatarCardKeyDown(space));
  this->press(kSpace);
  EXPECT_EQ(this->selected(), "realistic");

  // No card chosen: right takes the second, left the last.
  for (auto [key, expected] : {std::pair{kRight, "stylized"}, std::pair{kLeft, "cartoon"}}) {
    for (const auto& card : page->visibleAvatarCards()) card->setSelected(false);
    // Without a chosen card the move counts from the first one: 0 + 1 is the stylized card, and 0
    // - 1 wraps to the last.
    page->selectAvatarCardAtOffset(key == kRight ? 1 : -1);
    EXPECT_EQ(this->selected(), expected);
  }
}

// Toward a disabled AI card (the model missing) the click does nothing and
// the card refuses the focus: choice and focus stay, the notice is posted.
TYPED_TEST(ChooseAvatarStepTest, ArrowTowardADisabledCard) {
  this->setModel(false);
  auto page = this->show();
  ASSERT_EQ(this->selected(), "cartoon");
  ASSERT_TRUE(this->window->makeFirstResponder(page->cartoonButton()));
  NSAccessibilityResetNotificationsForTesting();
  // From the cartoon card at index 2, right wraps to 0, the realistic card, which is disabled
  // while the model is missing. Disabled cards are not skipped over.
  this->press(kRight);
  EXPECT_EQ(this->selected(), "cartoon");
  EXPECT_EQ(this->window->firstResponder(), page->cartoonButton());
  const auto& posted = NSAccessibilityPostedNotificationsForTesting();
  ASSERT_EQ(posted.size(), 1u);
  // The notice names the card the arrow aimed at, not the one that still has the focus.
  EXPECT_EQ(posted[0].element.lock(), page->realisticButton());
  EXPECT_TRUE(page->continueButton()->isEnabled());
}

// Without the effects manager, no cartoon card and no cartoon limit.
TYPED_TEST(ChooseAvatarStepTest, NoEffectsManager) {
  // With the cartoon offer from SetUp and no model, the cartoon card would normally be chosen.
  // Realistic being chosen below therefore shows that the offer no longer counts.
  this->setModel(false);
  // Cleared before show, so the page already finds no manager when it appears.
  VLRouterCenter::shared().resetForTesting();
  auto page = this->show();
  EXPECT_TRUE(page->cartoonButton()->isHidden());
  EXPECT_EQ(this->selected(), "realistic");
  EXPECT_FALSE(page->realisticButton()->isEnabled());
  // The chosen card stays disabled for want of the model, and Continue with it, although the line
  // shows the ordinary policy text.
  EXPECT_FALSE(page->continueButton()->isEnabled());
  EXPECT_EQ(this->description(), localizedString("LN_RA_Introduction_Page_Policy_1107967"));
}

}  // namespace
