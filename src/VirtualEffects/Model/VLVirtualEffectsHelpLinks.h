#pragma once

#include <string>

// The help articles the effects page links to. Each is a setting of
// the host's application context; without one, the article's path on the
// main application's web domain (empty without a domain).
class VLVirtualEffectsHelpLinks {
 public:
  static constexpr const char* kSection = "VirtualEffects";
  static constexpr const char* kBackgroundRequirementsKey = "BackgroundRequirementsHelpURL";
  static constexpr const char* kGreenScreenKey = "GreenScreenHelpURL";
  static constexpr const char* kBackgroundRequirementsPath = "/help/article/virtual-background-requirements";
  static constexpr const char* kGreenScreenPath = "/help/article/virtual-background-green-screen";
  static constexpr const char* kAvatarsKey = "AvatarsHelpURL";
  static constexpr const char* kAvatarsPath = "/help/article/avatars-requirements";
  static constexpr const char* kBackgroundEffectsKey = "BackgroundEffectsHelpURL";
  static constexpr const char* kBackgroundEffectsPath = "/help/article/background-effects-requirements";
  static constexpr const char* kVideoFiltersKey = "VideoFiltersHelpURL";
  static constexpr const char* kVideoFiltersPath = "/help/article/video-filters-requirements";

  // The support sites the Video header links to.
  static constexpr const char* kSupportKey = "SupportSiteURL";
  static constexpr const char* kSupportPath = "/support";
  static constexpr const char* kGovSupportKey = "GovSupportSiteURL";
  static constexpr const char* kGovSupportPath = "/gov/support";

  // The support site's article on using avatars in meetings and webinars.
  static constexpr const char* kUsingAvatarsArticlePath =
      "/hc/en-us/articles/4642184011917-Using-Avatars-in-meetings-and-webinars";

  static std::string backgroundRequirementsURL();
  static std::string supportURL();
  static std::string govSupportURL();
  // The support site with the article's path; empty without a site.
  static std::string usingAvatarsArticleURL();
  // The SDK host's own address, when it sets one, comes first.
  static std::string greenScreenURL();
  // The Avatars, Filters and Studio effects tabs' notices: the meeting's
  // page links the last two to the background-effects article, the main
  // process's to the video-filters one.
  static std::string avatarsURL();
  static std::string backgroundEffectsURL();
  static std::string videoFiltersURL();
};
