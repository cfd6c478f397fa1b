#pragma once

#include <optional>

#include "AppKit/NSColor.h"

// The application's colour-theme colour for the side bar's strong selection;
// nil in the classic theme. The theme manager is not part of this build yet,
// so this answers the classic theme.
inline std::optional<NSColor> VLSideBarCurrentThemeColor() { return std::nullopt; }
