// The Video Filters section and the manager's alerts, as operations of the
// effects hook: {"op": "filters"} answers the section of the page on screen
// (the stand-alone window's, else the first live page's; with "reload" the
// page reloads first, as on its next appearance), "filters-click"
// (name) and "filters-switch" act on it as the user would; "alerts" answers
// the consent prompt and the two avatar alerts, "alert-click" (button) and
// "alert-escape" act on the one on screen; "filters-remove" (name, answer
// "Delete" or "Cancel", dontAsk) presses a tile's remove button as a
// hovering user does and answers its confirmation; "consent-request" plays the
// meeting's request for consent; "effects-events" with "action" "start"
// records the notifications and broadcasts that follow, "take" answers and
// stops.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Kestrel/VLAlertPanel.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "Starling/VLRouterCenter.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingEffectsSectionOps.h"

namespace {

// Works on the section of whichever copy the page is.
template <class F>
nlohmann::json withFilterSection(VLVirtualEffectsMgrCore& m, F&& work) {
  return VeltSettingWithShownEffectsSection(
      m, [](auto& page) { return page.filterSection(); }, [&](auto&, auto& section) { return work(section); });
}

template <class Section>
nlohmann::json describeFilters(Section& section) {
  nlohmann::json tiles = nlohmann::json::array();
  for (const auto& item : section.dataSource())
    tiles.push_back({{"name", item->name()},
                     {"selected", item->isSelected()},
                     {"effective", item->isEffective()},
                     {"downloading", item->showDownload()},
                     {"disabled", item->showDisable()},
                     {"disableTip", item->disableTip()}});
  return {{"enabled", section.enable()},
          {"tiles", tiles},
          {"applyToAll", section.footer()->roundSwitch()->state() == 1}};
}

// The shown tile of the named filter, in the page's collection view.
template <class Section>
auto shownFilterTile(VLVirtualEffectsPage& page, Section& section, const std::string& name)
    -> std::shared_ptr<typename Section::Tile> {
  for (std::int64_t at = 0; at < page.numberOfSections(); ++at) {
    if (page.sections()[static_cast<std::size_t>(at)].get() != &section) continue;
    for (std::size_t i = 0; i < section.dataSource().size(); ++i)
      if (section.dataSource()[i]->name() == name)
        return std::dynamic_pointer_cast<typename Section::Tile>(
            VeltSettingEffectsReachItem(page, {at, static_cast<std::int64_t>(i)}));
  }
  return nullptr;
}

template <class Section>
nlohmann::json removeFilter(VLVirtualEffectsPage& page, Section& section, const nlohmann::json& request) {
  auto tile = shownFilterTile(page, section, request.value("name", std::string()));
  if (!tile) return {{"error", "no such filter shown"}};
  tile->setVLHovered(true);
  if (tile->closeButton()->isHidden()) return {{"error", "the tile offers no remove button"}};
  tile->closeButton()->performClick();
  nlohmann::json answer = nlohmann::json::object();
  auto alert = tile->alertRemoveItem();
  if (!alert || !alert->view()->window()) return answer;
  answer["asked"] = alert->messageText();
  auto button = request.value("answer", std::string());
  if (button.empty()) return answer;
  alert->checkBox()->setState(request.value("dontAsk", false) ? NSControlStateValueOn : NSControlStateValueOff);
  if (!alert->pressButtonForTesting(button)) return {{"error", "no such button on the confirmation"}};
  return answer;
}

nlohmann::json describeAlert(const std::shared_ptr<VLAlertPanel>& alert) {
  if (!alert) return nullptr;
  std::vector<std::string> buttons;
  for (const auto& b : alert->buttons()) buttons.push_back(b->title());
  return {{"visible", alert->isVisible()}, {"message", alert->messageText()}, {"buttons", buttons}};
}

// A page's green-screen question, the one shown if any.
std::shared_ptr<VLAlertPanel> greenScreenQuestion(VLVirtualEffectsMgrCore& m) {
  std::shared_ptr<VLAlertPanel> made;
  for (const auto& [scene, page] : m.pages()) {
    auto alert = page ? page->unsupportSmartVBAlert() : nullptr;
    if (alert && alert->isVisible()) return alert;
    if (alert) made = alert;
  }
  return made;
}

std::shared_ptr<VLAlertPanel> visibleAlert(VLVirtualEffectsMgrCore& m) {
  for (const auto& alert :
       {m.avatarLegalAlert(), m.avatarApplyFailedAlert(), m.videoModelDownloadingAlert(), greenScreenQuestion(m)})
    if (alert && alert->isVisible()) return alert;
  return nullptr;
}

nlohmann::json alerts(VLVirtualEffectsMgrCore& m) {
  nlohmann::json answer = {{"consent", describeAlert(m.avatarLegalAlert())},
                           {"applyFailed", describeAlert(m.avatarApplyFailedAlert())},
                           {"modelDownloading", describeAlert(m.videoModelDownloadingAlert())}};
  // The question's text is its information text; the keying it sets is the manager's.
  if (auto question = greenScreenQuestion(m)) {
    auto described = describeAlert(question);
    if (const auto& info = question->attributedInfomationText()) described["message"] = info->string();
    described["keying"] = m.vbSettingIsUseSmartVB() ? "without a green screen" : "on a green screen";
    answer["greenScreen"] = described;
  }
  return answer;
}

// What the effects adapter and the manager hand on, recorded while asked.
class EventRecorder : public VLVideoEventProtocol, public VLSTRealisticAvatarProtocol {
 public:
  void onVirtualBackgroundSettingStatusChanged() override { add("onVirtualBackgroundSettingStatusChanged"); }
  void onGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId& id) override {
    add("onGeneratePhotorealisticAvatar " + std::to_string(result) + " " + std::to_string(id.type) + " " +
        std::to_string(id.index));
  }
  void onPhotorealisticAvatarDataBaseUpdated() override { add("onPhotorealisticAvatarDataBaseUpdated"); }
  void onVideoModelDownloaded(bool success) override { add(std::string("onVideoModelDownloaded ") + (success ? "YES" : "NO")); }
  void add(std::string event) { events.push_back(std::move(event)); }
  std::vector<std::string> events;
};
std::shared_ptr<EventRecorder>& recorder() {
  static auto* held = new std::shared_ptr<EventRecorder>();
  return *held;
}

