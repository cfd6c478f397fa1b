#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/IVeltMessenger.h"
#include "App/UserDeviceRecord.h"

class VLReceiveCallSettingAPI;

// Test and velt-host controls of the account's signed-in places
// (host/App/SimulatedDeviceListHost.cpp): the sessions of module 6's
// interface 8, the web service's device sign-out, the messenger's chat
// devices, and the calling module and account switcher the sign-outs ask.
// Set facts from the main thread; the session reads come from any thread.
namespace app_controls {

// Fixtures: a JSON array of records. A text is a string or {"hex": "ff fe"}
// for bytes that need not be UTF-8. Session fields: identifier, type, name,
// hardware, os, location, lastLoginTime, current, msdk. Chat-device fields:
// name, id, resource, current, signOutSupported, presence, presenceStatus,
// resourceType. An error text when the file does not read.
std::filesystem::path defaultUserDevicesFixture();
std::filesystem::path defaultChatDevicesFixture();
std::optional<std::string> loadUserDeviceRecords(const std::filesystem::path& fixture);
std::optional<std::string> loadChatDevices(const std::filesystem::path& fixture);

// Sessions. A read copies the records as they are when it is made.
void setUserDeviceRecords(std::vector<UserDeviceRecord> records);
std::vector<UserDeviceRecord> userDeviceRecords();
int userDeviceListReads();
// While held, every read waits (with its copy) until it is let go, so two
// loads can overlap and finish in any order.
void holdUserDeviceListReads(bool hold);
// Blocks until this many reads wait.
void waitForHeldUserDeviceListReads(std::size_t count);
// Lets the held read go: 0 is the oldest still waiting.
void releaseHeldUserDeviceListRead(std::size_t index);

// The web service's device sign-outs: {domain, identifier, output, number}.
struct DeviceSignOutCall {
  std::string domain, deviceIdentifier, output;
  std::int32_t number = 0;
};
std::vector<DeviceSignOutCall> deviceSignOutCalls();

// The messenger's chat devices.
void setChatDevices(std::vector<vDeviceInfo> devices);
int chatDeviceListRefreshes();
struct ChatDeviceSignOut {
  std::string deviceID, resource;
};
std::vector<ChatDeviceSignOut> chatDeviceSignOuts();
void setChatDeviceSignOutAnswer(bool wentOut);

// The calling module (VLReceiveCallSettingAPI), registered on demand.
std::shared_ptr<VLReceiveCallSettingAPI> installCallQueueHost();
// The account switcher (IVLSwitchAccountMgr): nullopt takes it away.
void setSwitchAccountHidesSignOut(std::optional<bool> hides);
// Its profile-menu rows ("Switch Account", "Sign Out") when offered, and the
// accounts of the menu under the e-mail; choosing one is recorded
// ("switchAccount", "signOut", "switchTo <account>").
struct SwitchAccountFacts {
  bool switchRow = true, signOutRow = true;
  std::vector<std::string> accounts{"avery@work.example", "avery@home.example"};
};
SwitchAccountFacts& switchAccountFacts();
std::vector<std::string> switchAccountCalls();

}  // namespace app_controls
