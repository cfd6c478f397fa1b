#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Curlew/PhoneNodeData.h"
#include "Foundation/NSObject.h"

class IPBXCallService;
class ICallServiceAPI;
class IPhoneCallItem;
struct CStatisticsPhoneBlock;

// Fills the phone rows of the Statistics panel: whether they show and for
// which phone kind, the registration, switch, interface and survivability
// rows, and one record per active call. Values come from the calling module,
// the phone service and the system's network state; results go into
// CStatisticsDataModel on the main thread. nullopt stands for nil.
class VLSettingStatisticPhoneHelper : public NSObject {
 public:
  static std::shared_ptr<VLSettingStatisticPhoneHelper> make();
  ~VLSettingStatisticPhoneHelper() override;

  void setup();
  void addObserver();
  void cleanup();
  void configPhonePageInfo();
  bool isShowPhoneTab();
  std::string getSwitchInfo();
  void updateDiagnosticCallSessionSummary();
  void onUpdateDiagnosticCallSessionSummary(const nlohmann::json& userInfo);
  void applyPhonePageHeaderWithLocalIP(const std::optional<std::string>& localIP, bool cloudPBX, bool sipIntegration);
  void updateSurvivabilityInfo();
  std::string getNetworkInterfaceWithIP(const std::optional<std::string>& ip);
  void refreshIPV4Address();
  void refreshIPV6Address();
  IPBXCallService* getPBXCallService();
  ICallServiceAPI* getICallServiceAPI();

  // A call's record from a summary or a call item.
  std::string phoneStatisticsStringForKey(const std::string& key, const nlohmann::json& summary) const;
  const nlohmann::json* phoneStatisticsNumberForKey(const std::string& key, const nlohmann::json& summary) const;
  bool appendHybridPhoneNodeForCallID(const std::string& callID, const nlohmann::json& summary,
                                      std::vector<PhoneNodeData>* callNodes) const;
  // nullopt when the item has no statistics.
  static std::optional<PhoneNodeData> phoneNodeForCallItem(const std::string& callID, IPhoneCallItem& item);

  // Properties.
  const std::optional<std::map<std::string, std::string>>& ipNicDictionary() const { return ipNicDictionary_; }
  const std::optional<std::string>& registerIPAndPortString() const { return registerIPAndPortString_; }
  const std::optional<std::string>& loaclIPString() const { return loaclIPString_; }
  const std::optional<std::string>& registerIDString() const { return registerIDString_; }
  const std::optional<std::string>& switchInfoString() const { return switchInfoString_; }
  const std::optional<std::string>& nodeServerStatus() const { return nodeServerStatus_; }
  const std::optional<std::vector<std::string>>& nodeServerIPS() const { return nodeServerIPS_; }

 private:
  void refreshAddresses(const char* family);
  void applyHeaderToBlock(CStatisticsPhoneBlock& block, const std::string& interfaceName);
  static void writeCalls(CStatisticsPhoneBlock& block, const std::vector<PhoneNodeData>& calls);

  std::optional<std::map<std::string, std::string>> ipNicDictionary_{std::in_place};
  std::optional<std::string> registerIPAndPortString_ = "--";
  std::optional<std::string> loaclIPString_ = "--";
  std::optional<std::string> registerIDString_ = "--";
  std::optional<std::string> switchInfoString_ = "--";
  std::optional<std::string> nodeServerStatus_ = "--";
  std::optional<std::vector<std::string>> nodeServerIPS_;
  bool observing_ = false;
};
