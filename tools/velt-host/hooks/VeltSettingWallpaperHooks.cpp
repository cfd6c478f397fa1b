// The personal wallpaper window's hooks, through its test API.

#include <memory>

#include "IVeltHostWallpaperHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingSettledAfter.h"
#include "testing/Meeting/WallpaperGalleryTestApi.h"

namespace {

using velt_testing::WallpaperGalleryTestApi;

// Keeps no state: each act builds its own gallery test API, and a successful one ends in state(),
// so its answer is the gallery as read after the act.
class WallpaperHooks final : public IVeltHostWallpaperHooks {
 public:
  Answer state() override { return VeltSettingSettledAfter(stateNow()); }

  Answer pick(long index) override {
    return onItem(index, [](WallpaperGalleryTestApi& g, std::size_t i) { return g.pick(i); });
  }

  Answer retry(long index) override {
    return onItem(index, [](WallpaperGalleryTestApi& g, std::size_t i) { return g.retry(i); });
  }

  Answer setLayout(long contentMode) override {
    // Refused before the cast, which would turn -1 into the largest unsigned long. No upper limit
    // is checked here.
    if (contentMode < 0) return Answer::refused("no content mode");
    WallpaperGalleryTestApi().setLayout(static_cast<unsigned long>(contentMode));
    return state();
  }

  Answer close() override {
    WallpaperGalleryTestApi().close();
    return state();
  }

 private:
  static Answer stateNow() { return WallpaperGalleryTestApi().state(); }

  // Shared path of pick and retry. A negative index is refused here, ahead of the unsigned cast;
  // any other refusal comes from the act and its reason is passed on.
  template <class Act>
  Answer onItem(long index, Act act) {
    WallpaperGalleryTestApi gallery;
    if (index < 0) return VeltSettingSettledAfter(Answer::refused("no such wallpaper"));
    if (auto done = act(gallery, static_cast<std::size_t>(index)); !done)
      return VeltSettingSettledAfter(Answer::refused(done.refusal()));
    return state();
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostWallpaperHooks>(std::make_unique<WallpaperHooks>());

}  // namespace
