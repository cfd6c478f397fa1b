#pragma once

// Class-method facade: the calendar side panel.
class VLSTCalendarHelper {
 public:
  static bool isCalendarSidePanelEnabled();
};
