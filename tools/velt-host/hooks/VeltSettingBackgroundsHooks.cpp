// The Backgrounds part of the effects page's hooks, through its test API.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "IVeltHostBackgroundsHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEffectsMisses.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"
#include "testing/Effects/BackgroundsPageTestApi.h"

namespace {

using velt_testing::BackgroundsPageTestApi;
using velt_testing::Result;
using Page = IVeltHostBackgroundsHooks::Page;

// The scene whose page lives in the effects window. pageOf takes it from the window, opening that
// if needed, and does not ask the manager for a page.
constexpr long kWindowScene = 2;

// Gives the page for a scene, making one if there is none. For the window's scene this has a
// visible effect, since a missing or hidden window is shown. Null comes back when no page could be
// had, and act refuses on it.
std::shared_ptr<VLVirtualEffectsPage> pageOf(VLVirtualEffectsMgrCore& m, long scene) {
  if (scene == kWindowScene) {
    if (!m.virtualEffectsWindow() || !m.virtualEffectsWindow()->isVisible()) m.showVirtualEffectsWindow();
    // Read again after the show call, because the window may not have existed before it.
    auto window = m.virtualEffectsWindow();
    return window ? window->virtualEffectsViewController() : nullptr;
  }
  if (auto page = m.pageForScene(scene)) return page;
  return m.newViewControllerWithScene(scene);
}

// Work on the pool may post to the main loop, and that may start more pool work, so both are
// drained twice. A longer chain than pool, main, pool, main is not waited out.
void settle() {
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
}

// The section by its printed name, or its index.
std::int64_t sectionIndex(VLVirtualEffectsPage& page, const std::string& wanted) {
  // A printed name wins over an index, so a section named "1" is found before the section at index
  // 1. Indexes are compared as text: "1" matches, "01" does not. With no match the answer is -1.
  if (auto named = velt_testing::EffectsPageTestApi(page).sectionNamed(wanted); named >= 0) return named;
  for (std::int64_t i = 0; i < page.numberOfSections(); ++i)
    if (std::to_string(i) == wanted) return i;
  return -1;
}

class BackgroundsHooks final : public IVeltHostBackgroundsHooks {
 public:
  Page page(long scene) override {
    // Does nothing to the page itself, but still goes through act, so the description comes from a
    // settled and reloaded page.
    return act(scene, [](BackgroundsPageTestApi&) { return Result<>::done(); });
  }

  Result<VeltHostBackgroundsClick> clickTile(const std::string& section, const std::string& tile) override {
    // act hands back only the page, so the lambda leaves the click's outcome here by reference. It
    // is used only after act has succeeded.
    bool selected = false;
    auto page = act(kWindowScene, [&](BackgroundsPageTestApi& api) {
      auto at = sectionIndex(api.page(), section);
      // A miss lists what there is, as a menu's does.
      if (at < 0) return Result<>::refused(VeltSettingEffectsNoSection(api.page(), section));
      auto item = api.tileNamed(at, tile);
      if (item < 0) return Result<>::refused(VeltSettingEffectsNoTile(tile, section, api.tileNames(at)));
      selected = api.clickTile(at, item);
      return Result<>::done();
    });
    if (!page) return Result<VeltHostBackgroundsClick>::refused(page.refusal());
    return VeltHostBackgroundsClick{selected, page.value()};
  }

  Page flipSwitch(const std::string& section) override {
    return act(kWindowScene,
               [&](BackgroundsPageTestApi& api) { return api.flipSwitch(sectionIndex(api.page(), section)); });
  }

  Page chooseAddItem(const std::string& item) override {
    return act(kWindowScene, [&](BackgroundsPageTestApi& api) { return api.chooseAddItem(item); });
  }

  Page answerAlert(const std::string& button) override {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Page::refused("no effects manager");
    // Asked of every alert button the host presses: open no window for it.
    auto window = m->virtualEffectsWindow();
    // This check must stay ahead of act, whose pageOf would show the window for this scene.
    if (!window || !window->isVisible()) return Page::refused("no effects window shown");
    return act(kWindowScene, [&](BackgroundsPageTestApi& api) { return api.answerAlert(button); });
  }

  Page videoNote(VeltHostBackgroundsVideoNote note, const std::string& path, long code) override {
    return act(kWindowScene, [&](BackgroundsPageTestApi&) {
      BackgroundsPageTestApi::videoNote(note, path, code);
      return Result<>::done();
    });
  }

 private:
  // The common course of every operation: find the page, run the step, wait, reload, describe. A
  // refusal from the step ends it at once, with no waiting and no reload.
  static Page act(long scene, const std::function<Result<>(BackgroundsPageTestApi&)>& what) {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Page::refused("no effects manager");
    auto page = pageOf(*m, scene);
    if (!page) return Page::refused("no page");
    // A page that has not loaded yet has no sections, and a step that looks one up by name would
    // miss it.
    if (page->sections().empty()) page->reloadData();
    BackgroundsPageTestApi api(page);
    if (auto done = what(api); !done) return Page::refused(done.refusal());
    // Waiting comes before the reload so that what the step set going has landed in the data the
    // reload and description read.
    settle();
    page->reloadData();
    return api.describe();
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostBackgroundsHooks>(std::make_unique<BackgroundsHooks>());

}  // namespace
