/*
 * Copies one button pigment into another in place, replacing plain values and writing through the
 * objects the receiver already has.
 */
#include "Theme/VLMTButtonPigment.h"

#include "Theme/VLMTButtonIcons.h"

namespace {
// A missing pigment on the receiving side is skipped, while a null source is passed on to
// setPigment. The call is virtual, so a nested button pigment runs the button copy below.
void copyInto(const std::shared_ptr<VLPigment>& mine, const std::shared_ptr<VLPigment>& theirs) {
  if (mine) mine->setPigment(theirs);
}
}  // namespace

void VLMTButtonPigment::setPigment(const std::shared_ptr<VLPigment>& other) {
  auto source = std::dynamic_pointer_cast<VLMTButtonPigment>(other);
  if (!source) source = std::make_shared<VLMTButtonPigment>();
  const VLMTButtonPigment& from = *source;

  titleColor_ = from.titleColor_;
  normalTitleColor_ = from.normalTitleColor_;
  hoverTitleColor_ = from.hoverTitleColor_;
  pressTitleColor_ = from.pressTitleColor_;
  disabledTitleColor_ = from.disabledTitleColor_;
  selectedTitleColor_ = from.selectedTitleColor_;

  copyInto(bgPigment_, from.bgPigment_);
  copyInto(normalBgPigment_, from.normalBgPigment_);
  copyInto(hoverBgPigment_, from.hoverBgPigment_);
  copyInto(parentHoverBgPigment_, from.parentHoverBgPigment_);
  copyInto(pressBgPigment_, from.pressBgPigment_);
  copyInto(disabledBgPigment_, from.disabledBgPigment_);
  copyInto(selectedBgPigment_, from.selectedBgPigment_);

  if (buttonIcons_ && from.buttonIcons_)
    for (const auto& [key, theirs] : *from.buttonIcons_) {
      auto it = buttonIcons_->find(key);
      if (it == buttonIcons_->end() || !it->second) continue;
      // A null source set clears this one's images.
      it->second->setImagesFrom(theirs.get());
    }

  if (supplementalButtonPigment_ && from.supplementalButtonPigment_)
    for (const auto& [key, theirs] : *from.supplementalButtonPigment_)
      if (auto it = supplementalButtonPigment_->find(key); it != supplementalButtonPigment_->end())
        copyInto(it->second, theirs);
}
