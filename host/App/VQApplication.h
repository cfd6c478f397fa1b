#pragma once

// The application object's answers about this process.
class VQApplication {
 public:
  // This process is a meeting application running on its own.
  static bool isRunAsStandaloneMeeting();
  static bool isDarkMode();
  // Meetings run in processes of their own (asked in the main process).
  static bool vl_isMultiProcessMeetingEnabled();
};
