#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AppKit/NSLayoutConstraint.h"
#include "AppKit/NSView.h"

// Constraints as text, for tests and velt-host: "top = page.top + 40",
// "height >= 24 @999" (the first item left out, the priority shown when not
// required). nameOf names the second item.
std::string vl_describeConstraint(const NSLayoutConstraint& constraint,
                                  const std::function<std::string(const NSView*)>& nameOf);
// The active constraints whose first item is the view, from its superview and
// itself, in the order they were made.
std::vector<NSLayoutConstraint> vl_constraintsOf(const NSView& view);
