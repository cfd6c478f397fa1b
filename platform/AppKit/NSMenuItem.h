#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSCell.h"
#include "Foundation/NSObject.h"

// A menu entry: a title, a target held weakly, an action (its selector's
// name and the block that runs it) and a key equivalent.
class NSMenuItem : public NSObject {
 public:
  using Action = std::function<void(NSMenuItem& sender)>;
  explicit NSMenuItem(std::string title = {}) : title_(std::move(title)) {}
  NSMenuItem(std::string title, std::string actionName, Action action, std::string keyEquivalent)
      : title_(std::move(title)),
        actionName_(std::move(actionName)),
        action_(std::move(action)),
        keyEquivalent_(std::move(keyEquivalent)) {}
  const std::string& title() const { return title_; }
  long state() const { return state_; }
  void setState(long state) { state_ = state; }
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }
  std::shared_ptr<NSObject> target() const { return target_.lock(); }
  void setTarget(std::weak_ptr<NSObject> target) { target_ = std::move(target); }
  const std::string& actionName() const { return actionName_; }
  void setAction(std::string name, Action action) { actionName_ = std::move(name), action_ = std::move(action); }
  // A string the owner keeps on the entry (nullopt: none).
  const std::optional<std::string>& representedObject() const { return representedObject_; }
  void setRepresentedObject(std::optional<std::string> object) { representedObject_ = std::move(object); }
  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string tip) { toolTip_ = std::move(tip); }
  const std::string& keyEquivalent() const { return keyEquivalent_; }
  void setKeyEquivalent(std::string key) { keyEquivalent_ = std::move(key); }
  // The action runs only while its target lives.
  void performAction() {
    if (action_ && target()) action_(*this);
  }

 private:
  std::string title_;
  long state_ = NSControlStateValueOff;
  bool hidden_ = false;
  std::weak_ptr<NSObject> target_;
  std::string actionName_;
  Action action_;
  std::string keyEquivalent_;
  std::string toolTip_;
  std::optional<std::string> representedObject_;
};
