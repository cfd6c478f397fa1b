#pragma once

#include <string>

class VLNewFolderPanel;

// Checks the name the user types into the new-folder sheet. The selector
// newFolderPanel:canCreateFolder: keeps both keywords so that it does not
// overload its adopter's newFolderPanel accessor.
class VLNewFolderPanelDelegate {
 public:
  virtual ~VLNewFolderPanelDelegate() = default;
  virtual bool newFolderPanelCanCreateFolder(VLNewFolderPanel& panel, const std::string& name) = 0;
};
