/*
 * Refreshes the pop-out window's pigments in place; a null theme changes nothing.
 */
#include "Theme/VLMTPopoutTheme.h"

#include "Starling/VLPigment.h"

void VLMTPopoutTheme::setTheme(const std::shared_ptr<VLMTPopoutTheme>& other) {
  if (!other) return;
  if (title_) title_->setPigment(other->title_);
  if (banner_) banner_->setPigment(other->banner_);
}
