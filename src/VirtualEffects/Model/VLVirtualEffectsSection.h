#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSIndexPath.h"

// What the page forwards to each of its sections, by the section's own
// index paths. Sections answer for themselves; the base answers nothing.
class VLVirtualEffectsSection {
 public:
  virtual ~VLVirtualEffectsSection() = default;
  virtual bool enable() = 0;
  // How the developer hook names the section ("Eyebrows"); empty when unnamed.
  virtual std::string sectionName() const { return {}; }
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
  // Cells and the header and footer, made with the page's collection view
  // at the page-wide path; nil answers an empty one.
  virtual std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(NSCollectionView& view,
                                                                                  const NSIndexPath& indexPath) {
    (void)view, (void)indexPath;
    return nullptr;
  }
  virtual std::shared_ptr<NSView> viewForSupplementaryElementOfKind(NSCollectionView& view, const std::string& kind,
                                                                    const NSIndexPath& indexPath) {
    (void)view, (void)kind, (void)indexPath;
    return nullptr;
  }
  virtual NSSize referenceSizeForHeaderInSection() { return {}; }
  virtual NSSize referenceSizeForFooterInSection() { return {}; }
};
