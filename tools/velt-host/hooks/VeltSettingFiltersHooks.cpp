// The Video Filters section and the effects manager's alerts, through their
// test APIs, and a recorder of what the effects adapter and the manager hand on.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "Helper/VLVideoEventProtocol.h"
#include "IVeltHostFiltersHooks.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "testing/Effects/EffectsAlertsTestApi.h"
#include "testing/Effects/EffectsPageTestApi.h"
#include "testing/Effects/FiltersSectionTestApi.h"

namespace {

using velt_testing::EffectsAlertsTestApi;
using velt_testing::EffectsPageTestApi;
using velt_testing::FiltersSectionTestApi;
using velt_testing::Result;

// Shared by the operations that can answer with a refusal; startEvents and takeEvents have no such
// answer and simply do nothing or return an empty list.
constexpr const char* kNoManager = "no effects manager";

// What the effects adapter and the manager hand on, in the order they come.
class EventRecorder : public VLVideoEventProtocol, public VLSTRealisticAvatarProtocol {
 public:
  void onVirtualBackgroundSettingStatusChanged() override { add("onVirtualBackgroundSettingStatusChanged"); }
  void onGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId& id) override {
    // Joined with spaces: result 0, type 1 and index 2 give "onGeneratePhotorealisticAvatar 0 1
    // 2".
    add("onGeneratePhotorealisticAvatar " + std::to_string(result) + " " + std::to_string(id.type) + " " +
        std::to_string(id.index));
  }
  void onPhotorealisticAvatarDataBaseUpdated() override { add("onPhotorealisticAvatarDataBaseUpdated"); }
  void onVideoModelDownloaded(bool success) override {
    add(std::string("onVideoModelDownloaded ") + (success ? "YES" : "NO"));
  }
  // Protocol callbacks and notifications both end here, so one vector holds their common order.
  void add(std::string event) { events.push_back(std::move(event)); }
  std::vector<std::string> events;
};

// Looks up the manager again in each operation and builds the test APIs per call; only the
// recorder lasts between calls.
class FiltersHooks final : public IVeltHostFiltersHooks {
 public:
  Filters filters(bool reload) override {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Filters::refused(kNoManager);
    // The reload comes before the section is looked up, so the state is read from the reloaded
    // page. With no page it is skipped, and withSection settles the answer.
    if (auto page = EffectsPageTestApi::of(*m); page && reload) page->page().reloadData();
    return withSection<Filters>([](FiltersSectionTestApi& section) { return section.state(); });
  }

  Result<bool> click(const std::string& name) override {
    return withSection<Result<bool>>([&](FiltersSectionTestApi& section) { return section.click(name); });
  }

  Filters flipSwitch() override {
    return withSection<Filters>([](FiltersSectionTestApi& section) {
      section.flipSwitch();
      return section.state();
    });
  }

  // Does its own lookups instead of using withSection, because it needs the page as well, to reach
  // the item at the place found.
  Result<std::optional<std::string>> remove(const std::string& name, const std::string& answer, bool dontAsk) override {
    using Answer = Result<std::optional<std::string>>;
    auto* m = VeltSettingEffectsManager();
    if (!m) return Answer::refused(kNoManager);
    auto page = EffectsPageTestApi::of(*m);
    if (!page) return Answer::refused("no effects page");
    // A page without sections is loaded first, before the section and the item's place are looked
    // up.
    if (page->page().sections().empty()) page->page().reloadData();
    auto section = FiltersSectionTestApi::of(page->shared());
    if (!section) return Answer::refused(section.refusal());
    auto at = section.value().placeOf(name);
    // An unknown name has no place, so a null item is passed on and the section's remove decides
    // the answer.
    return section.value().remove(at ? page->reachItem(*at) : nullptr, answer, dontAsk);
  }

  Alerts alerts() override {
    // The act does nothing and succeeds, so this only reads the alerts.
    return withAlerts([](EffectsAlertsTestApi&) { return Result<>::done(); });
  }

  Alerts answerAlert(const std::string& button) override {
    return withAlerts([&](EffectsAlertsTestApi& alerts) { return alerts.press(button); });
  }

  Alerts escapeAlert() override {
    return withAlerts([](EffectsAlertsTestApi& alerts) { return alerts.escape(); });
  }

  Alerts consentRequest() override {
    return withAlerts([](EffectsAlertsTestApi&) {
      // The manager is not null here: withAlerts refuses before it runs the act.
      VeltSettingEffectsManager()->onNeedPromptBiometricDisclaimer();
      return Result<>::done();
    });
  }

  void startEvents() override {
    if (!VeltSettingEffectsManager()) return;
    recorder_ = std::make_shared<EventRecorder>();
    VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(recorder_);
    VLRouterCenter::shared().registerTartget<VLSTRealisticAvatarProtocol>(recorder_);
    // The observer block holds only this weak pointer, so it does not keep the recorder alive, and
    // a notification that comes after its release is ignored.
    std::weak_ptr<EventRecorder> weak = recorder_;
    NSNotificationCenter::defaultCenter().addObserver(recorder_.get(), "", nullptr, [weak](const NSNotification& note) {
      // The user info follows the name as JSON, as in: Name {"a":1}. Without user info the name
      // stands alone.
      if (auto r = weak.lock()) r->add(note.name + (note.userInfo.is_null() ? "" : " " + note.userInfo.dump()));
    });
  }

  std::vector<std::string> takeEvents() override {
    if (!VeltSettingEffectsManager() || !recorder_) return {};
    // The recorder's address is the key it was registered under, so the observer is removed before
    // the pointer is given up.
    NSNotificationCenter::defaultCenter().removeObserver(recorder_.get());
    // Empties the member, so a second call returns an empty list. The old recorder lives until the
    // end of this statement, long enough for its events to be copied out.
    return std::exchange(recorder_, nullptr)->events;
  }

 private:
  // Works on the section of whichever copy the page on screen is.
  template <class Answer, class Work>
  static Answer withSection(Work work) {
    // The caller names Answer, since refusals are built from it before the work runs. A missing
    // page is passed on as null, and the section lookup's own refusal becomes the answer.
    auto* m = VeltSettingEffectsManager();
    if (!m) return Answer::refused(kNoManager);
    auto page = EffectsPageTestApi::of(*m);
    auto section = FiltersSectionTestApi::of(page ? page->shared() : nullptr);
    if (!section) return Answer::refused(section.refusal());
    return work(section.value());
  }

  template <class Act>
  static Alerts withAlerts(Act act) {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Alerts::refused(kNoManager);
    EffectsAlertsTestApi alerts(*m);
    // A refused act ends here with its reason; otherwise the alerts are read after the act, so the
    // answer shows its effect.
    if (auto done = act(alerts); !done) return Alerts::refused(done.refusal());
    return alerts.alerts();
  }

  // Null until startEvents makes one, and again once takeEvents has handed its events over.
  std::shared_ptr<EventRecorder> recorder_;
};

// The constant exists for its initialiser, which registers the hooks during static initialisation
// and gives the registry ownership of them.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostFiltersHooks>(std::make_unique<FiltersHooks>());

}  // namespace
