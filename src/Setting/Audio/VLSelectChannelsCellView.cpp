/*
 * Shows a channel as a checkbox and passes clicks on. Data comes in through setModel followed by
 * updateUI. A click goes the other way: it writes the tick into the shared model, then tells the
 * delegate, which rebuilds its selection from the models.
 */
#include "Setting/Audio/VLSelectChannelsCellView.h"

#include "Setting/Audio/VLAudioChannelModel.h"
#include "Setting/Audio/VLAudioText.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTypography.h"

namespace {
constexpr const char* kChannelTitle = "LN_Audio_Channel_%d_397112";
}

std::shared_ptr<VLSelectChannelsCellView> VLSelectChannelsCellView::create() {
  auto cell = std::make_shared<VLSelectChannelsCellView>();
  cell->setAccessibilityIdentifier(kIdentifier);
  // setupUI takes a weak pointer to the cell, so it runs after make_shared and not in the
  // constructor.
  cell->setupUI();
  return cell;
}

void VLSelectChannelsCellView::setupUI() {
  channelButton_ = std::make_shared<VLCheckButton>();
  // channelIndex_ is still 0 here; updateUI puts in the real number.
  channelButton_->setTitle(VLAudioLocalizedFormat(kChannelTitle, channelIndex_));
  channelButton_->setFont(fontWithTypograph(6, false));
  channelButton_->setState(NSControlStateValueOff);
  // The cell owns the button and the button its action, so a strong capture would keep the cell
  // alive for good.
  std::weak_ptr<VLSelectChannelsCellView> weak = weakSelf(this);
  channelButton_->setAction([weak](NSControl&) {
    if (auto cell = weak.lock()) cell->checkButtonClicked();
  });
  addSubview(channelButton_);
  vl_makeConstraints(channelButton_, [&](VLConstraintMaker& make) {
    make.left().equalTo(strongSelf(this)).offset(4);
    make.top().equalTo(strongSelf(this)).offset(12);
    make.height().equalTo(20);
  });
}

void VLSelectChannelsCellView::updateUI() {
  if (!model_) return;
  channelIndex_ = model_->sequenceId;
  isChannelSelected_ = model_->isSelected;
  channelButton_->setState(isChannelSelected_ ? NSControlStateValueOn : NSControlStateValueOff);
  channelButton_->setTitle(VLAudioLocalizedFormat(kChannelTitle, channelIndex_));
}

void VLSelectChannelsCellView::checkButtonClicked() {
  bool on = channelButton_->state() == NSControlStateValueOn;
  // The flag changes before the delegate is told, because the delegate recounts the models' flags.
  if (model_) model_->isSelected = on;
  isChannelSelected_ = on;
  auto d = channelDelegate_.lock();
  if (!d) return;
  d->updateSelectedDataSource(model_);
  d->speakBannerViewContent();
}
