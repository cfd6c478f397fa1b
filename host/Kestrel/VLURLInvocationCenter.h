#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Module name of the main application's process.
extern const char* const VLURLInvocationModuleNamePT;

// One action of a handler class (vl_urlActionInfo_<n>): the action name, the
// selector that serves it (with a trailing colon when it takes the payload)
// and the call on the handler's shared target. An action that answers (its
// method returns an object) sets `respond` instead of `perform`; the answer
// is the reply to a bus call. It also gets the calling process's child id
// as the bus knows it ("" for this process), never one a payload names.
struct VLURLAction {
  std::string actionName;
  std::string selectorName;
  std::function<void(const nlohmann::json& payload)> perform;
  std::function<nlohmann::json(const nlohmann::json& payload, const std::string& sender)> respond = nullptr;
};

// What a handler class answers: vl_urlRequestInfo ({"moduleName",
// "featurePath"}) and its actions numbered from 1.
struct VLURLHandlerClass {
  std::string className;
  nlohmann::json requestInfo;
  std::vector<VLURLAction> actions;
};

// Serves "<featurePath>/<actionName>" calls, made in process or published by
// another process on the toPTBus.
class VLURLInvocationCenter {
 public:
  static VLURLInvocationCenter& shared();

  void registerHandlerClass(VLURLHandlerClass handler);
  // Answers whether a handler served the call; the action's answer (null
  // when it gives none) goes to `reply` when given. sender: the child id of
  // the process that made the call ("" for this one).
  bool invoke(const std::string& moduleName, const std::string& path, const nlohmann::json& payload = nullptr,
              nlohmann::json* reply = nullptr, const std::string& sender = "");
  std::vector<VLURLHandlerClass> handlerClasses();

  // Test control: forgets the handlers and stops listening on the bus.
  void resetForTesting();

 private:
  void listenOnBus(const std::string& featurePath);

  std::mutex mutex_;
  std::vector<VLURLHandlerClass> handlers_;
  // One bus subscription per feature path, however many handlers serve it.
  std::map<std::string, std::uint64_t> listening_;
};
