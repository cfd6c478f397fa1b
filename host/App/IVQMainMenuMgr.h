#pragma once

#include <memory>

class NSMenuItem;

// The host's main menu asks its item delegates whether an item is valid and
// tells them of clicks.
class VQMainMenuItemDelegate {
 public:
  virtual ~VQMainMenuItemDelegate() = default;
  virtual bool isValidForMenuItem(unsigned long menuItemID, NSMenuItem* menuItem) = 0;
  virtual void menuItemClicked(unsigned long menuItemID, NSMenuItem* menuItem) = 0;
};

class IVQMainMenuMgr {
 public:
  virtual ~IVQMainMenuMgr() = default;
  virtual void registerDelegate(const std::weak_ptr<VQMainMenuItemDelegate>& delegate,
                                unsigned long systemMenuItem) = 0;
};
