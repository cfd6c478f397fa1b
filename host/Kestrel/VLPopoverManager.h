#pragma once

#include <memory>
#include <string>

#include <optional>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSMutableAttributedString.h"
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
    cancelScheduledClose();
    attributed_.reset();
    becomeKey_ = false;
    link_.clear();
    content_ = std::move(content);
    sessionID_ = std::move(sessionID);
    rect_ = rect;
    view_ = view;
    edge_ = preferredEdge;
    shown_ = true;
    ++showCount_;
  }
  // Rich text under the caller's id; becoming key lets its link be clicked.
  void showContent(const NSMutableAttributedString& content, std::string sessionID, NSRect rect,
                   const std::shared_ptr<NSView>& view, long preferredEdge, bool becomeKey, std::string link);
  bool shown() const { return shown_; }
  void close();
  // Closes after the kit's delay on the main loop, unless another popover
  // was shown meanwhile (the pointer may still reach a link).
  void schedule2Close();
  static constexpr double kCloseDelay = 0.3;
  bool closeScheduled() const { return closeScheduled_; }

  const std::string& content() const { return content_; }
  // The id of the popover on screen; empty while none shows.
  const std::string& sessionID() const { return sessionID_; }
  // Whether the popover on screen is the one a caller showed under id.
  bool isShowing(const std::optional<std::string>& id) const { return id && sessionID_ == *id; }
  void closeIfShowing(const std::optional<std::string>& id) {
    if (isShowing(id)) close();
  }
  NSRect rect() const { return rect_; }
  std::shared_ptr<NSView> view() const { return view_.lock(); }
  long preferredEdge() const { return edge_; }
  const std::optional<NSMutableAttributedString>& attributedContent() const { return attributed_; }
  bool becomeKey() const { return becomeKey_; }
  const std::string& link() const { return link_; }
  int showCountForTesting() const { return showCount_; }

 private:
  void cancelScheduledClose();

  std::string content_, sessionID_;
  NSRect rect_;
  std::weak_ptr<NSView> view_;
  long edge_ = 0;
  std::optional<NSMutableAttributedString> attributed_;
  bool becomeKey_ = false;
  std::string link_;
  bool closeScheduled_ = false;
  bool shown_ = false;
  int showCount_ = 0;
  unsigned long nextID_ = 0;
};
