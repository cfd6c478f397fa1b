#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "AppKit/NSButton.h"
#include "AppKit/NSPanel.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSTextFieldDelegate.h"
#include "SettingDialog/Widgets/VLNewFolderPanelDelegate.h"

// The sheet that asks for a new folder's name. The delegate checks the name
// as the user types; the handler hears the outcome once per run: 1 create or
// 0 cancel, with the name as typed.
class VLNewFolderPanel : public NSPanel, public NSTextFieldDelegate {
 public:
  using Handler = std::function<void(std::int64_t result, const std::string& name)>;

  // init: a titled 200 x 100 panel with its fields and buttons.
  static std::shared_ptr<VLNewFolderPanel> make();
  VLNewFolderPanel();
  ~VLNewFolderPanel() override;

  std::shared_ptr<VLNewFolderPanelDelegate> folderDelegate() const { return folderDelegate_.lock(); }
  void setFolderDelegate(std::weak_ptr<VLNewFolderPanelDelegate> delegate) { folderDelegate_ = std::move(delegate); }
  const std::shared_ptr<NSTextField>& detailField() const { return detailField_; }
  const std::shared_ptr<NSTextField>& nameField() const { return nameField_; }
  const std::shared_ptr<NSTextField>& warningField() const { return warningField_; }
  const std::shared_ptr<NSButton>& cancelButton() const { return cancelButton_; }
  const std::shared_ptr<NSButton>& createButton() const { return createButton_; }
  bool hasHandler() const { return static_cast<bool>(handler_); }

  void beginSheet(const std::shared_ptr<NSWindow>& window, Handler completion);
  void onCreateClick();
  void onCancelClick();
  void checkFolder();
  void cleanUp();

  // Escape cancels; Return presses Create.
  void cancelOperation() override { onCancelClick(); }
  void keyDown(const NSEvent& event) override;
  void controlTextDidChange(const NSNotification& notification) override;

 private:
  void initSubView();
  void finish(std::int64_t result);

  std::weak_ptr<VLNewFolderPanelDelegate> folderDelegate_;
  std::shared_ptr<NSTextField> detailField_;
  std::shared_ptr<NSTextField> nameField_;
  std::shared_ptr<NSTextField> warningField_;
  std::shared_ptr<NSButton> cancelButton_;
  std::shared_ptr<NSButton> createButton_;
  Handler handler_;
  std::weak_ptr<NSWindow> sheetParent_;
};
