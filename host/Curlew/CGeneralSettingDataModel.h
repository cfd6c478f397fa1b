#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Curlew/CSettingDataModelBase.h"

// The General panel's data model.
class CGeneralSettingDataModel : public CSettingDataModelBase {
 public:
  std::string name() const override { return "CGeneralSettingDataModel"; }
  struct AppVersionItem {
    std::string displayName;
    std::string icon;
    std::string version;
    bool operator==(const AppVersionItem&) const = default;
  };

  static CGeneralSettingDataModel* GetInstance();
  // The web-app versions the General page lists.
  void SetVeltOrchardVersions(const std::vector<AppVersionItem>& versions);

  std::vector<AppVersionItem> veltOrchardVersionsForTesting();
  int veltOrchardVersionsPublishCountForTesting();
  void resetForTesting() override;

 private:
  std::vector<AppVersionItem> versions_;
  int publishes_ = 0;
};
