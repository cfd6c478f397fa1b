/*
 * Builds an answer button in a fixed order: title and font are set before sizeToFit, because the
 * fitted size depends on both.
 */
#include "Setting/Wizard/VLWizardButton.h"

#include "Starling/VLButton.h"
#include "Starling/VLUtil.h"

std::shared_ptr<VLButton> vl_wizardButton(int colorStyle, const std::string& titleKey) {
  auto button = VLButton::createButtonByStyle(1);
  button->setFrame(NSMakeRect(0, 0, 50, 32));
  button->setColorStyle(colorStyle);
  button->setTitle(localizedString(titleKey));
  button->setFont(NSFont::systemFontOfSize(13));
  button->sizeToFit();
  return button;
}
