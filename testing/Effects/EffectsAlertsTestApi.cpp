/*
 * Reads the effects manager's alerts into records and answers the one on screen. Both press and
 * escape go through visibleAlert, which picks a single alert in a fixed order, while alerts
 * reports every kind at once, hidden ones included. The green-screen question belongs to the pages
 * rather than to the manager, so it is searched for among them each time.
 */
#include "testing/Effects/EffectsAlertsTestApi.h"

#include "Kestrel/VLAlertPanel.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace velt_testing {

namespace {

std::optional<EffectsAlert> read(const std::shared_ptr<VLAlertPanel>& alert) {
  if (!alert) return std::nullopt;
  EffectsAlert a{alert->isVisible(), alert->messageText(), {}};
  for (const auto& b : alert->buttons()) a.buttons.push_back(b->title());
  return a;
}

}  // namespace

// A page's green-screen question: the one shown, if any.
std::shared_ptr<VLAlertPanel> EffectsAlertsTestApi::greenScreenQuestion() const {
  // Keeps a hidden question as a fallback, so that alerts can still report it with its visible
  // flag false. With several hidden ones the last page's is returned; a visible one ends the
  // search at once.
  std::shared_ptr<VLAlertPanel> made;
  for (const auto& [scene, page] : manager_.pages()) {
    auto alert = page ? page->unsupportSmartVBAlert() : nullptr;
    if (alert && alert->isVisible()) return alert;
    if (alert) made = alert;
  }
  return made;
}

std::shared_ptr<VLAlertPanel> EffectsAlertsTestApi::visibleAlert() const {
  // When several alerts are visible, the earliest in this list gets the press: consent first, the
  // green-screen question last. Visibility is checked again because greenScreenQuestion may return
  // a hidden one.
  for (const auto& alert : {manager_.avatarLegalAlert(), manager_.avatarApplyFailedAlert(),
                            manager_.videoModelDownloadingAlert(), greenScreenQuestion()})
    if (alert && alert->isVisible()) return alert;
  return nullptr;
}

EffectsAlerts EffectsAlertsTestApi::alerts() const {
  EffectsAlerts a;
  a.consent = read(manager_.avatarLegalAlert());
  a.applyFailed = read(manager_.avatarApplyFailedAlert());
  a.modelDownloading = read(manager_.videoModelDownloadingAlert());
  // The question's text is its information text; the keying it sets is the manager's.
  if (auto question = greenScreenQuestion()) {
    // read fills in the message text first; it stays as the message when the question has no
    // information text.
    a.greenScreen = read(question);
    if (const auto& info = question->attributedInfomationText()) a.greenScreen->message = info->string();
    a.smartKeying = manager_.vbSettingIsUseSmartVB();
  }
  return a;
}

Result<> EffectsAlertsTestApi::press(const std::string& button) {
  auto alert = visibleAlert();
  // A missing alert and an unknown button give the same refusal.
  if (!alert || !alert->pressButtonForTesting(button)) return Result<>::refused("no such button on screen");
  return Result<>::done();
}

Result<> EffectsAlertsTestApi::escape() {
  auto alert = visibleAlert();
  if (!alert) return Result<>::refused("no alert on screen");
  alert->pressEscapeForTesting();
  return Result<>::done();
}

}  // namespace velt_testing