nlohmann::json effectsEvents(VLVirtualEffectsMgrCore&, const nlohmann::json& request) {
  auto& center = NSNotificationCenter::defaultCenter();
  if (request.value("action", std::string()) == "start") {
    recorder() = std::make_shared<EventRecorder>();
    VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(recorder());
    VLRouterCenter::shared().registerTartget<VLSTRealisticAvatarProtocol>(recorder());
    std::weak_ptr<EventRecorder> weak = recorder();
    center.addObserver(recorder().get(), "", nullptr, [weak](const NSNotification& note) {
      if (auto r = weak.lock()) r->add(note.name + (note.userInfo.is_null() ? "" : " " + note.userInfo.dump()));
    });
    return {{"recording", true}};
  }
  if (!recorder()) return {{"events", nlohmann::json::array()}};
  center.removeObserver(recorder().get());
  nlohmann::json events = recorder()->events;
  recorder().reset();
  return {{"events", events}};
}

const bool kFilterOps =
    VeltSettingRegisterEffectsOp("filters",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
                                   if (auto page = VeltSettingShownEffectsPage(m); page && request.value("reload", false))
                                     page->reloadData();
                                   return withFilterSection(m, [](auto& s) { return describeFilters(s); });
                                 }) &&
    VeltSettingRegisterEffectsOp(
        "filters-click",
        [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) {
          return withFilterSection(m, [&](auto& s) -> nlohmann::json {
            auto i = VeltSettingEffectsTileNamed(s, request.value("name", std::string()));
            if (i < 0) return {{"error", "no such filter"}};
            if (!VeltSettingClickEffectsTile(s, i)) return {{"refused", true}};
            return describeFilters(s);
          });
        }) &&
    VeltSettingRegisterEffectsOp("filters-switch",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
                                   return withFilterSection(m, [](auto& s) {
                                     VeltSettingFlipEffectsSwitch(s);
                                     return describeFilters(s);
                                   });
                                 }) &&
    VeltSettingRegisterEffectsOp("filters-remove",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) -> nlohmann::json {
                                   auto page = VeltSettingShownEffectsPage(m);
                                   if (!page) return {{"error", "no effects page"}};
                                   if (page->sections().empty()) page->reloadData();
                                   return withFilterSection(
                                       m, [&](auto& s) { return removeFilter(*page, s, request); });
                                 }) &&
    VeltSettingRegisterEffectsOp("alerts", [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) { return alerts(m); }) &&
    VeltSettingRegisterEffectsOp("alert-click",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json& request) -> nlohmann::json {
                                   auto alert = visibleAlert(m);
                                   if (!alert || !alert->pressButtonForTesting(request.value("button", std::string())))
                                     return {{"error", "no such button on screen"}};
                                   return alerts(m);
                                 }) &&
    VeltSettingRegisterEffectsOp("alert-escape",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) -> nlohmann::json {
                                   auto alert = visibleAlert(m);
                                   if (!alert) return {{"error", "no alert on screen"}};
                                   alert->pressEscapeForTesting();
                                   return alerts(m);
                                 }) &&
    VeltSettingRegisterEffectsOp("consent-request",
                                 [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
                                   m.onNeedPromptBiometricDisclaimer();
                                   return alerts(m);
                                 }) &&
    VeltSettingRegisterEffectsOp("effects-events", effectsEvents);

}  // namespace
