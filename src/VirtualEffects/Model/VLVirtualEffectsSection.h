#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSIndexPath.h"
#include "AppKit/NSView.h"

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
  virtual std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) {
    (void)indexPath;
    return std::make_shared<NSCollectionViewItem>();
  }
  // Headers and footers (NSCollectionElementKindSection...); an empty view for a kind the section has not.
  virtual std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind,
                                                                    const NSIndexPath& indexPath) {
    (void)kind, (void)indexPath;
    return std::make_shared<NSView>();
  }
  virtual NSSize sizeForItemAtIndexPath(const NSIndexPath& indexPath) {
    (void)indexPath;
    return {};
  }
  virtual NSSize referenceSizeForHeaderInSection(std::int64_t section) {
    (void)section;
    return {};
  }
  virtual NSSize referenceSizeForFooterInSection(std::int64_t section) {
    (void)section;
    return {};
  }
  virtual bool shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) {
    (void)select, (void)indexPath;
    return false;
  }
  virtual void changeVLSelected(bool selected, const NSIndexPath& indexPath) { (void)selected, (void)indexPath; }
};
