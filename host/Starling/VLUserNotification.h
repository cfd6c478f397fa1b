/*
 * Holds the title, body text and sound flag of one notification as plain values; nothing here
 * delivers it, and a fresh object has empty texts and no sound.
 */
#pragma once

#include <string>

#include "Foundation/NSObject.h"

// A notification for the system's notification centre.
class VLUserNotification : public NSObject {
 public:
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::string& informativeText() const { return informativeText_; }
  void setInformativeText(std::string text) { informativeText_ = std::move(text); }
  bool hasSound() const { return hasSound_; }
  void setHasSound(bool sound) { hasSound_ = sound; }

 private:
  std::string title_, informativeText_;
  bool hasSound_ = false;
};
