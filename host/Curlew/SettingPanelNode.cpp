/*
 * Turns a JSON control table into a panel node that observes its model's states, and simulates a
 * user's click on a control found by name. Create takes the table from a cache or reads it, links
 * the node to the model and enters it in a shared list of weak pointers. A click searches the
 * panels still alive, converts the given text to the type the control names, places it in an event
 * and hands that to deliverEvent. The cache and the list each have their own mutex.
 */
#include "Curlew/SettingPanelNode.h"

#include <charconv>
#include <fstream>
#include <map>
#include <mutex>

#include "Curlew/CSettingDataModelBase.h"
#include "Curlew/Controls.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Foundation/VLDataDirectory.h"
#include "Plover/CStringT.h"

namespace {
// Allocated once and never freed, like the list below, so both stay usable while static objects
// are destroyed at exit.
std::mutex& liveMutex() {
  static auto* m = new std::mutex();
  return *m;
}
std::vector<std::weak_ptr<SettingPanelNode>>& live() {
  static auto* l = new std::vector<std::weak_ptr<SettingPanelNode>>();
  return *l;
}

// The user's value as the control's event carries it; none when it does not parse.
std::optional<vui::any> eventValue(const std::string& type, const std::optional<std::string>& text,
                                   const nlohmann::json& shown) {
  if (type.empty()) return vui::any(false);
  if (type == "bool") {
    // Without a text the shown value is inverted: true or 5 gives false, while false, 0 or null
    // (no state) gives true.
    if (!text)
      return vui::any(!(shown.is_boolean() ? shown.get<bool>() : shown.is_number() && shown != 0));  // a toggle flips
    if (*text == "1" || *text == "true" || *text == "on" || *text == "yes") return vui::any(true);
    if (*text == "0" || *text == "false" || *text == "off" || *text == "no") return vui::any(false);
    return std::nullopt;
  }
  if (!text) return std::nullopt;
  if (type == "int") {
    std::int64_t n = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), n);
    // The whole text must be a number that fits: "12" passes, while "12px", "+5", an empty text
    // and an overflow are refused.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return vui::any(n);
  }
  if (type == "string") return vui::any(*text);
  if (type == "cstring") return vui::any(Bsk::CStringT<char>(*text));  // the host's string record
  return std::nullopt;
}
}  // namespace

std::filesystem::path CurlewDataDirectory() { return VLDataDirectory("Curlew", CURLEW_SOURCE_DATA_DIR); }

namespace {
// A control table as read from its file.
struct PanelTable {
  std::string name, model;
  std::shared_ptr<const std::vector<SettingPanelControl>> controls;
};

std::shared_ptr<const PanelTable> readTable(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return nullptr;
  // With exceptions off, malformed text yields a discarded value, which the object test below
  // turns away.
  auto json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object() || !json.contains("controls") || !json["controls"].is_array()) return nullptr;
  auto table = std::make_shared<PanelTable>();
  table->name = json.value("panel", std::string());
  table->model = json.value("model", std::string());
  auto controls = std::make_shared<std::vector<SettingPanelControl>>();
  // The braces fill SettingPanelControl by position, so their order must follow its fields. An
  // entry without "event" gets id 0 but is marked as raising none.
  for (const auto& c : json["controls"])
    if (c.is_object())
      controls->push_back({c.value("name", std::string()), c.value("kind", std::string()),
                           c.value("event", std::uint32_t{0}), c.value("arg", std::string()), c.value("valueIn", 1),
                           c.value("state", std::string()), c.contains("event"), c.value("arg2", std::string())});
  table->controls = std::move(controls);
  return table;
}

// The kit's own tables never change while it runs: each is read once. Any
// other file is read whenever a panel is built from it.
std::shared_ptr<const PanelTable> tableAt(const std::filesystem::path& path) {
  static auto* mutex = new std::mutex();
  static auto* read = new std::map<std::string, std::shared_ptr<const PanelTable>, std::less<>>();
  {
    std::lock_guard lock(*mutex);
    if (auto it = read->find(path.native()); it != read->end()) return it->second;
  }
  auto table = readTable(path);
  // A failed read is not stored, so the next build tries again. The file is read outside the lock,
  // so two threads may both read it; try_emplace then keeps the first table and returns it to
  // both.
  if (!table || path.parent_path() != CurlewDataDirectory()) return table;
  std::lock_guard lock(*mutex);
  return read->try_emplace(path.native(), table).first->second;
}
}  // namespace

