// The effects page's avatar tiles, the host page's mask and the pop-up menu
// on screen, through their test APIs.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "IVeltHostAvatarTilesHooks.h"
#include "Kestrel/VLAlertPanel.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "testing/Effects/AvatarTilesTestApi.h"
#include "testing/Menu/PopUpMenuTestApi.h"

namespace {

using velt_testing::AvatarConfirmationTestApi;
using velt_testing::AvatarTilesTestApi;
using velt_testing::HostPageAvatarsTestApi;

// Answers avatar requests with typed results by forwarding them to the test APIs, where a refusal
// carries its reason as text. The manager, page and tiles are fetched anew on each call, so no
// call depends on a page found earlier. What lasts between calls is the confirmation remembered by
// deleteAlert(), which answerDelete() needs. Calls that may leave work queued settle before they
// read the state they answer.
constexpr const char* kNoManager = "no effects manager";

// The pool comes first because its work may post to the main run loop, which is then drained.
void settle() {
  DispatchWaitForPoolIdle();
  NSRunLoop::mainRunLoop().runUntilIdle();
}

std::optional<HostPageAvatarsTestApi> hostPage(VLVirtualEffectsMgrCore& m) {
  return HostPageAvatarsTestApi::of(m.pageForScene(VLVirtualEffectsMgrCore::kSceneHostPage));
}

// The editor opened over the host page, as the avatar editor's command
// also asks for it.
velt_testing::Result<VeltHostAvatarEditorOpened> openEditorOverHostPage() {
  auto* m = VeltSettingEffectsManager();
  if (!m) return velt_testing::Result<VeltHostAvatarEditorOpened>::refused(kNoManager);
  auto page = hostPage(*m);
  // The page must already be embedded; nothing here creates it.
  if (!page) return velt_testing::Result<VeltHostAvatarEditorOpened>::refused("no host page (effects-embed first)");
  page->openEditor();
  settle();
  // Read after settling, so both flags describe the finished opening. The second tells whether a
  // mask exists, not whether it is visible.
  return VeltHostAvatarEditorOpened{page->editorOpen(), page->mask().has_value()};
}

// One instance is registered and serves all calls, which is how the last confirmation carries over
// from one call to the next.
class AvatarTilesHooks final : public IVeltHostAvatarTilesHooks {
 public:
  Result<velt_testing::AvatarTileLooks> hover(const std::string& name) override {
    return onTiles<velt_testing::AvatarTileLooks>([&](AvatarTilesTestApi& tiles) { return tiles.hover(name); });
  }

  Result<std::vector<velt_testing::AvatarMenuEntry>> openMenu(const std::string& name) override {
    return onTiles<std::vector<velt_testing::AvatarMenuEntry>>(
        [&](AvatarTilesTestApi& tiles) { return tiles.openMenu(name); });
  }

  Result<Confirmation> deleteAlert(const std::string& name) override {
    return onTiles<Confirmation>([&](AvatarTilesTestApi& tiles) -> Result<Confirmation> {
      auto tile = tiles.tile(name);
      // The reason is copied into a result of the right type, since a refused tile result cannot
      // be returned as a confirmation.
      if (!tile) return Result<Confirmation>::refused(tile.refusal());
      settle();
      // Replaces the earlier one, so answerDelete() acts on the tile asked about last.
      lastConfirmation_ = tile.value().deleteConfirmation();
      return AvatarConfirmationTestApi(tile.value().deleteConfirmation()).state();
    });
  }

  Result<Confirmation> answerDelete(const std::string& button) override {
    // The manager is not used further here; the check gives the same refusal as the other calls
    // when effects are not running.
    if (!VeltSettingEffectsManager()) return Result<Confirmation>::refused(kNoManager);
    // The lock gives null when the panel is gone or deleteAlert() has not run, and that null is
    // passed to the test API. A refused press is handed back with its reason.
    AvatarConfirmationTestApi confirmation(lastConfirmation_.lock());
    if (auto pressed = confirmation.press(button); !pressed) return Result<Confirmation>::refused(pressed.refusal());
    settle();
    return confirmation.state();
  }

  Result<velt_testing::AvatarNotices> notices() override {
    return onTiles<velt_testing::AvatarNotices>([](AvatarTilesTestApi& tiles) { return tiles.notices(); });
  }

  Result<velt_testing::AvatarWebSettingsClick> clickWebSettings() override {
    return onTiles<velt_testing::AvatarWebSettingsClick>(
        [](AvatarTilesTestApi& tiles) { return tiles.clickWebSettings(); });
  }

  Result<std::vector<std::string>> clickLearnMore() override {
    return onTiles<std::vector<std::string>>([](AvatarTilesTestApi& tiles) { return tiles.clickLearnMore(); });
  }

  Result<VeltHostAvatarEditorOpened> openEditor() override { return openEditorOverHostPage(); }

  Result<std::optional<velt_testing::AvatarWindowMask>> mask() override {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Result<std::optional<velt_testing::AvatarWindowMask>>::refused(kNoManager);
    auto page = hostPage(*m);
    auto mask = page ? page->mask() : std::nullopt;
    // An empty optional is a successful answer meaning no mask, unlike maskKey(), which refuses
    // because it has nothing to test.
    if (!mask) return std::optional<velt_testing::AvatarWindowMask>();
    return std::optional<velt_testing::AvatarWindowMask>(mask->state());
  }

  Result<bool> maskKey(std::uint16_t code, std::uint64_t flags) override {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Result<bool>::refused(kNoManager);
    auto page = hostPage(*m);
    auto mask = page ? page->mask() : std::nullopt;
    if (!mask) return Result<bool>::refused("no mask on screen");
    return mask->keyReaches(code, flags);
  }

  std::optional<Result<>> chooseInMenu(const std::string& title) override {
    if (!VeltSettingEffectsManager()) return Result<>::refused(kNoManager);
    auto menu = velt_testing::PopUpMenuTestApi::shown();
    // An empty optional means no pop-up menu is shown here, which the caller can tell apart from a
    // menu that refused the title.
    if (!menu) return std::nullopt;
    auto chosen = menu->choose(title);
    // Only a choice that was made can have queued work, so a refusal returns at once.
    if (chosen) settle();
    return chosen;
  }

 private:
  // Works on the Avatars part of the effects page on screen.
  template <class T, class Work>
  static Result<T> onTiles(Work&& work) {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Result<T>::refused(kNoManager);
    auto page = velt_testing::EffectsPageTestApi::of(*m);
    if (!page) return Result<T>::refused("no effects page");
    // Lives for this call only; the work gets a reference to it and must not keep it.
    AvatarTilesTestApi tiles(*page);
    return work(tiles);
  }

  // The confirmation the user saw last.
  std::weak_ptr<VLAlertPanel> lastConfirmation_;
};

// Runs during static initialisation, and the unique pointer passes ownership of the instance to
// the registry.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostAvatarTilesHooks>(std::make_unique<AvatarTilesHooks>());

}  // namespace
