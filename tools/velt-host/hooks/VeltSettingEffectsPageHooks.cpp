// The effects page's hooks: its tab strip, list and frames, and the host's
// own page, through the page's test API.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "AppKit/NSWindow.h"
#include "IVeltHostEffectsPageHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"
#include "testing/Effects/EffectsPageTestApi.h"

namespace {

using velt_testing::EffectsFrames;
using velt_testing::EffectsPageTestApi;
using velt_testing::EffectsStrip;
template <class T = void>
using Result = velt_testing::Result<T>;

constexpr std::int64_t kHostScene = 3;

class EffectsPageHooks final : public IVeltHostEffectsPageHooks {
 public:
  // Reads the strip of the page for the given scene, without clicking anything.
  Result<EffectsStrip> tabs(std::int64_t scene) override {
    return onPage<EffectsStrip>(scene, [](EffectsPageTestApi& page) { return Result<EffectsStrip>(page.tabs()); });
  }

  Result<EffectsStrip> clickTab(const std::string& tab) override {
    // Without a scene, the choice of page is left to EffectsPageTestApi::of.
    return onPage<EffectsStrip>(std::nullopt, [&](EffectsPageTestApi& page) {
      auto clicked = page.clickTab(tab);
      // The strip is read after the click. A refused click passes its own reason on, so the caller
      // learns why no tab was changed.
      return clicked ? Result<EffectsStrip>(page.tabs()) : Result<EffectsStrip>::refused(clicked.refusal());
    });
  }

  Result<EffectsFrames> scroll(double y) override {
    return onPage<EffectsFrames>(std::nullopt, [&](EffectsPageTestApi& page) {
      // Laid out before the scroll, so that the offset applies to a list with its size; the frames
      // are read last and belong to the new position.
      page.layOut();
      page.scrollTo(y);
      return Result<EffectsFrames>(page.frames());
    });
  }

  Result<EffectsFrames> frames(std::int64_t scene) override {
    // Unlike scroll, asks for neither a layout nor a movement first.
    return onPage<EffectsFrames>(scene, [](EffectsPageTestApi& page) { return Result<EffectsFrames>(page.frames()); });
  }

  // Each call makes a new page and window and retires the pair from the call before, if there was
  // one.
  Result<EffectsFrames> embed() override {
    auto* manager = VeltSettingEffectsManager();
    if (!manager) return Result<EffectsFrames>::refused("no effects manager");
    auto page = manager->newViewControllerWithScene(kHostScene);
    auto window = NSWindow::make(VLVirtualEffectsWindowBase::kContentRect, NSWindowStyleMaskTitled);
    window->setTitle("Host page");
    // The host takes its former page out of its window before it closes it.
    if (hosted_.first) hosted_.first->viewDisappear([&] { hosted_.second->close(); });
    auto shown = EffectsPageTestApi::openIn(page, window);
    // Replaced last. The closure given to viewDisappear reads hosted_.second when it runs, and has
    // to find the former window there; openIn also needs page and window before they are moved
    // from.
    hosted_ = {std::move(page), std::move(window)};
    return shown.frames();
  }

 private:
  // work returns a Result itself, so a step can still refuse after the page is found, as clickTab
  // does. A missing manager and a missing page give different refusals.
  template <class T, class Work>
  static Result<T> onPage(std::optional<std::int64_t> scene, Work&& work) {
    auto* manager = VeltSettingEffectsManager();
    if (!manager) return Result<T>::refused("no effects manager");
    auto page = EffectsPageTestApi::of(*manager, scene);
    if (!page) return Result<T>::refused("no page");
    return work(*page);
  }

  // The host keeps its page and window, as a host embedding the page would.
  std::pair<std::shared_ptr<VLVirtualEffectsPage>, std::shared_ptr<NSWindow>> hosted_;
};

// One object serves all calls, which is how hosted_ carries the page from one embed() to the next.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostEffectsPageHooks>(std::make_unique<EffectsPageHooks>());

}  // namespace
