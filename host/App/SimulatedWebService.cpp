// The simulated web service's update checks and proxy settings.

#include <map>
#include <mutex>

#include "App/INBWebServiceAPI.h"
#include "App/WebServiceControls.h"
#include "Foundation/NSRunLoop.h"

using Str = Bsk::CStringT<char>;

namespace {

constexpr const char* kDefaultOfferedVersion = "1.0.0";

struct WebServiceState {
  std::mutex mutex;
  bool accepted = true;
  std::vector<app_controls::UpdateCheck> checks;
  std::string server;
  std::map<std::int32_t, std::string> versions;
  std::function<void(const app_controls::UpdateReply&)> receiver;
  bool proxyAvailable = false;
  std::string proxyUser, proxyPassword;
  std::vector<std::string> proxyQueries;
  int nextRequest = 1;
};

WebServiceState& webState() {
  static auto* s = new WebServiceState();
  return *s;
}

class SimWebService : public INBWebServiceAPI {
 public:
  bool CheckUpdateForProductType(std::int32_t productType, Str& requestId, bool isManual) override {
    auto& s = webState();
    std::unique_lock lock(s.mutex);
    std::string id = s.accepted ? "update-check-" + std::to_string(s.nextRequest++) : std::string();
    s.checks.push_back({productType, id, isManual});
    if (!s.accepted) return false;
    requestId = Str(id);
    if (s.server.empty()) return true;
    app_controls::UpdateReply reply;
    reply.latestVersion = s.versions.count(productType) ? s.versions[productType] : kDefaultOfferedVersion;
    reply.downloadURL = s.server + "/product-" + std::to_string(productType) + ".zip";
    reply.requestId = id;
    lock.unlock();
    NSRunLoop::mainRunLoop().post([reply] { app_controls::deliverUpdateReply(reply); });
    return true;
  }

  bool GetProxySettingsForURL(const char* utf8Url, Str& userName, Str& password, Str& proxyAddress,
                              std::int32_t& proxyPort) override {
    auto& s = webState();
    std::lock_guard lock(s.mutex);
    s.proxyQueries.push_back(utf8Url ? utf8Url : "");
    if (!s.proxyAvailable) return false;
    userName = Str(s.proxyUser);
    password = Str(s.proxyPassword);
    proxyAddress = Str();
    proxyPort = 0;
    return true;
  }
};

}  // namespace

namespace app_controls {

void setUpdateCheckAccepted(bool accepted) {
  std::lock_guard lock(webState().mutex);
  webState().accepted = accepted;
}

std::vector<UpdateCheck> updateChecks() {
  std::lock_guard lock(webState().mutex);
  return webState().checks;
}

void setComponentServer(const std::string& url) {
  std::string trimmed = url;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  std::lock_guard lock(webState().mutex);
  webState().server = trimmed;
}

std::string componentServer() {
  std::lock_guard lock(webState().mutex);
  return webState().server;
}

void setOfferedVersion(std::int32_t productType, const std::string& version) {
  std::lock_guard lock(webState().mutex);
  webState().versions[productType] = version;
}

void setUpdateReplyReceiver(std::function<void(const UpdateReply&)> receiver) {
  std::lock_guard lock(webState().mutex);
  webState().receiver = std::move(receiver);
}

void deliverUpdateReply(const UpdateReply& reply) {
  std::function<void(const UpdateReply&)> receiver;
  {
    std::lock_guard lock(webState().mutex);
    receiver = webState().receiver;
  }
  if (receiver) receiver(reply);
}

void setProxyCredential(bool available, const std::string& userName, const std::string& password) {
  std::lock_guard lock(webState().mutex);
  webState().proxyAvailable = available;
  webState().proxyUser = userName;
  webState().proxyPassword = password;
}

std::vector<std::string> proxyQueries() {
  std::lock_guard lock(webState().mutex);
  return webState().proxyQueries;
}

INBWebServiceAPI* simulatedWebService() {
  static auto* service = new SimWebService();
  return service;
}

void resetSimulatedWebService() {
  std::lock_guard lock(webState().mutex);
  auto& s = webState();
  s.accepted = true;
  s.checks.clear();
  s.server.clear();
  s.versions.clear();
  s.receiver = nullptr;
  s.proxyAvailable = false;
  s.proxyUser.clear();
  s.proxyPassword.clear();
  s.proxyQueries.clear();
  s.nextRequest = 1;
}

}  // namespace app_controls
