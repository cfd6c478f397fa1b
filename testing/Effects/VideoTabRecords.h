#pragma once

// What the effects page's Video and Appearance tiles show, and what the Video
// tile tells the previews, in standard types only: the hooks answer velt-host
// these records as they are.

#include <optional>
#include <string>
#include <vector>

namespace velt_testing {

// What the previews hear on the router, in the order they hear it.
enum class VideoEvent { Start, Stop, Update, Mirror };

enum class VideoTileBox { Hd, Ratio, Mirror };

struct VideoTileCamera {
  std::string name;
  std::optional<std::string> id;
  bool selected = false;
};

struct VideoTileCheckBox {
  std::string title;
  bool on = false;
  bool enabled = false;
};

struct VideoTileState {
  std::vector<VideoTileCamera> cameras;
  bool popUpEnabled = false;
  VideoTileCheckBox hd, ratio, mirror;
  // The width the page's list gives the tile, and the height it is laid out at.
  double width = 0;
  double height = 0;
};

// The tile's rows, top to bottom.
enum class AppearanceRow { TouchUp, LowLight, PortraitLighting, AutoFraming, PoseCorrection };
enum class LowLightMode { Auto, Manual };

struct AppearanceSlider {
  bool shown = false;
  bool enabled = false;
  int value = 0;
};

struct AppearanceRowState {
  AppearanceRow row = AppearanceRow::TouchUp;
  std::string title;
  bool shown = false;
  bool enabled = false;
  bool on = false;
  // Empty while the row shows no help.
  std::string help;
  // Touch-up, low light and pose correction have one.
  std::optional<AppearanceSlider> slider;
};

struct AppearanceMode {
  bool shown = false;
  bool enabled = false;
  std::string selected;
  long menuAppearance = 0;
};

struct AppearanceTileState {
  std::vector<AppearanceRowState> rows;
  AppearanceMode mode;
  double stacked = 0;
  // The height the tile was laid out at.
  double height = 0;
};

}  // namespace velt_testing
