// The personal wallpaper window's operations of the tabs hook, as its user
// works it: {"op": "gallery"} answers the window and the gallery,
// "gallery-pick" and "gallery-retry" with "index" act on an item,
// "gallery-layout" with "mode" changes the content mode and "gallery-close"
// closes the window; each answers the state afterwards.
#include "VeltSettingTabsHook.h"

#include <nlohmann/json.hpp>

#include "Foundation/NSJSONPayload.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"

namespace {
nlohmann::json galleryState(const nlohmann::json&) {
  auto tab = VLSettingMeetingTab::shared();
  auto window = tab->tapestrySettingWindow();
  if (!window) return {{"error", "the wallpaper window was never opened"}};
  auto frame = window->frame();
  auto state = tab->tapestrySettingViewController()->describe();
  state["window"] = {{"visible", window->isVisible()},
                     {"key", window->isKeyWindow()},
                     {"title", window->title()},
                     {"frame", {frame.origin.x, frame.origin.y, frame.size.width, frame.size.height}},
                     {"styleMask", window->styleMask()},
                     {"collectionBehavior", window->collectionBehavior()}};
  state["reports"] = tab->tapestrySettingViewController()->reportsForTesting();
  return state;
}

// An item's index as the request gives it; none when it is out of range.
template <class Act>
nlohmann::json onItem(const nlohmann::json& request, Act act) {
  auto index = NSJSONPayload(request).integer<std::int64_t>("index");
  if (!index || *index < 0 || !act(*VLSettingMeetingTab::shared()->tapestrySettingViewController(),
                                   static_cast<std::size_t>(*index)))
    return {{"error", "no such wallpaper"}};
  return galleryState(request);
}

nlohmann::json pick(const nlohmann::json& request) {
  return onItem(request, [](VLTapestrySettingViewController& g, std::size_t i) { return g.pickItemForTesting(i); });
}

nlohmann::json retry(const nlohmann::json& request) {
  return onItem(request, [](VLTapestrySettingViewController& g, std::size_t i) { return g.retryItemForTesting(i); });
}

nlohmann::json layout(const nlohmann::json& request) {
  auto mode = NSJSONPayload(request).integer<std::int64_t>("mode");
  if (!mode || *mode < 0) return {{"error", "no content mode"}};
  VLSettingMeetingTab::shared()->tapestrySettingViewController()->changeContentModeForTesting(
      static_cast<unsigned long>(*mode));
  return galleryState(request);
}

nlohmann::json close(const nlohmann::json& request) {
  VLSettingMeetingTab::shared()->closeTapestrySettingWindow();
  return galleryState(request);
}

const bool kGalleryOps = VeltSettingRegisterTabsOp("gallery", galleryState) &&
                         VeltSettingRegisterTabsOp("gallery-pick", pick) &&
                         VeltSettingRegisterTabsOp("gallery-retry", retry) &&
                         VeltSettingRegisterTabsOp("gallery-layout", layout) &&
                         VeltSettingRegisterTabsOp("gallery-close", close);
}  // namespace
