#pragma once

#include <string>

#include "Foundation/NSObject.h"

// One tab of the cartoon avatar editor: its title, the host category its
// items come from and whether it lists elements, colours or effects. A plain
// holder; the manager fills it, the strip and the manager read it. Each
// copy's record is a class of its own name.
class VLHumanAvatarTitleAvatarDataBase : public NSObject {
 public:
  unsigned long avatarType() const { return avatarType_; }
  void setAvatarType(unsigned long type) { avatarType_ = type; }
  int elementCategory() const { return elementCategory_; }
  void setElementCategory(int category) { elementCategory_ = category; }
  int colorCategory() const { return colorCategory_; }
  void setColorCategory(int category) { colorCategory_ = category; }
  int effectCategory() const { return effectCategory_; }
  void setEffectCategory(int category) { effectCategory_ = category; }
  bool showNoneItem() const { return showNoneItem_; }
  void setShowNoneItem(bool on) { showNoneItem_ = on; }
  bool showColorItem() const { return showColorItem_; }
  void setShowColorItem(bool on) { showColorItem_ = on; }
  bool showEffectItem() const { return showEffectItem_; }
  void setShowEffectItem(bool on) { showEffectItem_ = on; }
  double width() const { return width_; }
  void setWidth(double width) { width_ = width; }
  double minWidth() const { return minWidth_; }
  void setMinWidth(double width) { minWidth_ = width; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::string& headerToolTip() const { return headerToolTip_; }
  void setHeaderToolTip(std::string tip) { headerToolTip_ = std::move(tip); }
  bool selected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }

  // The category the tab edits: a colour tab's colour category, else an
  // effect tab's effect category, else the element category.
  int editedCategory() const {
    return showColorItem_ ? colorCategory_ : showEffectItem_ ? effectCategory_ : elementCategory_;
  }

 private:
  unsigned long avatarType_ = 0;
  int elementCategory_ = 0;
  int colorCategory_ = 0;
  int effectCategory_ = 0;
  bool showNoneItem_ = false;
  bool showColorItem_ = false;
  bool showEffectItem_ = false;
  double width_ = 0;
  double minWidth_ = 0;
  std::string title_;
  std::string headerToolTip_;
  bool selected_ = false;
};
