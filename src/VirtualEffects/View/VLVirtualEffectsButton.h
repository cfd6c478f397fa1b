#pragma once

#include <memory>

#include "Starling/VLButton.h"
#include "Starling/VLContentCollectionSubviewDelegate.h"

// A tile's small image button that tells the tile when it gains or loses the
// keyboard, so the tile can keep it shown while focused. The kit's answer is
// passed back unchanged; the tile is told either way.
class VLVirtualEffectsButton : public VLButton {
 public:
  using VLButton::VLButton;
  std::shared_ptr<VLContentCollectionSubviewDelegate> contentCollectionSubviewDelegate() const {
    return delegate_.lock();
  }
  void setContentCollectionSubviewDelegate(std::weak_ptr<VLContentCollectionSubviewDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  bool becomeFirstResponder() override {
    bool answer = VLButton::becomeFirstResponder();
    if (auto d = contentCollectionSubviewDelegate(); d && d->respondsToContentCollectionSubviewBecomeFirstResponder())
      d->contentCollectionSubviewBecomeFirstResponder(*this);
    return answer;
  }
  bool resignFirstResponder() override {
    bool answer = VLButton::resignFirstResponder();
    if (auto d = contentCollectionSubviewDelegate(); d && d->respondsToContentCollectionSubviewResignFirstResponder())
      d->contentCollectionSubviewResignFirstResponder(*this);
    return answer;
  }

 private:
  std::weak_ptr<VLContentCollectionSubviewDelegate> delegate_;
};
class VLSTVirtualEffectsButton : public VLVirtualEffectsButton {
 public:
  using VLVirtualEffectsButton::VLVirtualEffectsButton;
};
