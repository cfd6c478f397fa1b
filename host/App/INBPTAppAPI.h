#pragma once

#include <cstdint>
#include <vector>

#include "Plover/CStringT.h"

class IPTServiceMgr;
class IVeltMessenger;
class INVQPTUserProfile;
class INBPTSettingHelper;
class NotificationSettingMgr;
class INBWebServiceAPI;
namespace VlPTKbCryptoNS {
class IVlKbService;
struct VlKbInitParam;
}  // namespace VlPTKbCryptoNS

// The main application's API.
class INBPTAppAPI {
 public:
  virtual ~INBPTAppAPI() = default;
  virtual IPTServiceMgr* GetServiceMgr() = 0;
  virtual IVeltMessenger* GetVeltMessenger() = 0;
  virtual INVQPTUserProfile* GetUserProfile() = 0;
  virtual INBPTSettingHelper* GetPTSettingHelper() = 0;
  virtual NotificationSettingMgr* GetNotificationSettingMgr(int kind) = 0;
  virtual INBWebServiceAPI* GetWebServiceAPI() = 0;

  // YES when names are shown as the display name rather than first and last.
  virtual bool IsUseDisplayNameStyle() = 0;
  virtual int AllowMultiDeviceLogin() = 0;
  // Non-zero when the account turns virtual backgrounds on.
  virtual int IsVideoVirtualBkgndEnabled() = 0;
  // 0 when the browser was opened.
  virtual std::int32_t NavWebWithDefaultBrowser(std::int32_t kind, const char* utf8Url) = 0;
  virtual int Upgrade2PaidUser() = 0;
  virtual int SignMeOutOfAllDevices() = 0;
  virtual Bsk::CStringT<char> GetVeltDomain(int kind) = 0;
  virtual Bsk::CStringT<char> GetVeltIQHomePageURL() = 0;
  // Asks the back end to refresh a data item ("UserDeviceList"); the answer
  // arrives later as the item's update event.
  virtual void RefreshDataItems(const Bsk::CStringT<char>& first, const Bsk::CStringT<char>& item) = 0;

  // The key-backup service. Loading answers non-zero when the folder's
  // crypto bundle was loaded.
  virtual std::int32_t LoadKbCryptoBundle(const Bsk::CStringT<char>& path) = 0;
  virtual std::int32_t IsKbServiceInitialized() = 0;
  virtual void StartKbService() = 0;
  virtual VlPTKbCryptoNS::IVlKbService* GetKbService() = 0;
  // Fills the service's start record; its strings may hold credentials.
  virtual void GetKbInitParam(VlPTKbCryptoNS::VlKbInitParam& param) = 0;
  virtual void LaunchEscrowService() = 0;
  virtual Bsk::CStringT<char> GetComputerName() = 0;
  // The host of the meeting the user is in; empty outside meetings.
  virtual Bsk::CStringT<char> GetActiveMeetingHostID() = 0;
};
