#pragma once

#include <nlohmann/json.hpp>

class IPBXCallModule;
class IPhoneIntegrationModule;

// The simulated calling module's phone facts and the phone service's calls.
namespace app_controls {

struct CallingModuleFacts {
  bool cloudPBXEnable = false;
  bool psiPhoneEnabled = false;
  bool sipFeatureEnabled = false;
  bool cloudPBXActive = false;
  bool connectSBAServer = false;
  nlohmann::json switchInfo = nlohmann::json::object();
  // Call forwarding, of the phone system and of the Mitel system; the two
  // settings windows are recorded in callingModuleCalls().
  bool callForwardingFeature = false, callForwardingActive = false;
  bool mitelCallForward = false, psiCallForwardingActive = false;
};
CallingModuleFacts& callingModuleFacts();

// Where the calling module posts the summary it was asked for: within the
// request, later on the main queue, or later from a pool thread.
enum class SummaryThread { Caller, MainQueue, Pool };
// A fixture: the summary's user info ("callIDs", "common",
// "callSessionSummaries") and the phone service's calls under "phoneCalls":
// {"<id>": {"peerNumber": ..., "statistics": {"localAddress": ..., ...}}}.
// Without a fixture the module posts nothing.
void loadCallSummaryFixture(const nlohmann::json& fixture, SummaryThread thread = SummaryThread::Caller);
// Posts the fixture's summary now, on the calling thread.
void postCallSummary();
int callSummaryRequests();

// Parts of the phone service's call side a test can make missing.
enum class PhoneCallSource { PBXCallModule, PBXCallService, VendorPBXModule, SIPIntegrationModule, CallServiceAPI };
void setPhoneCallSourcePresent(PhoneCallSource source, bool present);
// The account's two integration checks (vendor PBX first).
void setPhoneIntegrationChecks(bool vendorPBX, bool sip);
int vendorPBXIntegrationCheck();
int sipIntegrationCheck();

// The modules as the phone service hands them out (none when missing).
IPBXCallModule* simulatedPBXCallModule();
IPhoneIntegrationModule* simulatedVendorPBXModule();
IPhoneIntegrationModule* simulatedSIPIntegrationModule();

void resetPhoneHost();
}  // namespace app_controls
