#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class NSImage;
class VLMTButtonIcons;
class VLMTButtonPigment;

using VLMTButtonPigmentMap = std::map<std::string, std::shared_ptr<VLMTButtonPigment>>;

// One face of a toolbar button: its icon id and image; a face without an
// image name is an empty icon set.
struct VLMTToolbarButtonFace {
  const char* iconId;
  const char* imageName;
};

// How a button's images are found.
enum class VLMTToolbarButtonImages {
  kSvg,     // named SVG resources, dark renditions where the toolbar asks
  kBitmap,  // a named bitmap, never its dark rendition
  kNone,    // no icon sets at all
};

struct VLMTToolbarButtonEntry {
  const char* buttonId;
  std::vector<VLMTToolbarButtonFace> faces;
  VLMTToolbarButtonImages images = VLMTToolbarButtonImages::kSvg;
  // Adds the microphone-level faces 0 to 9 after the fixed ones.
  bool micLevelFaces = false;
};

// The toolbar's buttons in build order; both toolbar themes use it.
const std::vector<VLMTToolbarButtonEntry>& VLMTToolbarButtonTable();

// A button's opacity while disabled, kept as the kit keeps it: a single-precision 0.3.
inline constexpr double VLMTButtonDisableAlpha = static_cast<double>(0.3f);

// Levels of the microphone faces, 0 to 9 (no face for 10).
inline constexpr int VLMTToolbarMicLevelCount = 10;

// An icon set of one image: the face (its dark rendition when asked) as icon
// and normal icon, the image itself in the overflow panel.
std::shared_ptr<VLMTButtonIcons> VLMTButtonIconsWithImage(const std::shared_ptr<NSImage>& image, bool useDarkImage);

// One pigment per button of the table, each made by makePigment and given the
// button's icon sets.
VLMTButtonPigmentMap VLMTBuildToolbarItemPigments(
    const std::function<std::shared_ptr<VLMTButtonPigment>()>& makePigment, bool useDarkImage);
