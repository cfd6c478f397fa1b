/*
 * Serves process-wide interface settings and localised strings from globals that the control
 * functions further down overwrite. The numeric settings are atomics read without a lock, while
 * the language code and the string table share one mutex. The language identifier and code are
 * stored separately, and setting one does not change the other.
 */
#include "Starling/VLUtil.h"

#include <atomic>
#include <map>
#include <mutex>

#include "AppKit/NSMutableAttributedString.h"
#include "Starling/Controls.h"

namespace {
std::atomic<int> gLanguage{1};
std::atomic<long> gFloatingLevel{3};
std::atomic<int> gSystemMajor{14};
std::mutex gTableMutex;
std::map<std::string, std::string> gTable;
std::string gLanguageCode = "en-US";
}  // namespace

int VLUtil::getCurrentLaguageIdentifer() { return gLanguage; }
std::string VLUtil::getCurrentLaguageCode() {
  // The string is copied under the lock, so a later change of the code cannot disturb the caller's
  // copy.
  std::lock_guard lock(gTableMutex);
  return gLanguageCode;
}
long VLUtil::getFloatingWindowLevel() { return gFloatingLevel; }
long VLUtil::getPopUpWindowLevel() {
  constexpr long kPopUpMenuWindowLevel = 101;
  return kPopUpMenuWindowLevel;
}
int VLUtil::systemMajorVersion() { return gSystemMajor; }
double VLUtil::heightForWidth(double width, const NSMutableAttributedString& attributeString) {
  // The line-fragment option measures the text as wrapped lines rather than one line, and the
  // leading option counts the font's line spacing.
  return attributeString
      .boundingRectWithSize({width, FLT_MAX_POINTS},
                            NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading)
      .size.height;
}

std::string localizedString(const std::string& key) {
  std::lock_guard lock(gTableMutex);
  auto it = gTable.find(key);
  return it == gTable.end() ? key : it->second;
}

namespace starling_controls {
void setLanguageIdentifier(int identifier) { gLanguage = identifier; }
void setLanguageCode(const std::string& code) {
  std::lock_guard lock(gTableMutex);
  gLanguageCode = code;
}
void setFloatingWindowLevel(long level) { gFloatingLevel = level; }
void setSystemMajorVersion(int major) { gSystemMajor = major; }
void loadStringTable(const std::map<std::string, std::string>& table) {
  std::lock_guard lock(gTableMutex);
  // The new table replaces the old one whole; keys missing from it fall back to themselves in
  // localizedString.
  gTable = table;
}
void resetUtil() {
  setLanguageIdentifier(1);
  setFloatingWindowLevel(3);
  setSystemMajorVersion(14);
  loadStringTable({});
}
}  // namespace starling_controls
