/*
 * Builds a page with one question and two buttons and forwards each click to a block set by the
 * opener. viewDidLoad makes the controls, updateUI moves the focus to the question and speaks it,
 * and cleanUp takes blocks and controls away again.
 */
#include "Setting/Wizard/VLWizardAlertViewController.h"

#include "Setting/Wizard/VLWizardButton.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLLabel.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLUtil.h"

namespace {
constexpr const char* kStartVideoQuestion = "LN_Start_Video_250352";
}  // namespace

std::shared_ptr<VLWizardAlertViewController> VLWizardAlertViewController::create() {
  auto page = std::make_shared<VLWizardAlertViewController>();
  // Asking for the view loads it, so the title and buttons exist before the caller gets the page.
  page->view();
  return page;
}

void VLWizardAlertViewController::loadView() {
  VLBaseViewController::loadView();
  view()->setFrame(NSMakeRect(0, 0, 480, 310));
}

void VLWizardAlertViewController::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  auto root = view();
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(root))
    base->setVlBackgroundColor(StarlingColor::vlBackground());
  alertTitle_ = VLLabel::label();
  alertTitle_->setStringValue(localizedString(kStartVideoQuestion));
  alertTitle_->setFont(NSFont::boldSystemFontOfSize(20));
  alertTitle_->setAlignment(1);
  confirmBtn_ = vl_wizardButton(0, "Start Video");
  cancelBtn_ = vl_wizardButton(1, "LN_Skip_Test_250352");
  // The controller owns the buttons, so a strong pointer in their actions would form a cycle and
  // keep the page alive.
  std::weak_ptr<VLWizardAlertViewController> weak = weakSelf(this);
  confirmBtn_->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onConfirm(&sender);
  });
  cancelBtn_->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onCancel(&sender);
  });
  root->addSubview(alertTitle_);
  root->addSubview(confirmBtn_);
  root->addSubview(cancelBtn_);
  using A = VLConstraintMaker::Attribute;
  // The numbers fit the page width set in loadView: 32 + 416 + 32 = 480.
  vl_makeConstraints(alertTitle_, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(110);
    make.leading().equalTo(root).offset(32);
    make.trailing().equalTo(root).offset(-32);
    make.width().equalTo(416);
  });
  vl_makeConstraints(confirmBtn_, [&](VLConstraintMaker& make) {
    // Each button keeps 8 points from the centre line, which leaves a gap of 16 between them.
    make.leading().equalTo(root, A::CenterX).offset(8);
    make.top().equalTo(alertTitle_, A::Bottom).offset(24);
  });
  vl_makeConstraints(cancelBtn_, [&](VLConstraintMaker& make) {
    make.trailing().equalTo(root, A::CenterX).offset(-8);
    make.centerY().equalTo(confirmBtn_);
  });
}

std::string VLWizardAlertViewController::accessibilityLabel() const { return localizedString(kStartVideoQuestion); }

void VLWizardAlertViewController::updateUI() {
  makeFirstResponderIfPossible(alertTitle_);
  VLSpeecher::speakString(localizedString(kStartVideoQuestion));
}

// The destructor calls this too, so it must bear a second run: the pointers are reset and tested
// before use.
void VLWizardAlertViewController::cleanUp() {
  confirmBlock_ = nullptr;
  cancelBlock_ = nullptr;
  for (auto* control : {&confirmBtn_, &cancelBtn_}) {
    if (*control) (*control)->removeFromSuperview();
    control->reset();
  }
  if (alertTitle_) alertTitle_->removeFromSuperview();
  alertTitle_.reset();
}
