#pragma once

#include <string>
#include <vector>

// The meeting's closed-caption helper.
class VLMTCCHelper {
 public:
  // The caption font names, in the order the panel lists them.
  static std::vector<std::string> fontTypes();
};

namespace egret_controls {
void setCaptionFonts(std::vector<std::string> fonts);
}  // namespace egret_controls
