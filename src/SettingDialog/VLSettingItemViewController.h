#pragma once

#include <memory>
#include <string>

#include "Foundation/NSObject.h"

class IVLSettingBaseTab;

// A tab's page. The tab owns it; the page points back at its tab weakly.
class VLSettingItemViewController : public NSObject {
 public:
  std::shared_ptr<IVLSettingBaseTab> tab() const { return tab_.lock(); }
  void setTab(std::weak_ptr<IVLSettingBaseTab> tab) { tab_ = std::move(tab); }

  const std::string& deeplinkID() const { return deeplinkID_; }
  void setDeeplinkID(std::string deeplinkID) { deeplinkID_ = std::move(deeplinkID); }

  // Releases the page's panel or content; the tab calls it before dropping the page.
  virtual void cleanUp() {}
  // The settings search is about to run over the page's panel.
  virtual void userWillSearch() {}

 private:
  std::weak_ptr<IVLSettingBaseTab> tab_;
  std::string deeplinkID_;
};
