#pragma once

#include <mutex>
#include <vector>

#include "Plover/IUnifyWebViewServiceEx.h"

// The simulated list of installed web apps behind Bsk::GetUnifyWebViewServiceEx.
class WebAppListStore : public Bsk::IUnifyWebViewServiceEx {
 public:
  static WebAppListStore& shared();
  bool GetInstalledWebApps(std::vector<Bsk::WebAppVersionInfo>& apps) override;

  // Controls: whether the service is there, whether it answers, what it lists.
  void setPresent(bool present);
  bool present();
  void setDeclines(bool declines);
  void setApps(std::vector<Bsk::WebAppVersionInfo> apps);

 private:
  std::mutex mutex_;
  bool present_ = true;
  bool declines_ = false;
  std::vector<Bsk::WebAppVersionInfo> apps_;
};
