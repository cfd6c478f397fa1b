/*
 * Attaches a text anchor to a view as an associated value and reads it back.
 */
#include "SettingDialog/Widgets/NSView+VLSettingRouter.h"

#include "AppKit/NSView.h"

namespace {
// Only its address counts, as the key both functions use.
const char kSettingRouterAnchorKey = 0;
}  // namespace

void vl_setSettingRouterAnchor(NSView& view, const std::optional<std::string>& anchor) {
  // A missing or empty anchor leaves an earlier one in place.
  if (!anchor || anchor->empty()) return;
  view.setAssociatedValue(&kSettingRouterAnchorKey, *anchor);
}

std::optional<std::string> vl_getSettingRouterAnchor(const NSView& view) {
  const std::any* value = view.associatedValue(&kSettingRouterAnchorKey);
  if (!value) return std::nullopt;
  // The pointer form answers null for a value of another type instead of throwing.
  const auto* text = std::any_cast<std::string>(value);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}
