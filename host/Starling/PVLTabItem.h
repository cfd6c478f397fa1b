#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/NSObject.h"

// One tab of the kit's tab strip: a title, or a disabled notice (content
// text and a link) shown in its place; its tag is the caller's.
class PVLTabItem : public NSObject {
 public:
  static std::shared_ptr<PVLTabItem> plainItemWithTitle(std::string title) {
    auto item = std::make_shared<PVLTabItem>();
    item->title_ = std::move(title);
    return item;
  }
  // Turns the item into a disabled notice.
  void disabledWithLinkWithTitle(std::string title, std::string content, std::string textOnLink, std::string linkURL) {
    disabled_ = true;
    title_ = std::move(title);
    content_ = std::move(content);
    textOnLink_ = std::move(textOnLink);
    linkURL_ = std::move(linkURL);
  }
  const std::string& title() const { return title_; }
  bool isDisabledNotice() const { return disabled_; }
  const std::string& content() const { return content_; }
  const std::string& textOnLink() const { return textOnLink_; }
  const std::string& linkURL() const { return linkURL_; }
  std::int64_t tag() const { return tag_; }
  void setTag(std::int64_t tag) { tag_ = tag; }

 private:
  std::string title_, content_, textOnLink_, linkURL_;
  bool disabled_ = false;
  std::int64_t tag_ = 0;
};
