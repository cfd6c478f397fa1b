/*
 * Holds the title, type and view state of one outline heading; the setters only store their value,
 * so a caller that changes one refreshes the view itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Foundation/NSObject.h"

// A group heading of the encryption outline.
class VLEncryptInfoGroupData : public NSObject {
 public:
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  std::int64_t groupType() const { return groupType_; }
  void setGroupType(std::int64_t type) { groupType_ = type; }
  bool isExpanded() const { return isExpanded_; }
  void setIsExpanded(bool expanded) { isExpanded_ = expanded; }
  bool isHover() const { return isHover_; }
  void setIsHover(bool hover) { isHover_ = hover; }

 private:
  std::string title_;
  std::int64_t groupType_ = 0;
  // A new group starts out expanded and not hovered.
  bool isExpanded_ = true, isHover_ = false;
};
