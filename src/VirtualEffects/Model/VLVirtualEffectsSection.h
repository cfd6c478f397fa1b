#pragma once

#include <cstdint>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSIndexPath.h"

// What the page forwards to each of its sections, by the section's own
// index paths. Sections answer for themselves; the base answers nothing.
class VLVirtualEffectsSection {
 public:
  virtual ~VLVirtualEffectsSection() = default;
  virtual bool enable() = 0;
  virtual void reloadData() {}
  virtual bool needCheckPinhole() { return false; }
  virtual std::int64_t numberOfItems() { return 0; }
  virtual NSSize sizeForItemAtIndexPath(const NSIndexPath& indexPath) {
    (void)indexPath;
    return {};
  }
  virtual bool shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) {
    (void)select, (void)indexPath;
    return false;
  }
  virtual void changeVLSelected(bool selected, const NSIndexPath& indexPath) { (void)selected, (void)indexPath; }
};
