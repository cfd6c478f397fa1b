#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSButton.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSMutableAttributedString.h"
#include "AppKit/NSPanel.h"
#include "AppKit/NSView.h"
#include "Starling/VLAlertWindowHost.h"

// The kit's alert panel: title, message and information texts over a stack
// of accessory views and a row of buttons. Headless, it keeps what it is
// given and behaves as a panel: free-standing or a sheet of a window.
// Subclasses construct, then run initWithContentRect (the window
// initialiser the kit's initialiser calls, which they may override).
class VLAlertPanel : public NSPanel, public VLAlertWindowHost {
 public:
  VLAlertPanel(NSRect contentRect, bool closable, bool miniaturizable, bool resizable, bool generateWidgets);

  // The window initialiser; builds the content view.
  virtual void initWithContentRect(NSRect contentRect, unsigned styleMask);

  const std::string& imageIcon() const { return imageIcon_; }
  void setImageIcon(std::string name) { imageIcon_ = std::move(name); }
  NSEdgeInsets contentStackViewMargin() const { return contentMargin_; }
  void setContentStackViewMargin(NSEdgeInsets margin) { contentMargin_ = margin; }
  bool supportWrapsMessage() const { return wrapsMessage_; }
  void setSupportWrapsMessage(bool on) { wrapsMessage_ = on; }
  bool generatesWidgets() const { return generateWidgets_; }

  // A button's or Escape's block: the alert, and a flag the block sets to
  // close the alert once it returns.
  using ActionBlock = std::function<void(VLAlertPanel& alert, bool* close)>;

  // Forgets the buttons, texts and blocks, so the panel can be built again.
  void resetAlert();
  bool isMovableByWindowBackground() const { return movable_; }
  void setMovableByWindowBackground(bool on) { movable_ = on; }

  // The action runs on a click while the button is enabled.
  std::shared_ptr<NSButton> addButtonWithTitle(const std::string& title, std::function<void()> action, bool isDefault,
                                               int layoutDirection);
  std::shared_ptr<NSButton> addButtonWithTitle(const std::string& title, ActionBlock block, bool isDefault,
                                               int layoutDirection);
  std::shared_ptr<NSButton> addButtonWithTitle(const std::string& title, ActionBlock block) {
    return addButtonWithTitle(title, std::move(block), false, 0);
  }
  const std::vector<std::shared_ptr<NSButton>>& buttons() const { return buttons_; }
  std::shared_ptr<NSButton> defaultButton() const { return defaultButton_.lock(); }
  // Escape (cancelOperation) runs the block.
  void setEscBlock(std::function<void()> block) { escBlock_ = std::move(block); }
  void setEscBlock(ActionBlock block);
  void cancelOperation() override;

  // A check box under the message: a click flips its state, then runs the block.
  std::shared_ptr<NSButton> addCheckBoxWithTitle(const std::string& title, std::function<void()> action);
  const std::shared_ptr<NSButton>& checkBox() const { return checkBox_; }
  // What the panel was shown for, as its owner set it.
  const std::shared_ptr<void>& representedObject() const { return representedObject_; }
  void setRepresentedObject(std::shared_ptr<void> object) { representedObject_ = std::move(object); }

  int accessoryAlignment() const { return accessoryAlignment_; }
  void setAccessoryAlignment(int alignment) { accessoryAlignment_ = alignment; }
  void addAccessoryView(std::shared_ptr<NSView> view);
  const std::vector<std::shared_ptr<NSView>>& accessoryViews() const { return accessoryViews_; }
  // A button or accessory view by its identifier.
  std::shared_ptr<NSView> viewWithIdentifier(const std::string& identifier) const;

  const std::string& titleText() const { return titleText_; }
  void setTitleText(std::string text) { titleText_ = std::move(text); }
  const std::string& messageText() const { return messageText_; }
  void setMessageText(std::string text) { messageText_ = std::move(text); }
  const std::optional<NSAttributedString>& attributedMessageText() const { return attributedMessage_; }
  void setAttributedMessageText(NSAttributedString text) {
    messageText_ = text.string();
    attributedMessage_ = std::move(text);
  }
  const std::optional<NSAttributedString>& attributedInfomationText() const { return informationText_; }
  void setAttributedInfomationText(NSAttributedString text) {
    informationText_ = std::move(text);
    informationRuns_.clear();
  }
  void setInfomationText(const std::string& text) { informationText_ = NSAttributedString(text, NSStringAttributes{}); }
  // Rich information text: its runs (fonts, links, underline colours) read back.
  void setAttributedInfomationText(const NSMutableAttributedString& text) {
    informationText_ = NSAttributedString(text.string(), NSStringAttributes{});
    informationRuns_ = text.runs();
  }
  const std::vector<NSMutableAttributedString::Run>& informationRuns() const { return informationRuns_; }

  // Moves the panel so its frame's centre is the point.
  void setFrameCenter(NSPoint center);
  // Lays the texts, accessories and buttons out again (headless: counted).
  void relayout() { ++relayouts_; }
  void layoutIfNeeded() { relayout(); }
  // Ends the sheet, if it is one, and closes.
  void close() override;

  // Test controls: the click on the titled button (false when there is none)
  // and a press of Escape.
  bool pressButtonForTesting(const std::string& title);
  // The user clicks the check box; false when there is none.
  bool tickCheckBoxForTesting();
  void pressEscapeForTesting() { cancelOperation(); }
  int relayoutCount() const { return relayouts_; }

  // The kit's panel style of a button (1 plain, 3 prominent; 0 when unset).
  void setPanelButtonStyle(const NSButton& button, int style) { panelButtonStyles_[&button] = style; }
  int panelButtonStyle(const NSButton& button) const {
    auto it = panelButtonStyles_.find(&button);
    return it == panelButtonStyles_.end() ? 0 : it->second;
  }

  // Sheets: shown over the window until ended.
  void beginSheetOnWindow(const std::shared_ptr<NSWindow>& window);
  void endSheet();
  bool isSheet() const { return !sheetParent_.expired(); }
  std::shared_ptr<NSWindow> sheetParent() const { return sheetParent_.lock(); }

 protected:
  std::shared_ptr<NSWindow> attachmentWindow() override {
    return std::dynamic_pointer_cast<NSWindow>(shared_from_this());
  }

 private:
  static unsigned styleMaskFor(bool closable, bool miniaturizable, bool resizable);

  std::string imageIcon_ = "alert_icon";
  NSEdgeInsets contentMargin_;
  bool wrapsMessage_ = false;
  bool generateWidgets_ = false;
  std::vector<std::shared_ptr<NSButton>> buttons_;
  std::weak_ptr<NSButton> defaultButton_;
  std::function<void()> escBlock_;
  int accessoryAlignment_ = 0;
  std::vector<std::shared_ptr<NSView>> accessoryViews_;
  std::string titleText_;
  std::string messageText_;
  std::optional<NSAttributedString> informationText_;
  std::vector<NSMutableAttributedString::Run> informationRuns_;
  std::optional<NSAttributedString> attributedMessage_;
  bool movable_ = false;
  int relayouts_ = 0;
  std::weak_ptr<NSWindow> sheetParent_;
  std::shared_ptr<NSButton> checkBox_;
  std::shared_ptr<void> representedObject_;
  std::map<const NSButton*, int> panelButtonStyles_;
};
