#include "Curlew/SettingPanelNode.h"

#include <cstdlib>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "Curlew/Controls.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Plover/CStringT.h"

namespace {
std::mutex& liveMutex() {
  static auto* m = new std::mutex();
  return *m;
}
std::vector<std::weak_ptr<SettingPanelNode>>& live() {
  static auto* l = new std::vector<std::weak_ptr<SettingPanelNode>>();
  return *l;
}
}  // namespace

std::filesystem::path CurlewDataDirectory() { return CURLEW_SOURCE_DATA_DIR; }

std::shared_ptr<SettingPanelNode> SettingPanelNode::Create(const std::filesystem::path& table) {
  std::ifstream in(table);
  if (!in) return nullptr;
  auto json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object() || !json.contains("controls") || !json["controls"].is_array()) return nullptr;
  auto node = std::make_shared<SettingPanelNode>();
  node->name_ = json.value("panel", std::string());
  for (const auto& c : json["controls"])
    if (c.is_object())
      node->controls_.push_back(
          {c.value("name", std::string()), c.value("kind", std::string()), c.value("event", std::uint32_t{0})});
  std::lock_guard lock(liveMutex());
  std::erase_if(live(), [](const auto& w) { return w.expired(); });
  live().push_back(node);
  return node;
}

const SettingPanelControl* SettingPanelNode::control(const std::string& name) const {
  for (const auto& c : controls_)
    if (c.name == name) return &c;
  return nullptr;
}

std::string SettingPanelNode::describe() const {
  std::string text = name_ + " (" + std::to_string(controls_.size()) + " controls)";
  return text;
}

std::vector<std::shared_ptr<SettingPanelNode>> SettingPanelNode::livePanels() {
  std::vector<std::shared_ptr<SettingPanelNode>> out;
  std::lock_guard lock(liveMutex());
  for (const auto& w : live())
    if (auto p = w.lock()) out.push_back(p);
  return out;
}

namespace curlew_controls {
bool clickControl(const std::string& name) {
  for (const auto& panel : SettingPanelNode::livePanels())
    if (const auto* c = panel->control(name)) {
      VUIClientSettingEventParam param{c->eventId, vui::any(false), vui::any()};
      return deliverEvent(param);
    }
  return false;
}

bool clickControl(const std::string& name, const std::string& value) {
  for (const auto& panel : SettingPanelNode::livePanels())
    if (const auto* c = panel->control(name)) {
      vui::any arg;
      if (c->kind == "toggle") {
        if (value != "yes" && value != "no") return false;
        arg = vui::any(value == "yes");
      } else if (c->kind == "choice") {
        char* end = nullptr;
        const long long number = std::strtoll(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0') return false;
        arg = vui::any(static_cast<std::int64_t>(number));
      } else if (c->kind == "text") {
        arg = vui::any(Bsk::CStringT<char>(value));
      } else {
        return false;
      }
      VUIClientSettingEventParam param{c->eventId, std::move(arg), vui::any(false)};
      return deliverEvent(param);
    }
  return false;
}
}  // namespace curlew_controls
