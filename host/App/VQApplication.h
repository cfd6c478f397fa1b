#pragma once

#include <memory>

class VLTheme;

inline constexpr const char* kVLFontSizeChangedKey = "kVLFontSizeChangedKey";

// The application object's answers about this process, and what it keeps
// for the host's kit.
class VQApplication {
 public:
  // This process is a meeting application running on its own.
  static bool isRunAsStandaloneMeeting();
  // This process is the main application.
  static bool isRunAsVeltApp();
  static bool isDarkMode();
  // Meetings run in processes of their own (asked in the main process).
  static bool vl_isMultiProcessMeetingEnabled();
  // The user may choose light or dark apart from the system.
  static bool isSupportUserAppearance();
  // 0 follows the system, 1 light, 2 dark.
  static long userAppearance();
  static void setUserAppearance(long appearance);
  // The kit's theme in force.
  static std::shared_ptr<VLTheme> vlTheme();
  // The application's font size, in percent of the normal size (100 at
  // start); a change keeps the rate it replaced and posts kVLFontSizeChangedKey.
  static long fontSizeRate();
  static void setFontSizeRate(long rate);
  static long lastFontSizeRate();
  static void setVlTheme(std::shared_ptr<VLTheme> theme);
};
