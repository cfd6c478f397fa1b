#pragma once

// What the effects page's studio rows show, in standard types only: the
// hooks answer velt-host these records as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velt_testing {

struct StudioTile {
  std::string name;
  std::optional<std::string> color;
  bool selected = false;
  bool disabled = false;
  bool downloading = false;
  std::string tip;
  std::string accessibility;  // the value, then the position in brackets
};

struct StudioSlider {
  long value = 0;
  std::string label;
};

// A section of the page; a place whose tile is no studio tile is nullopt.
struct StudioRow {
  std::string name;
  std::optional<std::string> header;
  std::vector<std::optional<StudioTile>> tiles;
  std::optional<StudioSlider> slider;
};

struct StudioPage {
  std::int64_t scene = 0;
  bool onScreen = false;
  std::vector<StudioRow> sections;
};

}  // namespace velt_testing
