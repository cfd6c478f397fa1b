/*
 * Keeps one process-wide list of caption font names behind a mutex; readers get a copy, so a later
 * change doesn't reach them.
 */
#include "Egret/VLMTCCHelper.h"

#include <mutex>

#include "Egret/Controls.h"

namespace {
const std::vector<std::string> kFirstFonts{"System", "Serif", "Sans Serif", "Monospace"};
std::mutex& fontsMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::string>& fonts() {
  // Allocated once and not freed, so the list stays usable during static destruction.
  static auto* f = new std::vector<std::string>(kFirstFonts);
  return *f;
}
}  // namespace

std::vector<std::string> VLMTCCHelper::fontTypes() {
  std::lock_guard lock(fontsMutex());
  return fonts();
}

namespace egret_controls {
void setCaptionFonts(std::vector<std::string> list) {
  std::lock_guard lock(fontsMutex());
  fonts() = std::move(list);
}
void resetCaptionFonts() { setCaptionFonts(kFirstFonts); }
}  // namespace egret_controls
