#pragma once

#include <mutex>
#include <string>
#include <vector>

// The General panel's data model.
class CGeneralSettingDataModel {
 public:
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
  void resetForTesting();

 private:
  std::mutex mutex_;
  std::vector<AppVersionItem> versions_;
  int publishes_ = 0;
};
