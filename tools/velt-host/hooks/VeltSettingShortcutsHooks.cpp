// The Keyboard Shortcuts page's hooks, through its test API.

#include <functional>
#include <memory>

#include "IVeltHostShortcutsHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingSettledAfter.h"
#include "testing/Shortcuts/ShortcutsPageTestApi.h"

namespace {

using velt_testing::Result;
using velt_testing::ShortcutsPageTestApi;
using State = IVeltHostShortcutsHooks::State;

VeltHostShortcutsState stateOf(const ShortcutsPageTestApi& page) {
  VeltHostShortcutsState out;
  static_cast<velt_testing::ShortcutsState&>(out) = page.state();
  return out;
}

class ShortcutsHooks final : public IVeltHostShortcutsHooks {
 public:
  State state() override {
    return act([](ShortcutsPageTestApi&) { return Result<>::done(); });
  }

  State record(const std::string& entry, const std::string& combo) override {
    bool recorded = true;
    auto answer = act([&](ShortcutsPageTestApi& page) {
      auto took = page.record(entry, combo);
      if (!took) return Result<>::refused(took.refusal());
      recorded = took.value();
      return Result<>::done();
    });
    if (answer) answer.value().recorded = recorded;
    return answer;
  }

  State clear(const std::string& entry) override {
    return act([&](ShortcutsPageTestApi& page) { return page.clear(entry); });
  }

  State setGlobal(const std::string& entry, bool on) override {
    return act([&](ShortcutsPageTestApi& page) { return page.setGlobal(entry, on); });
  }

  State restore() override {
    return act([](ShortcutsPageTestApi& page) {
      page.restore();
      return Result<>::done();
    });
  }

  State clickRow(long row) override {
    return act([&](ShortcutsPageTestApi& page) { return page.clickRow(row); });
  }

 private:
  static State act(const std::function<Result<>(ShortcutsPageTestApi&)>& what) {
    auto page = ShortcutsPageTestApi::shown();
    if (!page)
      return VeltSettingSettledAfter(State::refused("the Keyboard Shortcuts page is not on screen: show 12 first"));
    auto done = what(*page);
    return VeltSettingSettledAfter(done ? State(stateOf(*page)) : State::refused(done.refusal()));
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostShortcutsHooks>(std::make_unique<ShortcutsHooks>());

}  // namespace
