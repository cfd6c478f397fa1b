#include "Kestrel/VLURLInvocationCenter.h"

#include "Foundation/VLKitShared.h"
#include "Kestrel/VLXProcEventBus.h"

const char* const VLURLInvocationModuleNamePT = "PT";

VLURLInvocationCenter& VLURLInvocationCenter::shared() { return *VLKitShared<VLURLInvocationCenter>(); }

void VLURLInvocationCenter::registerHandlerClass(VLURLHandlerClass handler) {
  std::string featurePath = handler.requestInfo.value("featurePath", "");
  {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  if (!featurePath.empty()) listenOnBus(featurePath);
}

void VLURLInvocationCenter::listenOnBus(const std::string& featurePath) {
  std::lock_guard lock(mutex_);
  if (listening_.count(featurePath)) return;
  // Each call is served once: invoke() picks the action of the path.
  listening_[featurePath] = VLXProcEventBus::toPTBus()->respond(
      featurePath + "/", [](const std::string& path, const nlohmann::json& payload, const std::string& sender) {
        nlohmann::json reply;
        VLURLInvocationCenter::shared().invoke(VLURLInvocationModuleNamePT, path, payload, &reply, sender);
        return reply;
      });
}

bool VLURLInvocationCenter::invoke(const std::string& moduleName, const std::string& path,
                                   const nlohmann::json& payload, nlohmann::json* reply, const std::string& sender) {
  auto slash = path.find('/');
  if (slash == std::string::npos) return false;
  std::string featurePath = path.substr(0, slash), actionName = path.substr(slash + 1);
  std::function<void(const nlohmann::json&)> perform;
  std::function<nlohmann::json(const nlohmann::json&, const std::string&)> respond;
  {
    std::lock_guard lock(mutex_);
    for (const auto& handler : handlers_) {
      if (handler.requestInfo.value("moduleName", "") != moduleName ||
          handler.requestInfo.value("featurePath", "") != featurePath)
        continue;
      for (const auto& action : handler.actions)
        if (action.actionName == actionName) {
          perform = action.perform;
          respond = action.respond;
        }
    }
  }
  if (!perform && !respond) return false;
  const nlohmann::json& given = payload.is_object() ? payload : nlohmann::json::object();
  if (respond) {
    auto answer = respond(given, sender);
    if (reply) *reply = std::move(answer);
  } else {
    perform(given);
  }
  return true;
}

std::vector<VLURLHandlerClass> VLURLInvocationCenter::handlerClasses() {
  std::lock_guard lock(mutex_);
  return handlers_;
}

void VLURLInvocationCenter::resetForTesting() {
  std::map<std::string, std::uint64_t> listening;
  {
    std::lock_guard lock(mutex_);
    handlers_.clear();
    listening.swap(listening_);
  }
  for (const auto& [_, token] : listening) VLXProcEventBus::toPTBus()->unsubscribe(token);
}
