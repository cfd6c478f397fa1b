#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Dunlin/IStateObserver.h"
#include "Dunlin/View.h"

class CSettingDataModelBase;

// One control of a declarative panel, from the panel's control table.
struct SettingPanelControl {
  std::string name;
  std::string kind;  // toggle, choice, button, text
  std::uint32_t eventId = 0;
  std::string argument;     // the type of the value the event carries: bool, int, string, cstring (the host's string);
                            // empty for none
  int valueArgument = 1;    // which argument carries it; the other says "from the Settings window" (false)
  std::string state;        // the data-model state the control shows; empty for none
  bool raisesEvent = true;  // NO for a row that only shows a state
  std::string secondArgument;  // the type of a second value the user gives, in the second argument; empty for none
};

// A built declarative panel: the controls of its control table (a data file
// under data/), bound to the states of the table's data model. It redraws when
// one of those states changes. Live panels are listed for curlew_controls.
class SettingPanelNode : public vui::Node, public vui::IStateObserver {
 public:
  // The panel of a control table file, registered as live; none when the file
  // cannot be read.
  static std::shared_ptr<SettingPanelNode> Create(const std::filesystem::path& table);
  ~SettingPanelNode() override;

  const std::string& panelName() const { return name_; }
  const std::vector<SettingPanelControl>& controls() const { return *controls_; }
  const SettingPanelControl* control(const std::string& name) const;
  // The value the control shows; null when it shows no state.
  nlohmann::json controlValue(const SettingPanelControl& control) const;
  int redrawCount() const { return redraws_.load(); }
  std::string describe() const override;

  void Update(bool updateFlag) override;

  static std::vector<std::shared_ptr<SettingPanelNode>> livePanels();

 private:
  std::string name_;
  CSettingDataModelBase* model_ = nullptr;
  // The table's, shared by every panel built from it.
  std::shared_ptr<const std::vector<SettingPanelControl>> controls_;
  std::atomic<int> redraws_{0};
};

// The folder of the panels' control tables.
std::filesystem::path CurlewDataDirectory();
