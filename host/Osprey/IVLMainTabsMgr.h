#pragma once

#include <optional>
#include <string>
#include <vector>

// One tab of the main window.
struct VLMainTabItem {
  std::optional<std::string> identifier;
  std::optional<std::string> text;
};

// The main window's tab manager.
class IVLMainTabsMgr {
 public:
  virtual ~IVLMainTabsMgr() = default;
  // vlIdentifier of the tab manager of a type (128: the meetings tab); none when unknown.
  virtual std::optional<std::string> vlIdentifierOfMgrWithType(int type) = 0;
  virtual std::vector<VLMainTabItem> arrangedTabItems() = 0;
  // Opens the view where the user writes a personal note.
  virtual void showPersonalNoteView() {}
  // The help centre and problem report windows, each opened for a sender (none here).
  virtual void onCrewlinkHelp(const void* sender) { (void)sender; }
  virtual void onReport(const void* sender) { (void)sender; }
  // The dialog offering the mobile app.
  virtual void showDownloadMobileDialog() {}
  virtual void closeDownloadMobileDialog() {}
};
