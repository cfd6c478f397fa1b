#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSView.h"
#include "Foundation/NSObject.h"

// One entry of the kit's pop-up menu: a title and the action it sends.
class VLHMenuItem : public NSObject {
 public:
  static std::shared_ptr<VLHMenuItem> itemWithTitle(std::string title, std::string informative = {},
                                                    std::string image = {}) {
    auto item = std::make_shared<VLHMenuItem>();
    item->title_ = std::move(title);
    item->informative_ = std::move(informative);
    item->image_ = std::move(image);
    return item;
  }
  const std::string& title() const { return title_; }
  void setAction(std::function<void()> action) { action_ = std::move(action); }
  void perform() const {
    if (action_) action_();
  }

 private:
  std::string title_, informative_, image_;
  std::function<void()> action_;
};

// The kit's pop-up menu. Headless: it records where it was shown; a test
// control chooses an item by title.
class VLHMenu : public NSObject {
 public:
  struct Config {
    long appearance = 0;  // 1 light, 2 dark
    void setAppearance(long value) { appearance = value; }
  };
  Config& config() { return config_; }
  void addItem(std::shared_ptr<VLHMenuItem> item) { items_.push_back(std::move(item)); }
  const std::vector<std::shared_ptr<VLHMenuItem>>& items() const { return items_; }
  void popupAtPosition(NSPoint position, const std::shared_ptr<NSView>& inView, long anchorCorner) {
    position_ = position;
    view_ = inView;
    anchorCorner_ = anchorCorner;
    shown_ = true;
    ++popups_;
  }
  bool isShown() const { return shown_; }
  NSPoint popupPosition() const { return position_; }
  long anchorCorner() const { return anchorCorner_; }
  int popupCount() const { return popups_; }
  // The user picks the titled entry of the shown menu; NO when there is none.
  bool chooseItemForTesting(const std::string& title) {
    if (!shown_) return false;
    for (const auto& item : items_)
      if (item->title() == title) {
        shown_ = false;
        item->perform();
        return true;
      }
    return false;
  }

 private:
  Config config_;
  std::vector<std::shared_ptr<VLHMenuItem>> items_;
  NSPoint position_;
  std::weak_ptr<NSView> view_;
  long anchorCorner_ = 0;
  bool shown_ = false;
  int popups_ = 0;
};
