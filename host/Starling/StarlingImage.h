#pragma once

#include <memory>
#include <string>

#include "AppKit/NSImage.h"

// Named SVG resource of the module's resource folder ("images/<name>.svg");
// nil when there is no such resource.
std::shared_ptr<NSImage> resourceSvgImage(const std::string& name);
