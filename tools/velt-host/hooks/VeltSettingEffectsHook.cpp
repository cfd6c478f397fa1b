#include "VeltSettingEffectsHook.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/VLSettingHelper.h"
#include "Foundation/NSJSONSerialization.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBTile.h"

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

nlohmann::json describePage(VLVirtualEffectsPage& page) {
  std::vector<std::string> sections;
  for (const auto& s : page.sections()) sections.push_back(s->enable() ? "enabled" : "disabled");
  return {{"scene", page.scene()},
          {"onScreen", page.isOnScreen()},
          {"tab", page.selectedTab()},
          {"strip", page.selectedTabTag()},
          {"reloads", page.reloadCount()},
          {"previewUpdates", page.previewUpdateCount()},
          {"sections", sections}};
}

nlohmann::json describeBackgrounds(VLVirtualEffectsMgrCore& m) {
  static const char* const kKinds[] = {"none", "blur", "image", "video", "add", "create"};
  nlohmann::json list = nlohmann::json::array();
  for (const auto& item : m.vbItems()) {
    auto* tile = dynamic_cast<VLVirtualEffectsVBTile*>(item.get());
    auto kind = tile ? tile->vbItemType() : -1;
    list.push_back({{"kind", kind >= 0 && kind < 6 ? kKinds[kind] : "?"},
                    {"name", item->name()},
                    {"guid", tile ? tile->vbGuid() : std::string()},
                    {"path", tile ? tile->vbPath() : std::string()},
                    {"selected", item->isSelected()},
                    {"disabled", item->showDisable()},
                    {"deletable", item->canDelete()},
                    {"downloading", item->showDownload()},
                    {"downloadFailed", item->showDownloadError()},
                    {"disableTip", item->disableTip()},
                    {"descriptionTip", item->descriptionTip()}});
  }
  return list;
}

nlohmann::json describeWindow(VLVirtualEffectsMgrCore& m) {
  auto window = m.virtualEffectsWindow();
  if (!window) return nullptr;
  auto f = window->frame();
  auto page = window->virtualEffectsViewController();
  return {{"visible", window->isVisible()},
          {"frame", {f.origin.x, f.origin.y, f.size.width, f.size.height}},
          {"title", window->titleLabel()->stringValue()},
          {"closeButton", window->closeButton()->accessibilityLabel()},
          {"level", window->level()},
          {"collectionBehavior", window->collectionBehavior()},
          {"page", page ? describePage(*page) : nlohmann::json()}};
}

nlohmann::json describePages(VLVirtualEffectsMgrCore& m) {
  nlohmann::json pages = nlohmann::json::array();
  for (const auto& [scene, page] : m.pages()) pages.push_back(describePage(*page));
  return pages;
}

