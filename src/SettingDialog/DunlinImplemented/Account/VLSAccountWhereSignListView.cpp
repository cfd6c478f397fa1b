/*
 * Builds a 560 by 380 view in one factory call: a heading label and a refresh button, both also
 * kept as members so that the owner can reach them through the accessors.
 */
#include "SettingDialog/DunlinImplemented/Account/VLSAccountWhereSignListView.h"

#include "Starling/PVLIconButton.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLLabel.h"
#include "Starling/VLUtil.h"

std::shared_ptr<VLSAccountWhereSignListView> VLSAccountWhereSignListView::make() {
  auto list = std::make_shared<VLSAccountWhereSignListView>();
  list->setFrameSize({560, 380});
  list->titleTextFeild_ = VLLabel::labelWithString(localizedString(kHeading));
  list->refreshIconButton_ = PVLIconButton::buttonWithImage(resourceNamedImage("setting_refresh"), 2, 1, nullptr);
  list->addSubview(list->titleTextFeild_);
  list->addSubview(list->refreshIconButton_);
  return list;
}
