/*
 * Works the wizard through its own controls and reads back what it shows as plain values and
 * strings. Actions are refused with a reason when the control they need is not there. state()
 * reads the window first, then the page of the selected tab, through one of the two reader
 * functions. The functions keep no copy between calls, so a state describes only the moment it was
 * read.
 */
#include "testing/Wizard/WizardPageTestApi.h"

#include <cstdio>
#include <memory>

#include "AppKit/NSImageView.h"
#include "AppKit/NSMenuItem.h"
#include "AppKit/NSWindow.h"
#include "Setting/Wizard/VLWizardAlertViewController.h"
#include "Setting/Wizard/VLWizardLevelIndicator.h"
#include "Setting/Wizard/VLWizardResultViewController.h"
#include "Setting/Wizard/VLWizardViewController.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLButton.h"
#include "Starling/VLInvisiblePlainWindow.h"
#include "Starling/VLLabel.h"
#include "Starling/VLPopUpButton.h"
#include "Starling/VLTextLabel.h"
#include "Starling/VLUtil.h"

namespace velt_testing {

namespace {

// The meter's width on the test page.
constexpr double kMeterWidth = 416;

WizardTestPage readTestPage(VLWizardViewController& page) {
  WizardTestPage out;
  auto& popup = *page.itemPopUpButton();
  // The selected entry starts with a star and a space, the others with two spaces, so the
  // selection can be read from the list itself.
  for (long i = 0; i < popup.numberOfItems(); ++i)
    out.popup.push_back((i == popup.indexOfSelectedItem() ? "* " : "  ") + popup.itemAtIndex(i)->title());
  auto meter = page.levelIndicator();
  // A hidden button reads as "hidden", so its leftover title cannot pass for a shown one.
  auto shown = [](const std::shared_ptr<VLButton>& b) { return b->isHidden() ? std::string("hidden") : b->title(); };
  out.step = page.wizardType();
  out.testState = page.testState();
  out.inTesting = page.isInTesting();
  out.broadcast = page.broadcastLabel()->stringValue();
  out.media = page.mediaIndicator()->stringValue();
  out.counter = page.countIndicator()->stringValue();
  out.level = page.levelLabel()->isHidden() ? "hidden" : page.levelLabel()->stringValue();
  out.buttons = {shown(page.otherBtn()), shown(page.noBtn()), shown(page.yesBtn())};
  out.popupEnabled = popup.isEnabled();
  // -1 marks a hidden meter and keeps it apart from a shown one with 0 bars lit. The count is
  // worked out for the fixed width, so it does not depend on layout.
  out.litBars = meter->isHidden() ? -1 : VLWizardLevelIndicator::geometry(kMeterWidth, meter->doubleValue()).lit;
  out.micStatus = page.testMicStatus();
  out.micRecorded = page.testMicTime();
  out.micPlayed = page.playTime();
  return out;
}

std::string hex(const NSColor& color) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", StarlingColor::hexARGB(color) & 0xFFFFFF);
  return text;
}

WizardResultPage readResultPage(VLWizardResultViewController& page) {
  WizardResultPage out;
  // Adds one line in the form: title label [image name, colour / dark colour]. A hidden title adds
  // nothing, so a row's index does not tell which device it is.
  auto row = [&](const std::shared_ptr<VLLabel>& title, const std::shared_ptr<VLLabel>& label,
                 const std::shared_ptr<NSImageView>& state) {
    if (title->isHidden()) return;
    auto image = state->image();
    out.rows.push_back(title->stringValue() + " " + label->stringValue() + " [" + (image ? image->name() : "no icon") +
                       ", " + hex(label->textColor()) + " / " + hex(StarlingColor::darkColor(label->textColor())) +
                       "]");
  };
  row(page.cameraTitle(), page.cameraLabel(), page.cameraState());
  row(page.speakerTitle(), page.speakerLabel(), page.speakerState());
  row(page.micTitle(), page.micLabel(), page.micState());
  out.verdict = page.mainTitle()->stringValue();
  out.support = page.subTitle()->isHidden() ? std::string("hidden") : page.subTitle()->stringValue();
  return out;
}

// The shown button of that title under the view.
std::shared_ptr<NSControl> buttonTitled(const std::shared_ptr<NSView>& view, const std::string& title) {
  // The title asked for is localized before it is compared, so callers pass the unlocalized text.
  // The view is tested before its children, and the first match ends the search.
  if (auto button = std::dynamic_pointer_cast<VLButton>(view))
    if (!button->isHidden() && button->title() == localizedString(title)) return button;
  for (const auto& child : view->subviews())
    if (auto found = buttonTitled(child, title)) return found;
  return nullptr;
}

}  // namespace

Result<> WizardPageTestApi::click(const std::string& title) {
  // A wizard that is not visible gives an empty identifier, the view stays null, and the click is
  // refused below.
  auto item = wizard_.isVisible() ? wizard_.selectedTabIdentifier() : std::string();
  auto view = item == VLWizardController::kTestTab     ? wizard_.wizardViewController()->view()
              : item == VLWizardController::kResultTab ? wizard_.wizardResultViewController()->view()
              : item == VLWizardController::kAlertTab  ? wizard_.wizardAlertViewController()->view()
                                                       : nullptr;
  auto button = view ? buttonTitled(view, title) : nullptr;
  if (!button) return Result<>::refused("no such button on the page shown");
  button->performClick();
  return Result<>::done();
}

Result<> WizardPageTestApi::pick(const std::string& title) {
  // The testing check comes first, so outside a test the pick is not even tried and the selection
  // stays as it was.
  if (!wizard_.isInTesting() || !wizard_.wizardViewController()->itemPopUpButton()->pickItemWithTitle(title))
    return Result<>::refused("no such enabled entry");
  return Result<>::done();
}

Result<> WizardPageTestApi::close() {
  if (!wizard_.isVisible()) return Result<>::refused("the wizard is not shown");
  wizard_.window()->clickCloseWidget();
  return Result<>::done();
}

WizardState WizardPageTestApi::state() const {
  WizardState out;
  // Asked before anything touches the window; without one, the default state is the answer.
  if (!wizard_.hasWindow()) return out;
  out.hasWindow = true;
  auto& window = *wizard_.window();
  // Reads like: shown at 120,80, "Title". The casts drop fractions, so 120.7 prints as 120.
  out.window = (window.isVisible() ? "shown" : "hidden") + std::string(" at ") +
               std::to_string(static_cast<int>(window.frame().origin.x)) + "," +
               std::to_string(static_cast<int>(window.frame().origin.y)) + ", \"" + window.title() + "\"";
  out.tab = wizard_.selectedTabIdentifier();
  // At most one page is filled in; on the alert tab both keep their defaults.
  if (out.tab == VLWizardController::kTestTab) out.test = readTestPage(*wizard_.wizardViewController());
  if (out.tab == VLWizardController::kResultTab) out.result = readResultPage(*wizard_.wizardResultViewController());
  return out;
}

}  // namespace velt_testing
