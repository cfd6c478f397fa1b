/*
 * Builds the panel's content, swaps the page shown in it and closes it. initWithContentRect must
 * run after construction and before a page is set, since it makes the content view that the title,
 * close button and page are placed in. A page swap or close runs inside the page's own appear or
 * disappear call, so the page takes part in the view change. The delegate is told last, after the
 * panel's own close.
 */
#include "VirtualEffects/View/VLVirtualEffectsWindowBase.h"

#include "AppKit/NSEvent.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/NSView+VLKeyView.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTextField.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {
constexpr int kTitleTypograph = 3;
}

void VLVirtualEffectsWindowBase::initWithContentRect(NSRect contentRect) {
  VL_CHECK_MAIN_THREAD();
  auto content = std::make_shared<VLBaseView>(contentRect);
  content->setWantsLayer(true);
  content->layer().cornerRadius = kCornerRadius;
  content->setVlBackgroundColor(StarlingColor::vlBackground());
  setContentView(content);
  // The content view is pinned to the given size, so a 480 wide rectangle with insets of 16 leaves
  // the page 480 - 2 * 16 = 448.
  vl_makeConstraints(content, [&](VLConstraintMaker& make) {
    make.width().equalTo(contentRect.size.width);
    make.height().equalTo(contentRect.size.height);
  });
  setTitle(localizedString(kTitleKey));
  setLevel(kFloatingLevel);
  setResponseESC(true);
  // Its owner's reference keeps it.
  setReleasedWhenClosed(false);
  // Only the rounded content view is seen.
  setBackgroundColor(NSColor::clearColor());
  setHasShadow(true);
  setOpaque(false);
  setCollectionBehavior(kCollectionBehavior);
  setMovable(true);
  setMovableByWindowBackground(true);
  // Runs after setContentView because it adds its views to contentView().
  initSubviews();
}

void VLVirtualEffectsWindowBase::initSubviews() {
  auto content = contentView();
  const auto& title = titleLabel();
  const auto& button = closeButton();
  content->addSubview(title);
  content->addSubview(button);
  vl_makeConstraints(title, [&](VLConstraintMaker& make) {
    make.top().equalTo(content).offset(kInset);
    make.left().equalTo(content).offset(kInset);
  });
  // Centred on the title, the button follows it if the title's font or inset changes. The right
  // offset is negative because it runs inward.
  vl_makeConstraints(button, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(title);
    make.right().equalTo(content).offset(-kInset);
  });
}

const std::shared_ptr<VLLabel>& VLVirtualEffectsWindowBase::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = VLLabel::labelWithString(localizedString(kTitleKey));
    titleLabel_->setTextColor(StarlingColor::vlPriTextColor());
    titleLabel_->setFont(fontWithTypograph(kTitleTypograph, false));
  }
  return titleLabel_;
}

const std::shared_ptr<VLButton>& VLVirtualEffectsWindowBase::closeButton() {
  if (!closeButton_) {
    auto button = std::make_shared<VLButton>();
    button->setImage(resourceSvgImage(kCloseImage));
    // The window owns the button and the button owns its action, so a strong pointer here would
    // keep the window alive for ever. shared_from_this also needs a shared_ptr to hold the window
    // already, which is why make() builds the window first and initialises it afterwards.
    std::weak_ptr<VLVirtualEffectsWindowBase> weak =
        std::dynamic_pointer_cast<VLVirtualEffectsWindowBase>(shared_from_this());
    button->setAction([weak](NSControl&) {
      if (auto self = weak.lock()) self->onCloseButton();
    });
    // The same English text in every language.
    button->setAccessibilityLabel(unlocalized(kCloseLabel));
    closeButton_ = std::move(button);
  }
  return closeButton_;
}

void VLVirtualEffectsWindowBase::keyDown(const NSEvent& event) {
  VL_CHECK_MAIN_THREAD();
  auto content = contentView();
  if (event.keyCode != kTabKey || !content) return VLPlainPanel::keyDown(event);
  if (event.modifierFlags & kShiftFlag)
    vlSelectPreviousKeyView(*content);
  else
    vlSelectNextKeyView(*content);
}

void VLVirtualEffectsWindowBase::setVirtualEffectsViewController(std::shared_ptr<VLVirtualEffectsPage> page) {
  VL_CHECK_MAIN_THREAD();
  if (!page || page == page_) return;
  auto content = contentView();
  // A page whose view was never loaded has nothing to take out of the panel, so it is just
  // replaced.
  if (page_ && page_->isViewLoaded()) {
    auto old = page_;
    old->viewDisappear([&] { old->view()->removeFromSuperview(); });
  }
  page_ = std::move(page);
  auto view = page_->view();
  // Headless, the page hears its appearance from whoever places its view.
  page_->viewAppear([&] {
    content->addSubview(view);
    vl_makeConstraints(view, [&](VLConstraintMaker& make) {
      make.top().equalTo(titleLabel(), NSLayoutConstraint::Attribute::Bottom).offset(kPageGap);
      make.left().equalTo(content).offset(kInset);
      make.right().equalTo(content).offset(-kInset);
      make.bottom().equalTo(content);
    });
  });
}

void VLVirtualEffectsWindowBase::close() {
  auto self = shared_from_this();  // the delegate lets go of the window
  // Only a page that has appeared in a visible panel goes through its disappearance; otherwise the
  // panel closes directly. The delegate call below follows in both cases.
  if (page_ && page_->hasAppeared() && isVisible())
    page_->viewDisappear([&] { VLPlainPanel::close(); });
  else
    VLPlainPanel::close();
  auto delegate = effectsDelegate_.lock();
  if (delegate && delegate->respondsToVirtualEffectsWindowDidClose()) delegate->virtualEffectsWindowDidClose(*this);
}
