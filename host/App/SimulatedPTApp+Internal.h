#pragma once

// What the simulated main application's source files share: its facts,
// presence and records, and the parts its API hands out.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "App/IPTAppWebServiceSink.h"
#include "App/IPTServiceMgr.h"
#include "App/NotificationSettingMgr.h"
#include "App/PTAppControls.h"
#include "Foundation/RecordLimit.h"
#include "Plover/CStringT.h"
#include "Starling/VLTheme.h"

namespace vl_ptapp {

using app_controls::PTAppSource;
using Str = Bsk::CStringT<char>;

struct Recordings {
  std::mutex mutex;
  std::vector<IPTAppWebServiceSink*> sinks;
  int registerCount = 0;
  VLRecord<std::pair<std::string, std::string>> refreshes;
  VLRecord<std::pair<std::vector<std::string>, std::string>> webRequests;
  VLRecord<std::pair<std::int32_t, std::string>> navWebs;
  VLRecord<std::array<std::string, 7>> phoneLogs;
  VLRecord<bool> signatureDeletions;
  int upgrades = 0;
  int signOutAlls = 0;
  std::shared_ptr<VLTheme> vlTheme;
  VLRecord<std::string> appBridgeEvents;
  VLRecord<std::string> assistantOptions;
  VLRecord<std::shared_ptr<NSImage>> uploadedAvatars;
  VLRecord<std::int64_t> workLocations;
};

struct State {
  std::atomic<int> restarts{0};
  std::atomic<int> aboutViews{0};
  app_controls::PTAppFacts facts;
  app_controls::NotificationSettingFacts notify;
  std::mutex presenceMutex;
  std::set<PTAppSource> missing;
  Recordings rec;
};

State& state();
inline app_controls::PTAppFacts& facts() { return state().facts; }
bool present(PTAppSource source);

template <class T>
T* ifPresent(PTAppSource source, T* object) {
  return present(source) ? object : nullptr;
}

// The numbered services and their manager.
IPTServiceMgr* serviceMgr();
std::shared_ptr<IPTService> accountService();
std::shared_ptr<IPTService> confService();
std::shared_ptr<IPTService> webService();
NotificationSettingMgr* notificationSettingMgr();
// The signed-in sessions (service 6, SimulatedDeviceListHost.cpp), the web
// service's version-2 interface and the messenger's device list.
std::shared_ptr<IPTService> deviceModule();
IPTServiceInterface* webServiceV2();
bool messengerGetMyDeviceList(void* devices);
bool messengerRefreshMyDeviceList();
bool messengerSignOutDevice(const void* request);
void resetDeviceListHost();

}  // namespace vl_ptapp
