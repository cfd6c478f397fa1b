/*
 * Builds the labels in two layers: make sets the plain base and cardLabel adds font and truncation
 * to it.
 */
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSLabel.h"

#include "Starling/StarlingColor.h"
#include "Starling/VLTypography.h"

std::shared_ptr<VLSLabel> VLSLabel::make() {
  auto label = std::make_shared<VLSLabel>();
  label->setEditable(false);
  label->setSelectable(false);
  label->setBordered(false);
  label->setDrawsBackground(false);
  // Otherwise AppKit would turn the frame into constraints of its own, which can conflict with the
  // explicit ones.
  label->setTranslatesAutoresizingMaskIntoConstraints(false);
  label->setTextColor(StarlingColor::vlPriTextColor());
  return label;
}

std::shared_ptr<VLSLabel> VLSLabel::cardLabel() {
  auto label = make();
  label->setFont(fontWithTypograph(6, false));
  label->setLineBreakMode(NSLineBreakByTruncatingMiddle);
  label->setAllowsExpansionToolTips(true);
  return label;
}
