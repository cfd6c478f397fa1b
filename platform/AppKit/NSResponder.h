#pragma once

#include <memory>
#include <string>

#include "AppKit/NSEvent.h"
#include "Foundation/NSObject.h"

// Base of everything that takes events. An unhandled key goes to the next
// responder: a view's superview, a content view's window, a window's
// controller.
class NSResponder : public NSObject {
 public:
  virtual std::shared_ptr<NSResponder> nextResponder() const { return nextResponder_.lock(); }
  void setNextResponder(std::weak_ptr<NSResponder> next) { nextResponder_ = std::move(next); }
  virtual bool acceptsFirstResponder() const { return false; }
  // The window asks before it moves first responder; NO keeps it where it is.
  virtual bool becomeFirstResponder() { return true; }
  virtual bool resignFirstResponder() { return true; }
  virtual void keyDown(const NSEvent& event) {
    if (auto next = nextResponder()) next->keyDown(event);
  }
  virtual void keyUp(const NSEvent& event) {
    if (auto next = nextResponder()) next->keyUp(event);
  }
  // A click nobody on the way takes goes to the next responder.
  virtual void mouseDown(const NSEvent& event) {
    if (auto next = nextResponder()) next->mouseDown(event);
  }
  virtual void rightMouseDown(const NSEvent& event) {
    if (auto next = nextResponder()) next->rightMouseDown(event);
  }
  virtual void otherMouseDown(const NSEvent& event) {
    if (auto next = nextResponder()) next->otherMouseDown(event);
  }
  virtual void mouseUp(const NSEvent& event) {
    if (auto next = nextResponder()) next->mouseUp(event);
  }
  virtual void rightMouseUp(const NSEvent& event) {
    if (auto next = nextResponder()) next->rightMouseUp(event);
  }
  virtual void otherMouseUp(const NSEvent& event) {
    if (auto next = nextResponder()) next->otherMouseUp(event);
  }
  // An action sent with no target: YES when this responder performed it.
  virtual bool tryToPerform(const std::string& action, const std::shared_ptr<NSObject>& sender) {
    (void)action, (void)sender;
    return false;
  }
  virtual void mouseMoved(const NSEvent&) {}
  virtual void mouseEntered(const NSEvent&) {}
  virtual void mouseExited(const NSEvent&) {}
  virtual void scrollWheel(const NSEvent&) {}
  // Escape's action: travels up the chain until a responder handles it.
  virtual void cancelOperation() {
    if (auto next = nextResponder()) next->cancelOperation();
  }

 private:
  std::weak_ptr<NSResponder> nextResponder_;
};