std::shared_ptr<SettingPanelNode> SettingPanelNode::Create(const std::filesystem::path& path) {
  auto table = tableAt(path);
  if (!table) return nullptr;
  auto node = std::make_shared<SettingPanelNode>();
  node->name_ = table->name;
  node->model_ = curlew_controls::dataModelNamed(table->model);
  node->controls_ = table->controls;
  if (node->model_)
    for (const auto& c : *node->controls_)
      if (!c.state.empty()) node->model_->observeState(c.state, node.get());
  std::lock_guard lock(liveMutex());
  std::erase_if(live(), [](const auto& w) { return w.expired(); });
  live().push_back(node);
  return node;
}

// Create gave the model a bare pointer to this node for each control with a state; it must be
// withdrawn here, or the model would be left with a pointer to a destroyed object.
SettingPanelNode::~SettingPanelNode() {
  if (!model_) return;
  for (const auto& c : *controls_)
    if (!c.state.empty()) model_->unobserveState(c.state, this);
}

const SettingPanelControl* SettingPanelNode::control(const std::string& name) const {
  for (const auto& c : *controls_)
    if (c.name == name) return &c;
  return nullptr;
}

nlohmann::json SettingPanelNode::controlValue(const SettingPanelControl& control) const {
  if (!model_ || control.state.empty()) return nullptr;
  return model_->stateValue(control.state);
}

void SettingPanelNode::Update(bool) { ++redraws_; }

std::string SettingPanelNode::describe() const {
  return name_ + " (" + std::to_string(controls_->size()) + " controls, " + std::to_string(redrawCount()) + " redraws)";
}

// The strong pointers keep the panels alive for the caller, and the lock is released on return, so
// an event handler may build a panel, which takes the same lock. Panels come in the order they
// were listed.
std::vector<std::shared_ptr<SettingPanelNode>> SettingPanelNode::livePanels() {
  std::vector<std::shared_ptr<SettingPanelNode>> out;
  std::lock_guard lock(liveMutex());
  for (const auto& w : live())
    if (auto p = w.lock()) out.push_back(p);
  return out;
}

namespace curlew_controls {
bool clickControl(const std::string& name) {
  return clickControlWithValue(name, std::nullopt) == ClickResult::Delivered;
}

std::string controlPanelName(const std::string& name) {
  for (const auto& panel : SettingPanelNode::livePanels())
    if (panel->control(name)) return panel->panelName();
  return {};
}

ClickResult clickControlWithValue(const std::string& name, const std::optional<std::string>& value, bool fromMeeting) {
  return clickControlWithValues(name, value, std::nullopt, fromMeeting);
}

ClickResult clickControlWithValues(const std::string& name, const std::optional<std::string>& value,
                                   const std::optional<std::string>& second, bool fromMeeting) {
  // The first live panel with the name decides, even when its control raises no event; later
  // panels are not tried.
  for (const auto& panel : SettingPanelNode::livePanels())
    if (const auto* c = panel->control(name)) {
      if (!c->raisesEvent) return ClickResult::NoControl;
      auto carried = eventValue(c->argument, value, panel->controlValue(*c));
      if (!carried) return ClickResult::BadValue;
      if (c->secondArgument.empty() != !second) return ClickResult::BadValue;
      VUIClientSettingEventParam param{c->eventId, vui::any(fromMeeting), vui::any()};
      if (!c->argument.empty() || !fromMeeting) (c->valueArgument == 2 ? param.arg2 : param.arg1) = *carried;
      // From a meeting, the argument without the value is true: a valueArgument of 1 puts the
      // value in arg1 and true in arg2, and 2 does the reverse.
      if (fromMeeting && !c->argument.empty()) (c->valueArgument == 2 ? param.arg1 : param.arg2) = vui::any(true);
      if (second) {
        auto other = eventValue(c->secondArgument, second, nullptr);
        if (!other) return ClickResult::BadValue;
        // The second value goes into arg2 and replaces a meeting's true there, so the first value
        // has to travel in arg1.
        param.arg2 = *other;
      }
      return deliverEvent(param) ? ClickResult::Delivered : ClickResult::NoHandler;
    }
  return ClickResult::NoControl;
}
}  // namespace curlew_controls
