#include "testing/Effects/EffectsTileTestApi.h"

#include <filesystem>

#include "AppKit/NSWindow.h"
#include "Kestrel/VLAlertPanel.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/Controls.h"

namespace velt_testing {

namespace {

EffectsTileContents contentsOf(VLVECollectionViewContainerView& box) {
  if (box.needsDisplay()) box.display();
  const auto& layer = box.layer();
  EffectsTileContents out;
  out.contents = "nothing";
  if (const auto& image = layer.contents) {
    if (image == box.placeholderImage())
      out.contents = "the diagonal placeholder";
    else if (image->name() == VLVECollectionViewContainerView::kErrorContents)
      out.contents = "the video placeholder";
    else
      out.contents = std::filesystem::path(image->name()).filename().string() + " " +
                     std::to_string(static_cast<int>(image->size().width)) + "x" +
                     std::to_string(static_cast<int>(image->size().height));
  }
  auto shownLayer = [](const std::shared_ptr<CALayer>& veil) { return veil && veil->superlayer && !veil->hidden; };
  out.gravity = layer.contentsGravity;
  out.veil = box.showDownload() && shownLayer(box.maskLayer());
  out.errorVeil = box.showDownloadError() && shownLayer(box.errorMaskLayer());
  out.spinner =
      box.hasProgressIndicator() && box.progressIndicator()->superview() && box.progressIndicator()->isAnimating();
  out.errorIcon = box.showDownloadError() && box.errorImageView()->superview() && !box.errorImageView()->isHidden();
  out.alpha = box.alphaValue();
  return out;
}

}  // namespace

void EffectsTileTestApi::hover(bool on) { starling_controls::movePointerOntoItem(on ? tile_ : nullptr); }

void EffectsTileTestApi::pointerAway() { starling_controls::movePointerOntoItem(nullptr); }

std::optional<EffectsPopover> EffectsTileTestApi::popover() {
  const auto& p = VLPopoverManager::sharedManager();
  if (!p->shown()) return std::nullopt;
  return EffectsPopover{p->content(), p->link(), p->becomeKey(), p->closeScheduled()};
}

std::shared_ptr<VLVirtualEffectsCollectionViewVBItem> EffectsTileTestApi::background() const {
  return std::dynamic_pointer_cast<VLVirtualEffectsCollectionViewVBItem>(tile_);
}

Result<> EffectsTileTestApi::pressRemove() {
  auto tile = background();
  if (!tile) return Result<>::refused("no such background on screen");
  hover(true);
  if (tile->closeButton()->isHidden()) return Result<>::refused("the tile offers no remove button");
  tile->closeButton()->performClick();
  return Result<>::done();
}

Result<std::shared_ptr<VLAlertPanel>> EffectsTileTestApi::shownPanel() const {
  auto tile = background();
  auto panel = tile ? tile->removeVbAlertPanel() : nullptr;
  if (!panel || !panel->isVisible())
    return Result<std::shared_ptr<VLAlertPanel>>::refused("no background confirmation on screen");
  return panel;
}

Result<> EffectsTileTestApi::answer(const std::string& button) {
  auto panel = shownPanel();
  if (!panel) return Result<>::refused(panel.refusal());
  if (!panel.value()->pressButtonForTesting(button)) return Result<>::refused("no such button");
  return Result<>::done();
}

Result<> EffectsTileTestApi::tick() {
  auto panel = shownPanel();
  if (!panel) return Result<>::refused(panel.refusal());
  panel.value()->tickCheckBoxForTesting();
  return Result<>::done();
}

Result<> EffectsTileTestApi::escape() {
  auto panel = shownPanel();
  if (!panel) return Result<>::refused(panel.refusal());
  panel.value()->pressEscapeForTesting();
  return Result<>::done();
}

EffectsTileConfirmation EffectsTileTestApi::confirmation() const {
  EffectsTileConfirmation out;
  auto tile = background();
  if (!tile) return out;
  out.ask = tile->needConfirmDelete();
  const auto& panel = tile->removeVbAlertPanel();
  if (!panel || !panel->isVisible()) return out;
  out.alert = EffectsTileConfirmationPanel{panel->messageText(),
                                           panel->checkBox() && panel->checkBox()->state() == NSControlStateValueOn,
                                           !panel->hostWindow(), panel->isKeyWindow()};
  return out;
}

Result<EffectsTileFocus> EffectsTileTestApi::focus() {
  auto tile = background();
  if (!tile) return Result<EffectsTileFocus>::refused("no such background on screen");
  auto window = tile->view()->window();
  if (!window) return Result<EffectsTileFocus>::refused("the tile is in no window");
  // The user clicks into the window first, so it has the keyboard.
  if (!window->isKeyWindow()) window->makeKeyAndOrderFront();
  window->makeFirstResponder(tile->closeButton());
  return EffectsTileFocus{window->firstResponder() == tile->closeButton(), !tile->closeButton()->isHidden()};
}

EffectsTileLooks EffectsTileTestApi::looks() const {
  const auto& v = *tile_->view();
  EffectsTileLooks looks{v.accessibilityRole(), v.accessibilityLabel(), tile_->accessibilityValueDescription(),
                         v.accessibilityHelp(), std::nullopt,           std::nullopt};
  if (auto vb = background())
    looks.background = EffectsTileBackgroundMarks{!vb->videoImageView()->isHidden(), !vb->closeButton()->isHidden(),
                                                  contentsOf(*vb->imageContainerView())};
  if (auto action = std::dynamic_pointer_cast<VLVECollectionViewVBActionItem>(tile_)) {
    const auto& gradient = *action->gradientView();
    if (gradient.needsDisplay()) action->gradientView()->display();
    looks.action =
        EffectsTileActionMarks{!action->disableMaskView()->isHidden(), static_cast<bool>(gradient.fillLayer()),
                               static_cast<bool>(gradient.borderLayer())};
  }
  return looks;
}

}  // namespace velt_testing
