#pragma once

#include <string>
#include <vector>

#include "SettingDialog/VLSettingItemViewController.h"

// The Video & Effects page. It brings a section of the effects page into view
// on request; the sections themselves come with the effects page.
class VLSettingVirtualViewController : public VLSettingItemViewController {
 public:
  // YES unless the SDK host's store holds key 21 with the value YES.
  static bool isVisible();

  virtual void showVB() { requests_.push_back("showVB"); }
  virtual void showFilters() { requests_.push_back("showFilters"); }
  virtual void showAvatar() { requests_.push_back("showAvatar"); }
  virtual void showVirtualEffects() { requests_.push_back("showVirtualEffects"); }
  virtual void onSearchSelect(const std::string& itemID) { requests_.push_back("onSearchSelect:" + itemID); }

  const std::vector<std::string>& requests() const { return requests_; }

 private:
  std::vector<std::string> requests_;
};
