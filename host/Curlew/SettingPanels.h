#pragma once

#include <memory>
#include <string>

#include "Curlew/SettingPanelNode.h"
#include "Dunlin/View.h"

// A declarative settings panel: a view whose node the engine builds anew from
// the panel's control table (data/<table>.json) each time a host view is made
// from it. The tables gain their controls with the pages that use them.
class SettingPanel : public vui::View {
 public:
  SettingPanel(int type, std::string table) : vui::View(type), table_(std::move(table)) {}
  std::shared_ptr<vui::Node> Build() const override {
    return SettingPanelNode::Create(CurlewDataDirectory() / (table_ + ".json"));
  }

 private:
  std::string table_;
};

class SettingPanelGeneral : public SettingPanel {
 public:
  SettingPanelGeneral() : SettingPanel(0, "general_panel") {}
};
class SettingPanelRooms : public SettingPanel {
 public:
  explicit SettingPanelRooms(bool) : SettingPanel(10, "rooms_panel") {}
};
class SettingPanelRecordings : public SettingPanel {
 public:
  explicit SettingPanelRecordings(bool) : SettingPanel(5, "recordings_panel") {}
};
class SettingPanelMeetings : public SettingPanel {
 public:
  SettingPanelMeetings() : SettingPanel(4, "meetings_panel") {}
};
class SettingPanelStatistics : public SettingPanel {
 public:
  SettingPanelStatistics() : SettingPanel(12, "statistics_panel") {}
};
class SettingPanelNotifications : public SettingPanel {
 public:
  SettingPanelNotifications() : SettingPanel(3, "notifications_panel") {}
};
class SettingPanelShareScreen : public SettingPanel {
 public:
  explicit SettingPanelShareScreen(bool) : SettingPanel(6, "share_screen_panel") {}
};
class SettingPanelAccessibility : public SettingPanel {
 public:
  explicit SettingPanelAccessibility(bool) : SettingPanel(11, "accessibility_panel") {}
};
