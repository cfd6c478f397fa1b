#pragma once

#include <optional>
#include <string>

class NSView;

// The category that attaches the setting router anchor, a text, to any view.
// A nil or empty anchor is ignored, so an anchor once set can only be
// replaced by another non-empty one.
void vl_setSettingRouterAnchor(NSView& view, const std::optional<std::string>& anchor);
// nil when none was ever set.
std::optional<std::string> vl_getSettingRouterAnchor(const NSView& view);
