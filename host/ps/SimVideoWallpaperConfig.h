/*
 * Simulates the wallpaper settings by handing the work to two helpers, one for the listed items
 * with their ready ids and one for the configuration of each scene. Downloads have no progress
 * here: whether a wallpaper is ready depends only on the ids given to setItems.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "ps/IPSVideoWallpaperConfig.h"
#include "ps/SimInterface.h"
#include "ps/SimListedItems.h"
#include "ps/SimSceneValues.h"

namespace ps {

// Wallpapers a test lists, with the ids whose file is present; the selection
// per scene reads back what was written.
class SimVideoWallpaperConfig : public SimInterface<IPSVideoWallpaperConfig, IPSVideoWallpaperConfigSink> {
 public:
  explicit SimVideoWallpaperConfig(SimState& state) : SimInterface("IPSVideoWallpaperConfig", state) {}

  std::uint32_t GetWallpaperCount() override { return items_.count(); }
  const PSWallpaperItem* GetWallpaperAt(std::uint32_t index) override { return items_.at(index); }
  int IsWallpaperReady(const Bsk::CStringT<char>& id) override { return items_.isReady(id.str()) ? 1 : 0; }
  int IsDownloadingWallpaper(const Bsk::CStringT<char>&) override { return 0; }
  int IsDownloadWallpaperFailed(const Bsk::CStringT<char>&) override { return 0; }
  // Answers 1 by default but starts nothing, so the id does not become ready and the two download
  // queries above keep answering 0.
  int DownloadWallpaper(const Bsk::CStringT<char>& id) override { return state_.fact("DownloadWallpaper", 1, id); }
  PSWallpaperConfig GetWallpaperConfig(PSScene scene, bool* mandatory) override {
    // Records only whether the caller passed a mandatory pointer. Nothing is written through it,
    // so the caller's variable keeps its value.
    state_.call("GetWallpaperConfig", scene, mandatory != nullptr);
    return configs_.get(scene);
  }
  void SetWallpaperConfig(PSScene scene, const PSWallpaperConfig& config) override {
    // Just the path goes into the record, while the whole configuration is kept for the getter.
    state_.call("SetWallpaperConfig", scene, config.path);
    configs_.set(scene, config);
  }

  // The items and the ready ids are handed over in one call, so a test gives both each time it
  // changes the list.
  void setItems(std::vector<PSWallpaperItem> items, std::set<std::string> readyIDs) {
    items_.set(std::move(items), std::move(readyIDs));
  }
  void reset() {
    sinks_.clear();
    items_.clear();
    configs_.clear();
  }

 private:
  SimListedItems<PSWallpaperItem> items_;
  SimSceneRecords<PSWallpaperConfig> configs_;
};

}  // namespace ps
