#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Curlew/CSettingDataModelBase.h"
#include "Curlew/PhoneNodeData.h"
#include "Dunlin/State.h"

class NSTimer;

// The phone rows of one phone kind (cloud PBX or SIP integration).
struct CStatisticsPhoneBlock {
  vui::State<bool> shown;
  vui::State<bool> secondFlag;
  vui::State<bool> survivabilityShown;
  vui::State<bool> hasCalls;
  vui::State<bool> hasCallRows;
  vui::State<std::string> registerID;
  vui::State<std::string> registerAddress;
  vui::State<std::string> switchInfo;
  vui::State<std::string> networkInterface;
  vui::State<std::string> survivabilityStatus;
  vui::State<std::string> survivabilityAddresses;
  vui::State<std::vector<PhoneNodeData>> calls;
};

// The data model of the Statistics panel. Main thread only.
class CStatisticsDataModel : public CSettingDataModelBase {
 public:
  CStatisticsDataModel();
  static CStatisticsDataModel* GetInstance() { return CSettingDataModelInstance<CStatisticsDataModel>(); }
  std::string name() const override { return "CStatisticsDataModel"; }

  // The panel's refresh timer: each tick refreshes the figures (counted).
  static constexpr double kRefreshInterval = 1.0;
  void ToggleTimer(bool on);
  bool isTimerRunning() const;
  // Reads the user's bandwidth limits again (counted).
  void UpdateBandLimitInfo();

  vui::State<std::string> cpuUsageText;
  vui::State<float> cpuUsageRatio;
  vui::State<bool> diagnosticsInstalled;
  CStatisticsPhoneBlock cloudPBX;
  CStatisticsPhoneBlock sipIntegration;

  nlohmann::json describe() const override;
  // Test controls.
  int timerStartsForTesting() const { return timerStarts_; }
  int timerStopsForTesting() const { return timerStops_; }
  int timerRefreshesForTesting() const { return timerRefreshes_; }
  int bandLimitUpdatesForTesting() const { return bandLimitUpdates_; }
  int bandLimitUpdatesOffMainThreadForTesting() const { return bandLimitOffMain_; }
  void resetForTesting() override;

 private:
  void declareBlock(const std::string& prefix, const CStatisticsPhoneBlock& block);

  std::shared_ptr<NSTimer> timer_;
  int timerStarts_ = 0;
  int timerStops_ = 0;
  int timerRefreshes_ = 0;
  int bandLimitUpdates_ = 0;
  int bandLimitOffMain_ = 0;
};
