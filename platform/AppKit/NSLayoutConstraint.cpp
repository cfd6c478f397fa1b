/*
 * Checks a visual format string against a table of named views and records it whole, without
 * solving any layout.
 */
#include "AppKit/NSLayoutConstraint.h"

#include "AppKit/NSView.h"

std::vector<NSLayoutConstraint> NSLayoutConstraint::constraintsWithVisualFormat(
    const std::string& format, unsigned options, const std::map<std::string, std::shared_ptr<NSView>>& views) {
  NSLayoutConstraint record;
  record.visualFormat = format;
  record.formatOptions = options;
  // A name runs from "[" to the next "(" or "]", so "[a(50)]-[b]" looks up "a", then "b".
  for (std::size_t open = format.find('['); open != std::string::npos; open = format.find('[', open + 1)) {
    std::size_t end = format.find_first_of("(]", open + 1);
    if (end == std::string::npos) return {};
    auto it = views.find(format.substr(open + 1, end - open - 1));
    if (it == views.end() || !it->second) return {};
    // Only the first name finds the weak pointer still empty.
    if (record.firstItem.expired()) record.firstItem = it->second;
  }
  return {record};
}
