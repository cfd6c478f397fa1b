// The effects page's search entries and create-background flow's hooks,
// through their test API, on the page on screen.

#include <functional>
#include <memory>

#include "IVeltHostCreateBackgroundHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "testing/Effects/CreateBackgroundTestApi.h"
#include "testing/Effects/EffectsPageTestApi.h"

namespace {

using velt_testing::CreateBackgroundTestApi;
using velt_testing::Result;
using State = IVeltHostCreateBackgroundHooks::State;

// Looks the page up afresh for each hook, so nothing is held between calls. Empty when there is no
// manager yet or when the manager has no page to give.
std::optional<CreateBackgroundTestApi> shownPage() {
  auto* m = VeltSettingEffectsManager();
  auto page = m ? velt_testing::EffectsPageTestApi::of(*m) : std::nullopt;
  if (!page) return std::nullopt;
  // Built from page->shared() because page itself is a local that ends with this function.
  return CreateBackgroundTestApi(page->shared());
}

class CreateBackgroundHooks final : public IVeltHostCreateBackgroundHooks {
 public:
  Result<VeltHostEffectsSearchEntries> searchEntries() override {
    auto page = shownPage();
    if (!page) return Result<VeltHostEffectsSearchEntries>::refused("no effects page");
    return page->searchEntries();
  }

  State aiPage() override {
    // A step that does nothing: act still finds the page and reads its state, which is the whole
    // answer here.
    return act([](CreateBackgroundTestApi&) { return Result<>::done(); });
  }
  State pressBack() override {
    return act([](CreateBackgroundTestApi& page) { return page.pressBack(); });
  }
  State refreshAiPage() override {
    return act([](CreateBackgroundTestApi& page) { return page.refreshAiPage(); });
  }
  State navigate(VeltHostAIImageNavigation kind) override {
    return act([&](CreateBackgroundTestApi& page) { return page.navigate(kind); });
  }

 private:
  // Runs one step on the shown page, then reads the state the step left. A refusal from the step
  // is passed on in its own words, and the state is then not read.
  static State act(const std::function<Result<>(CreateBackgroundTestApi&)>& what) {
    auto page = shownPage();
    if (!page) return State::refused("no effects page");
    if (auto done = what(*page); !done) return State::refused(done.refusal());
    return page->aiPage();
  }
};

// The constant exists for its initialiser, which registers the hooks during static initialisation.
const bool kRegistered =
    VeltHostRegisterHooks<IVeltHostCreateBackgroundHooks>(std::make_unique<CreateBackgroundHooks>());

}  // namespace
