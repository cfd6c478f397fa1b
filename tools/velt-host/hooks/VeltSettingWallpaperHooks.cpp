// The personal wallpaper window's hooks, through its test API.

#include <memory>

#include "IVeltHostWallpaperHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingSettledAfter.h"
#include "testing/Meeting/WallpaperGalleryTestApi.h"

namespace {

using velt_testing::WallpaperGalleryTestApi;

VeltHostWallpaperDownload downloadOf(WallpaperGalleryTestApi::Download d) {
  switch (d) {
    case WallpaperGalleryTestApi::Download::Succeeded: return VeltHostWallpaperDownload::Downloaded;
    case WallpaperGalleryTestApi::Download::Failed: return VeltHostWallpaperDownload::Failed;
    case WallpaperGalleryTestApi::Download::None: break;
  }
  return VeltHostWallpaperDownload::None;
}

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
    if (contentMode < 0) return Answer::refused("no content mode");
    WallpaperGalleryTestApi().setLayout(static_cast<unsigned long>(contentMode));
    return state();
  }

  Answer close() override {
    WallpaperGalleryTestApi().close();
    return state();
  }

 private:
  static Answer stateNow() {
    auto s = WallpaperGalleryTestApi().state();
    if (!s) return Answer::refused(s.refusal());
    const auto& g = s.value();
    VeltHostWallpaperState out{g.window.visible, g.window.key, g.window.title,
                               g.window.frame.origin.x, g.window.frame.origin.y,
                               g.window.frame.size.width, g.window.frame.size.height,
                               g.window.styleMask, g.window.collectionBehavior,
                               g.subtitle, g.transparencyHidden, g.transparencyChecked,
                               g.transparency, g.contentMode, {}, g.selected, g.reports};
    for (const auto& item : g.items) out.items.push_back({item.id, item.title, item.path, downloadOf(item.download)});
    return out;
  }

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
