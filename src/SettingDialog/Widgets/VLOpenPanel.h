#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSMutableAttributedString.h"
#include "AppKit/NSOpenPanel.h"
#include "SettingDialog/Widgets/VLNewFolderPanelDelegate.h"
#include "Starling/VLBlockView.h"

class VLNewFolderPanel;

// A folder chooser that shows its message in a tip area at the top, sized to
// the message, and creates new folders through its own sheet.
class VLOpenPanel : public NSOpenPanel, public VLNewFolderPanelDelegate {
 public:
  // init: the panel, its tip area (hidden) and its resize observer.
  static std::shared_ptr<VLOpenPanel> make();
  VLOpenPanel() = default;
  ~VLOpenPanel() override;

  const std::shared_ptr<VLBlockView>& tipView() const { return tipView_; }
  const std::string& tipMessage() const { return tipMessage_; }
  const NSStringAttributes& attribute() const { return attribute_; }

  // Keeps the message for the tip area; the panel's own message is the
  // spacer that updateTipViewSize chooses.
  void setMessage(std::string message) override;
  void showTipView();
  void hideTipView();
  void updateTipViewSize();
  NSRect rectForTitle(const std::optional<NSMutableAttributedString>& title, NSRect bounds) const;

  std::shared_ptr<VLNewFolderPanel> newFolderPanel();
  void newFolder() override;
  void createNewFolderAndSelect(const std::optional<std::string>& name);
  bool newFolderPanelCanCreateFolder(VLNewFolderPanel& panel, const std::string& name) override;
  void cleanUp();

 private:
  void initTipView();
  void p_windowDidResize();
  NSMutableAttributedString attributedMessage() const { return NSMutableAttributedString(tipMessage_, attribute_); }

  std::shared_ptr<VLBlockView> tipView_;
  std::string tipMessage_;
  NSStringAttributes attribute_;
  std::shared_ptr<VLNewFolderPanel> newFolderPanel_;
  bool observing_ = false;
};
