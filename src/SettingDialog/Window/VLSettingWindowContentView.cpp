/*
 * Builds the window's backdrop in a factory: a centred title 13 points below the top edge and a
 * full-width divider at 44, which is one point high and so ends at 45.
 */
#include "SettingDialog/Window/VLSettingWindowContentView.h"

#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

std::shared_ptr<VLSettingWindowContentView> VLSettingWindowContentView::initWithFrame(NSRect frame) {
  auto view = std::make_shared<VLSettingWindowContentView>(frame);
  // Has to come before the updateLayer() call at the end, which writes into layer().
  view->setWantsLayer(true);

  view->title_ = NSTextField::labelWithString(localizedString("Settings"));
  view->title_->setTextColor(StarlingColor::colorWithTokenName("TextStrongerNeutral"));
  view->title_->setFont(fontWithTypograph(5, false));
  // Measured after the font is set, since the intrinsic size depends on it.
  view->title_->setFrameSize(view->title_->intrinsicContentSize());
  view->addSubview(view->title_);
  std::shared_ptr<NSView> self = view;
  vl_makeConstraints(view->title_, [&](VLConstraintMaker& make) {
    make.centerX().equalTo(self);
    make.top().equalTo(self).offset(13);
  });

  view->divider_ = std::make_shared<VLBaseView>();
  view->divider_->setVlBackgroundColor(VLHexColor(0xEBEEF4, 0x1A1A1A));
  view->addSubview(view->divider_);
  vl_makeConstraints(view->divider_, [&](VLConstraintMaker& make) {
    make.top().equalTo(self).offset(44);
    make.leading().equalTo(self);
    make.trailing().equalTo(self);
    make.height().equalTo(1);
  });
  // Gives the layer its background before the view is handed out.
  view->updateLayer();
  return view;
}

void VLSettingWindowContentView::updateLayer() {
  layer().backgroundColor = StarlingColor::colorWithTokenName("FillDefault");
}
