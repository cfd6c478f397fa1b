#pragma once

#include <functional>
#include <memory>

#include "AppKit/NSView.h"

// The kit's view hook setViewFrameSizeDidChanged: on any view: the block runs
// after each change of the view's size (not of its origin). A later call
// replaces the block; an empty one removes it. Kept with the view.
void vl_setViewFrameSizeDidChanged(const std::shared_ptr<NSView>& view, std::function<void()> block);