nlohmann::json describeState(VLVirtualEffectsMgrCore& m) {
  auto pages = describePages(m);
  using Query = bool (IVLVirtualEffectsMgrBase::*)();
  const std::pair<const char*, Query> queries[] = {
      {"isVideoVBEnable", &IVLVirtualEffectsMgrBase::isVideoVBEnable},
      {"isVideoVirtualBkgndLocked", &IVLVirtualEffectsMgrBase::isVideoVirtualBkgndLocked},
      {"isForceEnableVideoVirtualBkgnd", &IVLVirtualEffectsMgrBase::isForceEnableVideoVirtualBkgnd},
      {"isDynamicVideoVirtualBkgndEnabled", &IVLVirtualEffectsMgrBase::isDynamicVideoVirtualBkgndEnabled},
      {"isGenerativeAIVBEnabled", &IVLVirtualEffectsMgrBase::isGenerativeAIVBEnabled},
      {"is3DAvatarEnabled", &IVLVirtualEffectsMgrBase::is3DAvatarEnabled},
      {"isAnimal3DAvatarEnabled", &IVLVirtualEffectsMgrBase::isAnimal3DAvatarEnabled},
      {"isCustom3DAvatarEnabled", &IVLVirtualEffectsMgrBase::isCustom3DAvatarEnabled},
      {"isFaceMakeupEnabled", &IVLVirtualEffectsMgrBase::isFaceMakeupEnabled},
      {"isStudioEffectsEnabled", &IVLVirtualEffectsMgrBase::isStudioEffectsEnabled},
      {"isCartoonAvatarReachedLimit", &IVLVirtualEffectsMgrBase::isCartoonAvatarReachedLimit},
      {"canSupport3DAvatarEffect", &IVLVirtualEffectsMgrBase::canSupport3DAvatarEffect},
      {"canSupportFaceMakeup", &IVLVirtualEffectsMgrBase::canSupportFaceMakeup},
      {"isDeviceSupportAttentionLight", &IVLVirtualEffectsMgrBase::isDeviceSupportAttentionLight},
      {"isSupportGreenVirtualBackgroundVideo", &IVLVirtualEffectsMgrBase::isSupportGreenVirtualBackgroundVideo},
      {"isSupportSmartVirtualBackgroundVideo", &IVLVirtualEffectsMgrBase::isSupportSmartVirtualBackgroundVideo},
      {"isSupportSmartVirtualBackground", &IVLVirtualEffectsMgrBase::isSupportSmartVirtualBackground},
      {"isSupportBlurVirtualBackground", &IVLVirtualEffectsMgrBase::isSupportBlurVirtualBackground},
      {"shouldShowPoseCorrectionSetting", &IVLVirtualEffectsMgrBase::shouldShowPoseCorrectionSetting},
      {"isPoseCorrectionEnabled", &IVLVirtualEffectsMgrBase::isPoseCorrectionEnabled},
      {"isAttentionLightEnabled", &IVLVirtualEffectsMgrBase::isAttentionLightEnabled},
      {"is3DAvatarOpened", &IVLVirtualEffectsMgrBase::is3DAvatarOpened},
      {"isLipsyncOpened", &IVLVirtualEffectsMgrBase::isLipsyncOpened},
      {"avatarSettingIsUsePhotorealisticAvatar", &IVLVirtualEffectsMgrBase::avatarSettingIsUsePhotorealisticAvatar},
      {"isImmersiveDisableVB", &IVLVirtualEffectsMgrBase::isImmersiveDisableVB},
      {"isVBSettingEffective", &IVLVirtualEffectsMgrBase::isVBSettingEffective},
      {"vbSettingIsUseBlur", &IVLVirtualEffectsMgrBase::vbSettingIsUseBlur},
      {"vbSettingIsUseSmartVB", &IVLVirtualEffectsMgrBase::vbSettingIsUseSmartVB},
  };
  nlohmann::json answers = nlohmann::json::object();
  for (const auto& [queryName, query] : queries) answers[queryName] = (m.*query)();
  if (auto* meeting = dynamic_cast<IVLVirtualEffectsMgr*>(&m)) {
    answers["isFaceMakeupLocked"] = meeting->isFaceMakeupLocked();
    answers["isPhotoGenerationAvatarEnabled"] = meeting->isPhotoGenerationAvatarEnabled();
  }
  if (auto* main = dynamic_cast<IVLSTVirtualEffectsMgr*>(&m)) {
    answers["isMeetingDisableMirror"] = main->isMeetingDisableMirror();
    answers["isVideoCutout"] = main->isVideoCutout();
    answers["isVideoEnableAlphaMask"] = main->isVideoEnableAlphaMask();
    answers["isDeepfakeEffectsDisabled"] = main->isDeepfakeEffectsDisabled();
  }
  answers["humanCartoonAvatarCount"] = m.humanCartoonAvatarCount();
  answers["calculateVideoSettingHeight"] = m.calculateVideoSettingHeight();
  auto colour = m.getVBReplaceColor();
  answers["getVBReplaceColor"] = colour ? nlohmann::json(colour->light()) : nlohmann::json();
  return {{"manager", m.className()}, {"pages", pages}, {"answers", answers}};
}

nlohmann::json handle(const nlohmann::json& request) {
  auto* m = VeltSettingEffectsManager();
  if (!m) return {{"error", "no effects manager"}};
  auto op = request.value("op", std::string());
  if (op == "window") {
    auto action = request.value("action", std::string());
    if (action.empty()) {
      // only the answer
    } else if (action == "show") {
      m->showVirtualEffectsWindow();
    } else if (action == "close") {
      m->closeVirtualEffectsWindow();
    } else if (action == "vb") {
      m->showVB();
    } else if (action == "filters") {
      m->showFilters();
    } else if (action == "avatar") {
      m->showAvatar();
    } else if (action == "effects") {
      m->showVirtualEffects();
    } else {
      return {{"error", "no such action"}};
    }
    return {{"window", describeWindow(*m)}};
  }
  if (op == "state") return describeState(*m);
  if (op == "camera-started") {
    auto view = m->fetchBindedRenderView();
    m->onMyVideoDeviceRunStarted(view, request.value("runType", 0), request.value("device", std::string()));
    return {{"renderView", view != nullptr}, {"pages", describePages(*m)}};
  }
  if (op == "backgrounds") return {{"backgrounds", describeBackgrounds(*m)}};
  if (op == "delete") {
    auto wanted = request.value("name", std::string());
    for (const auto& item : m->vbItems())
      if (item->name() == wanted) return {{"removed", m->deleteVBItemWithModel(item)}};
    return {{"error", "no such background"}};
  }
  if (op == "host-vb") {
    auto action = request.value("action", std::string());
    if (action == "none") {
      m->onRemoveVirtualBackground();
    } else if (action == "blur") {
      m->onSetVirtualBackgroundBlur();
    } else if (action == "last") {
      m->selectLastVBItem();
    } else if (action == "select" && request.contains("eventID")) {
      m->selectVBItemById(request.value("guid", std::string()), request.value("eventID", std::string()));
    } else if (action == "select") {
      return {{"selected", m->selectVBItemById(request.value("guid", std::string()))}};
    } else {
      return {{"error", "no such action"}};
    }
    return {{"done", true}};
  }
  if (op == "vapp-vb") {
    m->setVappVBWithPath(request.value("path", std::string()), request.value("name", std::string()), false,
                         request.value("eventID", std::string()));
    return {{"done", true}};
  }
  if (op == "download-result") {
    m->onVirtualBkgndDownloadResult(request.value("path", std::string()), request.value("result", 0));
    return {{"done", true}};
  }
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
