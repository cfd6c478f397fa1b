#pragma once

// What the Backgrounds part of the effects page shows, in standard types
// only: the hooks answer velt-host these records as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "testing/Effects/EffectsTileRecords.h"

namespace velt_testing {

struct BackgroundsTile {
  std::string name;
  std::string kind;  // none, blur, image, video, add, create
  bool selected = false;
  bool disabled = false;
  std::string tip;  // the disabled tip when disabled, else the description
  std::string accessibility, position;
  EffectsTileLooks looks;
};

// The Video header's help: its text and the address its link goes to.
struct BackgroundsVideoHeader {
  std::string title, line, help, link;
};

struct BackgroundsSwitch {
  std::string title;
  bool on = false;
  bool enabled = false;
  std::string toolTip;
  bool helpIcon = false;
  std::string help;
};

// A section of the page; only the Backgrounds part's tiles are listed.
struct BackgroundsSection {
  std::string name, header;
  std::optional<BackgroundsVideoHeader> videoHeader;
  std::vector<BackgroundsTile> tiles;
  double footer = 0;
  std::optional<BackgroundsSwitch> footerSwitch;
};

struct BackgroundsPage {
  std::int64_t scene = 0;
  std::string copy;  // the page's class
  std::vector<BackgroundsSection> sections;
  std::int64_t createRequests = 0;
  // The media-processing component's prompt kind the page offers when it is missing.
  std::optional<std::uint64_t> componentPrompt;
};

enum class BackgroundsVideoNote { ThumbReady, ThumbError, PlayError };

}  // namespace velt_testing
