/*
 * Sets the facts the simulated main application answers from, reads back what it was asked to do,
 * and restores its defaults. The simulated services look facts up on each call, so a change shows
 * in the next answer. Recorded calls live in state().rec and are returned as copies made under its
 * mutex. Control also runs the other way: deliverKickoutDevice sends an event into the sinks that
 * were registered with the web service.
 */
#include "App/EventTrackerControls.h"
#include "App/PTAppControls.h"
#include "App/SimulatedPTApp+Internal.h"
#include "App/VLProductBuildMgr.h"
#include "App/WebServiceControls.h"

using namespace vl_ptapp;

namespace app_controls {

PTAppFacts& ptAppFacts() { return facts(); }

NotificationSettingFacts& notificationSettings() { return state().notify; }

std::vector<std::string> assistantOptionUpdates() {
  auto& rec = state().rec;
  std::lock_guard lock(rec.mutex);
  return rec.assistantOptions;
}

std::vector<std::string> appBridgeEvents() {
  auto& rec = state().rec;
  std::lock_guard lock(rec.mutex);
  return rec.appBridgeEvents;
}

int applicationRestarts() { return state().restarts.load(); }
int aboutViewShows() { return state().aboutViews.load(); }

std::vector<std::int64_t> workLocationCalls() {
  auto& rec = state().rec;
  std::lock_guard lock(rec.mutex);
  return rec.workLocations;
}

void resetSimulatedPTApp() {
  // Assigning in place keeps a reference obtained from ptAppFacts() valid; it shows the defaults
  // from here on.
  facts() = PTAppFacts();
  state().restarts = 0;
  state().aboutViews = 0;
  state().notify = NotificationSettingFacts();
  resetSimulatedWebService();
  resetSimulatedEventTracker();
  resetDeviceListHost();
  {
    // The block ends this lock before rec.mutex is taken, so the two are not held together.
    std::lock_guard lock(state().presenceMutex);
    state().missing.clear();
  }
  auto& rec = state().rec;
  std::lock_guard lock(rec.mutex);
  // Registrations go as well as records, so a sink must register again after a reset to receive
  // events.
  rec.sinks.clear();
  rec.registerCount = 0;
  rec.refreshes.clear();
  rec.appBridgeEvents.clear();
  rec.assistantOptions.clear();
  rec.workLocations.clear();
  rec.webRequests.clear();
  rec.navWebs.clear();
  rec.phoneLogs.clear();
  rec.signatureDeletions.clear();
  rec.upgrades = 0;
  rec.signOutAlls = 0;
  rec.vlTheme.reset();
  rec.uploadedAvatars.clear();
  VLProductBuildMgr::setBuildForQRVForTesting(false);
}

void signIn(const std::string& firstName, const std::string& lastName) {
  facts().loggedIn = true;
  facts().firstName = firstName;
  facts().lastName = lastName;
}

// Flips the login flag alone; the names given to signIn remain in the facts.
void signOut() { facts().loggedIn = false; }
void setInMeeting(bool inMeeting) { facts().inMeeting = inMeeting; }

void setAccountFacts(bool paidUser, bool canUpgrade, bool canAccessWebService) {
  facts().paidUser = paidUser;
  facts().canUpgrade = canUpgrade;
  facts().canAccessWebService = canAccessWebService;
}

std::vector<IPTAppWebServiceSink*> webServiceSinks() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.sinks;
}
int webServiceRegisterCount() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.registerCount;
}
std::vector<std::pair<std::string, std::string>> refreshDataItemsCalls() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.refreshes;
}
std::vector<std::pair<std::vector<std::string>, std::string>> webDataRequests() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.webRequests;
}
std::vector<std::pair<std::int32_t, std::string>> navWebCalls() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.navWebs;
}
std::vector<std::array<std::string, 7>> phoneLogRecords() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.phoneLogs;
}
std::vector<std::shared_ptr<NSImage>> uploadedAvatars() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.uploadedAvatars;
}
int upgradeCalls() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.upgrades;
}
std::vector<bool> personalizedSignatureDeletions() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.signatureDeletions;
}
int signOutAllCalls() {
  std::lock_guard lock(state().rec.mutex);
  return state().rec.signOutAlls;
}

void deliverKickoutDevice(const std::string& deviceInfo, unsigned int result) {
  // Nothing is delivered when either the service or its interface is marked missing, even if sinks
  // are registered.
  if (!present(PTAppSource::WebService) || !present(PTAppSource::WebServiceAPI)) return;
  Str info(deviceInfo);
  // webServiceSinks() returns a copy and has released the mutex by now, so a sink can register or
  // unregister from inside its callback without deadlock.
  for (auto* sink : webServiceSinks()) sink->OnKickoutDevice(info, result);
}

}  // namespace app_controls
