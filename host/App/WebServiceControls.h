#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class INBWebServiceAPI;

// Test and velt-host controls of the simulated web service's update checks
// and proxy settings (host/App/SimulatedWebService.cpp).
namespace app_controls {

struct UpdateCheck {
  std::int32_t productType = 0;
  std::string requestId;
  bool isManual = false;
};

// A reply of the web back end, as the host hands it to the download manager.
struct UpdateReply {
  std::uint32_t resourceType = 0;
  std::string latestVersion;
  std::string downloadURL;
  std::string releaseNote;
  std::string requestId;
  std::int64_t result = 0;
};

// Whether the web service takes a check (true at start).
void setUpdateCheckAccepted(bool accepted);
// Every check the web service took or refused, in order.
std::vector<UpdateCheck> updateChecks();
// When a server is set, every taken check is answered on the main queue
// with "<server>/product-<type>.zip" and the offered version ("1.0.0"
// unless set for the product type).
void setComponentServer(const std::string& url);
std::string componentServer();
void setOfferedVersion(std::int32_t productType, const std::string& version);
// Where the host delivers replies (the simulated host: the download manager).
void setUpdateReplyReceiver(std::function<void(const UpdateReply&)> receiver);
// Answers a check now, as the back end would.
void deliverUpdateReply(const UpdateReply& reply);

// The proxy user and password the service gives (none at start).
void setProxyCredential(bool available, const std::string& userName, const std::string& password);
std::vector<std::string> proxyQueries();

INBWebServiceAPI* simulatedWebService();
void resetSimulatedWebService();

}  // namespace app_controls
