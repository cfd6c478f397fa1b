/*
 * Turns a setting key and a fallback path into a help address, through one shared helper. Nothing
 * is cached, so each call reads the current context and domain. Callers must be ready for an empty
 * string.
 */
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"

#include "Helper/VLSTPTHelper.h"
#include "Helper/VeltSDKSettingHelper.h"
#include "Plover/AppContext.h"

namespace {
std::string setting(const char* key, const char* path) {
  if (auto* context = Bsk::GetAppContext()) {
    Bsk::CStringT<char> value;
    // A setting that is present but empty counts as absent and falls through to the domain.
    if (context->GetStringItem(VLVirtualEffectsHelpLinks::kSection, key, value) && !value.IsEmpty()) return value.str();
  }
  auto domain = VLSTPTHelper::VeltDomain();
  if (!domain) return {};
  std::string base = *domain;
  // A bare host gets the https scheme, while one containing "://" keeps its own. Trailing slashes
  // go because the paths begin with one: "host//" and "/support" end as "host/support".
  if (base.find("://") == std::string::npos) base = "https://" + base;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + path;
}
}  // namespace

std::string VLVirtualEffectsHelpLinks::backgroundRequirementsURL() {
  return setting(kBackgroundRequirementsKey, kBackgroundRequirementsPath);
}

std::string VLVirtualEffectsHelpLinks::greenScreenURL() {
  if (auto custom = VeltSDKSettingHelper::getSDKCustomVBLearnMoreURL(); custom && !custom->empty()) return *custom;
  return setting(kGreenScreenKey, kGreenScreenPath);
}

std::string VLVirtualEffectsHelpLinks::avatarsURL() { return setting(kAvatarsKey, kAvatarsPath); }

std::string VLVirtualEffectsHelpLinks::backgroundEffectsURL() {
  return setting(kBackgroundEffectsKey, kBackgroundEffectsPath);
}

std::string VLVirtualEffectsHelpLinks::videoFiltersURL() { return setting(kVideoFiltersKey, kVideoFiltersPath); }

std::string VLVirtualEffectsHelpLinks::supportURL() { return setting(kSupportKey, kSupportPath); }

std::string VLVirtualEffectsHelpLinks::govSupportURL() { return setting(kGovSupportKey, kGovSupportPath); }

std::string VLVirtualEffectsHelpLinks::usingAvatarsArticleURL() {
  // Stripped again because a configured address is returned as it was written, slashes included.
  auto site = supportURL();
  while (!site.empty() && site.back() == '/') site.pop_back();
  // Without this test a missing site would yield a path with no host.
  return site.empty() ? site : site + kUsingAvatarsArticlePath;
}
