/*
 * Answers what an embedding host has customised, from two sources: a key-value store reached
 * through the router, and the SDK service's customise interface. When a source is missing, the
 * answer is the plain default: no address, no support, nothing hidden.
 */
#include "Helper/VeltSDKSettingHelper.h"

#include "App/IPTSDKCustomize.h"
#include "App/IPTServiceMgr.h"
#include "Base/VLPTServiceNumbers.h"
#include "Base/VLSettingHelper.h"
#include "Plover/IVeltSDKMemoryHelper.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr int kLearnMoreURLKey = 23;

std::shared_ptr<IVeltSDKMemoryHelper> store() {
  return VLRouterCenter::shared().singletonForProtocol<IVeltSDKMemoryHelper>();
}
}  // namespace

std::optional<std::string> VeltSDKSettingHelper::getSDKCustomVBLearnMoreURL() {
  auto memory = store();
  if (!memory) return std::nullopt;
  std::string url;
  // A failed read and an empty stored text both count as no custom address.
  if (!memory->getStringValueForKey(kLearnMoreURLKey, url) || url.empty()) return std::nullopt;
  return url;
}

bool VeltSDKSettingHelper::isSupportVBWithoutLogin() {
  auto* mgr = VLSettingHelper::ptService();
  if (!mgr) return false;
  auto service = mgr->GetService(VLPTServiceNumbers::kSDKService);
  if (!service) return false;
  auto* customize = dynamic_cast<IPTSDKCustomize*>(service->QueryInterface(VLPTServiceNumbers::kSDKCustomizeInterface));
  if (!customize) return false;
  // Reached once manager, service and interface have all been found; a gap at any step has already
  // answered false.
  PTSDKCustomizeInfo info;
  customize->GetCustomizeInfo(info);
  return info.enableVBWithoutLogin != 0;
}

void VeltSDKSettingHelper::hideLearnMoreBtn(std::int32_t key, std::string* title) {
  if (!title) return;
  if (shouldHideLearnMoreBtn(key)) title->clear();
}

bool VeltSDKSettingHelper::shouldHideLearnMoreBtn(std::int32_t key) {
  auto memory = store();
  // The key must exist and hold true; an absent key leaves the button showing.
  return memory && memory->isExistKey(key) && memory->getBoolValueForKey(key);
}
