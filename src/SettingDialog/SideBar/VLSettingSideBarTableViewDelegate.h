#pragma once

#include "AppKit/NSTableViewDataSource.h"
#include "AppKit/NSTableViewDelegate.h"

// What the side-bar table asks of its delegate beyond a table's own calls.
// The respondsTo answers stand for the optional methods' presence.
class VLSettingSideBarTableViewDelegate : public NSTableViewDelegate, public NSTableViewDataSource {
 public:
  virtual bool respondsToArrowKeys() const { return false; }
  virtual void downArrowDidPress() {}
  virtual void upArrowDidPress() {}
  virtual bool respondsToSelectHoveredRow() const { return false; }
  virtual void selectHoveredRow() {}
  virtual bool respondsToTableViewSelectedRowDidChange() const { return false; }
  virtual void tableViewSelectedRowDidChange() {}
};
