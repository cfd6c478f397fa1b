#pragma once

#include <memory>
#include <string>

#include "Dunlin/View.h"

// The node a settings panel builds: it names its panel, for view trees.
class SettingPanelNode : public vui::Node {
 public:
  explicit SettingPanelNode(std::string panel) : panel_(std::move(panel)) {}
  const std::string& panel() const { return panel_; }
  std::string describe() const override { return "panel=\"" + panel_ + "\""; }

 private:
  std::string panel_;
};

// A declarative settings panel: a view whose node the engine builds anew
// each time a host view is made from it. The panels' controls come with the
// pages that use them.
class SettingPanel : public vui::View {
 public:
  SettingPanel(int type, std::string name) : vui::View(type), name_(std::move(name)) {}
  std::shared_ptr<vui::Node> Build() const override { return std::make_shared<SettingPanelNode>(name_); }

 private:
  std::string name_;
};

class SettingPanelGeneral : public SettingPanel {
 public:
  SettingPanelGeneral() : SettingPanel(0, "SettingPanelGeneral") {}
};
class SettingPanelRooms : public SettingPanel {
 public:
  explicit SettingPanelRooms(bool) : SettingPanel(10, "SettingPanelRooms") {}
};
class SettingPanelRecordings : public SettingPanel {
 public:
  explicit SettingPanelRecordings(bool) : SettingPanel(5, "SettingPanelRecordings") {}
};
class SettingPanelMeetings : public SettingPanel {
 public:
  SettingPanelMeetings() : SettingPanel(4, "SettingPanelMeetings") {}
};
class SettingPanelStatistics : public SettingPanel {
 public:
  SettingPanelStatistics() : SettingPanel(12, "SettingPanelStatistics") {}
};
class SettingPanelNotifications : public SettingPanel {
 public:
  SettingPanelNotifications() : SettingPanel(3, "SettingPanelNotifications") {}
};
class SettingPanelShareScreen : public SettingPanel {
 public:
  explicit SettingPanelShareScreen(bool) : SettingPanel(6, "SettingPanelShareScreen") {}
};
class SettingPanelAccessibility : public SettingPanel {
 public:
  explicit SettingPanelAccessibility(bool) : SettingPanel(11, "SettingPanelAccessibility") {}
};
