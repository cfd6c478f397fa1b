#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Dunlin/View.h"

// One control of a declarative panel, from the panel's control table.
struct SettingPanelControl {
  std::string name;
  std::string kind;  // toggle, choice, button, text
  std::uint32_t eventId = 0;
};

// A built declarative panel: the controls of its control table (a data file
// under data/). Live panels are listed for curlew_controls.
class SettingPanelNode : public vui::Node {
 public:
  // The panel of a control table file, registered as live; none when the file
  // cannot be read.
  static std::shared_ptr<SettingPanelNode> Create(const std::filesystem::path& table);

  const std::string& panelName() const { return name_; }
  const std::vector<SettingPanelControl>& controls() const { return controls_; }
  const SettingPanelControl* control(const std::string& name) const;
  std::string describe() const override;

  static std::vector<std::shared_ptr<SettingPanelNode>> livePanels();

 private:
  std::string name_;
  std::vector<SettingPanelControl> controls_;
};

// The folder of the panels' control tables.
std::filesystem::path CurlewDataDirectory();
