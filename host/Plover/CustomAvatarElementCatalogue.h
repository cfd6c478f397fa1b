#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Plover/Custom3DAvatarElement.h"

// The cartoon avatar store's parts as the simulated meeting and settings
// service list them, read from one JSON form:
//   {"elements": {"<category>": [{"type": 2, "index": 1, "name": "Light",
//                                 "thumbnail": "element-2-1.png", "picture": "#F2D3BC"}]},
//    "colors": {"<category>": [{"type": 12, "index": 1, "name": "Black", "color": 1842204}]},
//    "effects": {"<category>": [... as elements ...]}}
// A name may be left out (empty). "thumbnail" names a file of the folder the
// catalogue is installed into; "picture" is what install writes there: a
// solid PNG of that colour, or "damaged" bytes; without it no file is written.
struct CustomAvatarElementCatalogue {
  static constexpr unsigned kThumbnailPixels = 56;

  std::map<int, std::vector<velt_data::Custom3DAvatarElement_s>> elements;
  std::map<int, std::vector<velt_data::Custom3DAvatarElementColor_s>> colors;
  std::map<int, std::vector<velt_data::Custom3DAvatarElementEffect_s>> effects;

  // NO names the first entry of another form.
  static std::optional<CustomAvatarElementCatalogue> fromJSON(const nlohmann::json& json, const std::string& folder,
                                                              std::string* error = nullptr);
  // The kit's catalogue (data/avatar-elements.json) with its thumbnail files
  // written into the folder, which is made when missing.
  static std::optional<CustomAvatarElementCatalogue> install(const std::string& folder, std::string* error = nullptr);
  // The folder install uses under the home directory.
  static std::string defaultFolder();
};
