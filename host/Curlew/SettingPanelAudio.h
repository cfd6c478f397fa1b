#pragma once

#include "Dunlin/View.h"

// The Audio tab's declarative panel (tab type 2). What the flag selects lies
// with the engine; the settings pass false.
class SettingPanelAudio : public vui::View {
 public:
  explicit SettingPanelAudio(bool flag);
  bool flag() const { return flag_; }
  std::shared_ptr<vui::Node> Build() const override;

 private:
  bool flag_;
};
