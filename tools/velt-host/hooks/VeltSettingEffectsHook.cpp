#include "VeltSettingEffectsHook.h"

#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Base/VLSettingHelper.h"
#include "Foundation/NSJSONSerialization.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

namespace {

std::map<std::string, VeltSettingEffectsOp>& ops() {
  static std::map<std::string, VeltSettingEffectsOp> table;
  return table;
}

}  // namespace

VLVirtualEffectsMgrCore* VeltSettingEffectsManager() {
  auto& router = VLRouterCenter::shared();
  IVLVirtualEffectsMgrBase* base =
      VLSettingHelper::isConfProcess()
          ? static_cast<IVLVirtualEffectsMgrBase*>(router.singletonForProtocol<IVLVirtualEffectsMgr>().get())
          : router.singletonForProtocol<IVLSTVirtualEffectsMgr>().get();
  return dynamic_cast<VLVirtualEffectsMgrCore*>(base);
}

namespace {

nlohmann::json handle(const nlohmann::json& request) {
  auto* m = VeltSettingEffectsManager();
  if (!m) return {{"error", "no effects manager"}};
  auto op = request.value("op", std::string());
  if (auto it = ops().find(op); it != ops().end()) return it->second(*m, request);
  return {{"error", "no such op"}};
}

}  // namespace

bool VeltSettingRegisterEffectsOp(const std::string& op, VeltSettingEffectsOp handler) {
  return ops().emplace(op, std::move(handler)).second;
}

const char* VeltSettingEffectsRequest(const char* requestJSON) {
  static std::string text;
  auto request = requestJSON ? NSJSONSerialization::JSONObjectWithData(requestJSON) : std::nullopt;
  text = (request && request->is_object() ? handle(*request) : nlohmann::json{{"error", "bad request"}}).dump();
  return text.c_str();
}
