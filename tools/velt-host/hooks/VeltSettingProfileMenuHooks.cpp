// The profile menu's hooks, through its test API; the usage events are
// answered from where the last state left off.

#include <functional>
#include <memory>

#include "IVeltHostProfileMenuHooks.h"
#include "Kestrel/VLClientV2EventTracker.h"
#include "Plover/UnifyWebViewStore.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingSettledAfter.h"
#include "testing/ProfileMenu/ProfileMenuTestApi.h"

namespace {

using velt_testing::ProfileMenuTestApi;
using velt_testing::Result;
using State = IVeltHostProfileMenuHooks::State;

const char kNoMenu[] = "no profile menu";

// Apart from choose, the calls differ just in the action they hand to act, which finds the menu,
// runs the action and answers the state. The object also remembers which usage events it has
// answered, so even a plain state call moves that mark.
class ProfileMenuHooks final : public IVeltHostProfileMenuHooks {
 public:
  State state() override {
    return act([](ProfileMenuTestApi&) {});
  }
  State open(double x, double y, unsigned corner) override {
    return act([&](ProfileMenuTestApi& m) { m.open({x, y}, corner); });
  }
  State close() override {
    return act([](ProfileMenuTestApi& m) { m.close(); });
  }
  State refresh() override {
    return act([](ProfileMenuTestApi& m) { m.refresh(); });
  }
  State openSub(std::size_t row) override {
    // rowAt turns the row number into the API's own row before the submenu is opened; select does
    // the same.
    return act([&](ProfileMenuTestApi& m) { m.openSub(m.rowAt(row)); });
  }
  State closeSub() override {
    return act([](ProfileMenuTestApi& m) { m.closeSub(); });
  }
  State select(std::size_t row) override {
    return act([&](ProfileMenuTestApi& m) { m.select(m.rowAt(row)); });
  }
  State pressKey(VeltHostProfileMenuKeyTarget target, std::uint16_t code) override {
    return act([&](ProfileMenuTestApi& m) {
      // Any target other than Status is sent to the header.
      m.pressKey(target == VeltHostProfileMenuKeyTarget::Status ? ProfileMenuTestApi::Target::Status
                                                                : ProfileMenuTestApi::Target::Header,
                 code);
    });
  }
  State setStatusEditable(bool on) override {
    return act([&](ProfileMenuTestApi& m) { m.setStatusEditable(on); });
  }
  State typeStatus(const std::string& text) override {
    return act([&](ProfileMenuTestApi& m) { m.typeStatus(text); });
  }
  State endStatus() override {
    return act([](ProfileMenuTestApi& m) { m.endStatus(); });
  }
  State clickEmail() override {
    return act([](ProfileMenuTestApi& m) { m.clickEmail(); });
  }
  State creditsUpdated() override {
    return act([](ProfileMenuTestApi& m) { m.creditsUpdated(); });
  }

  // This repeats the steps of act because its answer carries a flag beside the state.
  Result<VeltHostMenuChoice> choose(const std::vector<std::string>& path) override {
    auto menu = ProfileMenuTestApi::routed();
    if (!menu) return VeltSettingSettledAfter(Result<VeltHostMenuChoice>::refused(kNoMenu));
    // A refused path is reported as chosen = false with the state still filled in, not as a
    // refusal. The refusal is kept for there being no menu.
    bool chosen = menu->choose(path).ok();
    return VeltSettingSettledAfter(Result<VeltHostMenuChoice>(VeltHostMenuChoice{chosen, stateOf(*menu)}));
  }

 private:
  State act(const std::function<void(ProfileMenuTestApi&)>& what) {
    auto menu = ProfileMenuTestApi::routed();
    if (!menu) return VeltSettingSettledAfter(State::refused(kNoMenu));
    what(*menu);
    // The state is an argument, so it is read before VeltSettingSettledAfter is entered. Events
    // tracked after that reading come with the next answer.
    return VeltSettingSettledAfter(State(stateOf(*menu)));
  }

  VeltHostProfileMenuState stateOf(ProfileMenuTestApi& api) {
    VeltHostProfileMenuState out;
    // Assigning through the base reference fills the fields shared with the test API's state and
    // leaves the host's own, credit pop-ups and events, to the lines below.
    static_cast<velt_testing::ProfileMenuState&>(out) = api.state();
    out.creditsPopups = UnifyWebViewStore::shared().openWindows().size();
    auto tracked = VLClientV2EventTracker::trackedEventsForTesting();
    // Just the events past the mark are added. With 3 answered and 5 tracked, entries 3 and 4 go
    // out and the mark becomes 5, so the next call starts after them. A missing event location is
    // answered as 0.
    for (std::size_t i = eventsAnswered_; i < tracked.size(); ++i)
      out.events.push_back({tracked[i].source, tracked[i].feature, tracked[i].eventType, tracked[i].eventName,
                            tracked[i].eventLocation.value_or(0)});
    eventsAnswered_ = tracked.size();
    return out;
  }

  // Starts at 0, so the first state answered carries all the events tracked up to then. Calls that
  // find no menu leave it as it is.
  std::size_t eventsAnswered_ = 0;
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostProfileMenuHooks>(std::make_unique<ProfileMenuHooks>());

}  // namespace
