#pragma once

#include <string>

#include "AppKit/NSCell.h"
#include "Foundation/NSObject.h"

class NSMenuItem : public NSObject {
 public:
  explicit NSMenuItem(std::string title = {}) : title_(std::move(title)) {}
  const std::string& title() const { return title_; }
  long state() const { return state_; }
  void setState(long state) { state_ = state; }
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }

 private:
  std::string title_;
  long state_ = NSControlStateValueOff;
  bool hidden_ = false;
};
