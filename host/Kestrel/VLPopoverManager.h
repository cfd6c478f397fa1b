#pragma once

#include <memory>
#include <string>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSView.h"
#include "Foundation/NSObject.h"

// The kit's tip popover: one text shown next to a rectangle of a view.
// Headless: it keeps what it shows until closed.
class VLPopoverManager : public NSObject {
 public:
  // The process's hover-tip popover; resetForTesting closes it.
  static const std::shared_ptr<VLPopoverManager>& sharedManager();
  static void resetForTesting();
  // The view the shown popover points at (its controller's positioning
  // view); nil while none shows.
  std::shared_ptr<NSView> currentPositioningView() const { return shown_ ? view_.lock() : nullptr; }
  // Shows under a new id, which it answers.
  std::string showContent(std::string content, NSRect rect, const std::shared_ptr<NSView>& view, long preferredEdge);
  void showContent(std::string content, std::string sessionID, NSRect rect, const std::shared_ptr<NSView>& view,
                   long preferredEdge) {
    content_ = std::move(content);
    sessionID_ = std::move(sessionID);
    rect_ = rect;
    view_ = view;
    edge_ = preferredEdge;
    shown_ = true;
    ++showCount_;
  }
  bool shown() const { return shown_; }
  void close() {
    shown_ = false;
    sessionID_.clear();
  }

  const std::string& content() const { return content_; }
  // The id of the popover on screen; empty while none shows.
  const std::string& sessionID() const { return sessionID_; }
  NSRect rect() const { return rect_; }
  std::shared_ptr<NSView> view() const { return view_.lock(); }
  long preferredEdge() const { return edge_; }
  int showCountForTesting() const { return showCount_; }

 private:
  std::string content_, sessionID_;
  NSRect rect_;
  std::weak_ptr<NSView> view_;
  long edge_ = 0;
  bool shown_ = false;
  int showCount_ = 0;
  unsigned long nextID_ = 0;
};
