// The effects page's sections by name and its studio rows, through their
// test API.

#include <memory>
#include <optional>
#include <string>

#include "IVeltHostStudioHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEffectsMisses.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "testing/Effects/StudioRowsTestApi.h"

namespace {

using velt_testing::EffectsPageTestApi;
using velt_testing::Result;
using velt_testing::StudioRowsTestApi;

class StudioHooks final : public IVeltHostStudioHooks {
 public:
  Result<VeltHostStudioPage> page(bool reload, std::optional<long> scene) override {
    auto page = pageFor(scene);
    if (!page) return Result<VeltHostStudioPage>::refused(page.refusal());
    // The page's own controller builds it as it first appears; the host asks for that here.
    if (reload && page.value()->numberOfSections() == 0) page.value()->reloadData();
    return StudioRowsTestApi(EffectsPageTestApi(page.value())).rows();
  }

  Result<long> click(const std::string& section, const std::string& tile) override {
    auto page = pageFor(std::nullopt);
    if (!page) return Result<long>::refused(page.refusal());
    auto at = EffectsPageTestApi(page.value()).sectionNamed(section);
    // A miss lists what there is, as a menu's does.
    if (at < 0) return Result<long>::refused(VeltSettingEffectsNoSection(*page.value(), section));
    StudioRowsTestApi rows{EffectsPageTestApi(page.value())};
    auto item = rows.tileCalled(at, tile);
    auto clicked = item ? rows.click(at, *item) : Result<long>::refused("");
    if (clicked) return clicked;
    return Result<long>::refused(VeltSettingEffectsNoTile(tile, section, rows.tileNames(at)));
  }

  Result<long> slide(const std::string& section, double value) override {
    auto page = pageFor(std::nullopt);
    if (!page) return Result<long>::refused(page.refusal());
    EffectsPageTestApi shown(page.value());
    return StudioRowsTestApi(shown).slide(shown.sectionNamed(section), value);
  }

 private:
  // The page of the scene asked for; without one, the stand-alone window's,
  // else the first the manager keeps.
  static Result<std::shared_ptr<VLVirtualEffectsPage>> pageFor(std::optional<long> scene) {
    using Answer = Result<std::shared_ptr<VLVirtualEffectsPage>>;
    auto* manager = VeltSettingEffectsManager();
    if (!manager) return Answer::refused("no effects manager");
    auto page = EffectsPageTestApi::of(*manager, scene);
    if (!page) return Answer::refused("no page");
    return page->shared();
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostStudioHooks>(std::make_unique<StudioHooks>());

}  // namespace
