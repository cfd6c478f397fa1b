#pragma once

// The application object's answers about this process.
class VQApplication {
 public:
  // This process is a meeting application running on its own.
  static bool isRunAsStandaloneMeeting();
  static bool isDarkMode();
};
