/*
 * Shows the outcome of a finished test, one row per device, and passes it on when the user ends
 * the test. The controls are built once when the view loads, and updateUI later fills them from
 * the stored names and results. An empty name stands for a device that was not tested, which
 * matters both for the camera row and for the report. The End button sends the report first and
 * then calls endTstBlock_. After cleanUp the controls are gone and updateUI does nothing.
 */
#include "Setting/Wizard/VLWizardResultViewController.h"

#include <map>

#include "AppKit/NSImageView.h"
#include "Base/VLSettingLog.h"
#include "Egret/IBskConfAPI.h"
#include "Egret/VLConfHelper.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLTextPlaceholder.h"
#include "Starling/NSImage+VLTint.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLLabel.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLTextLabel.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {
// The keys of the test report; the values below keep a device that was not tested apart from one
// that failed.
constexpr int kReportCamera = 1, kReportSpeaker = 2, kReportMicrophone = 3;
constexpr int kNotTested = 0, kFailed = 1, kPassed = 2;
constexpr std::uint32_t kPassedColour = 0x268543, kPassedDark = 0x23D959;
constexpr std::uint32_t kFailedColour = 0xDE2828, kFailedDark = 0xFF5C5C;

// For the key "Microphone" with an unchanged translation this gives "Microphone:".
std::string withColon(const std::string& key) { return VLReplaceFirstPlaceholder("%@:", {"%@"}, localizedString(key)); }

// The name decides first: an empty name gives 0 whatever the result says, while a named device
// gives 2 for passed and 1 for failed.
int reported(const std::string& name, bool result) { return name.empty() ? kNotTested : result ? kPassed : kFailed; }
}  // namespace

// Asking for the view makes it load at once, so the controls exist when the caller gets the page.
// This has to wait until a shared pointer owns the page, because viewDidLoad takes a weak pointer
// to it.
std::shared_ptr<VLWizardResultViewController> VLWizardResultViewController::create() {
  VL_CHECK_MAIN_THREAD();
  auto page = std::make_shared<VLWizardResultViewController>();
  page->view();
  return page;
}

// The last reference must be dropped on the main thread, since cleanUp takes views apart and
// checks for that thread.
VLWizardResultViewController::~VLWizardResultViewController() {
  VLSettingLog("self = %p", static_cast<void*>(this));
  cleanUp();
}

void VLWizardResultViewController::loadView() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::loadView();
  view()->setFrame(NSMakeRect(0, 0, 480, 310));
}

std::shared_ptr<VLLabel> VLWizardResultViewController::labelWithString(const std::string& text) {
  auto label = VLLabel::label();
  label->setFrame(NSMakeRect(0, 0, 100, 24));
  label->setStringValue(text);
  label->setAlignment(0);
  label->setTextColor(StarlingColor::vlPriTextColor());
  label->setBackgroundColor(StarlingColor::vlBackground());
  label->setFont(NSFont::systemFontOfSize(13));
  return label;
}

void VLWizardResultViewController::viewDidLoad() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidLoad();
  auto root = view();
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(root))
    base->setVlBackgroundColor(StarlingColor::vlBackground());
  // The passing title is only a starting text; updateUI sets the one that fits the results.
  mainTitle_ = labelWithString(localizedString("LN_Device_Working_239942"));
  mainTitle_->setFont(NSFont::boldSystemFontOfSize(20));
  subTitle_ = std::make_shared<VLTextLabel>();
  subTitle_->setEditable(false);
  // A text field's link reacts to clicks only while its text is selectable, so this must stay on
  // although the field is not editable.
  subTitle_->setSelectable(true);
  subTitle_->setFont(NSFont::systemFontOfSize(13));
  subTitle_->setAlignment(0);
  subTitle_->setDrawsBackground(false);
  subTitle_->setNeedDrawFocusRingAttribute(true);
  // Writes into subTitle_, so it must come after that field is made.
  policayAttributedString();
  cameraTitle_ = labelWithString(withColon("Camera:"));
  speakerTitle_ = labelWithString(localizedString("LN_Speaker_22574"));
  micTitle_ = labelWithString(withColon("Microphone"));
  for (auto* title : {&cameraTitle_, &speakerTitle_, &micTitle_}) (*title)->setAlignment(2);
  // The three device texts are fillers until updateUI puts in the real names.
  cameraLabel_ = labelWithString("Camera 1");
  cameraLabel_->setAccessibilityLabel(localizedString("Camera:"));
  speakerLabel_ = labelWithString("Speaker 1");
  speakerLabel_->setAccessibilityLabel(localizedString("LN_Speaker_22574"));
  micLabel_ = labelWithString("Microphone 1");
  micLabel_->setAccessibilityLabel(localizedString("Microphone"));
  cameraState_ = std::make_shared<NSImageView>(NSMakeRect(0, 0, 16, 16));
  speakerState_ = std::make_shared<NSImageView>(NSMakeRect(0, 0, 16, 16));
  micState_ = std::make_shared<NSImageView>(NSMakeRect(0, 0, 16, 16));
  endBtn_ = VLButton::createButtonByStyle(1);
  endBtn_->setFrame(NSMakeRect(0, 0, 50, 32));
  endBtn_->setColorStyle(0);
  endBtn_->setTitle(localizedString("LN_End_Test_239942"));
  endBtn_->setFont(bodyFont());
  endBtn_->sizeToFit();
  // The page owns the button and the button owns its action, so a strong pointer here would form a
  // cycle and the page would never be freed.
  std::weak_ptr<VLWizardResultViewController> weak = weakSelf(this);
  endBtn_->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onEndBtn(&sender);
  });
  // All controls join the root before any constraint is made, because a constraint between two
  // views needs a common ancestor.
  for (const std::shared_ptr<NSView>& v : std::initializer_list<std::shared_ptr<NSView>>{
           mainTitle_, subTitle_, cameraTitle_, cameraLabel_, cameraState_, speakerTitle_, speakerLabel_, speakerState_,
           micTitle_, micLabel_, micState_, endBtn_})
    root->addSubview(v);

  using A = VLConstraintMaker::Attribute;
  vl_makeConstraints(mainTitle_, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(32);
    make.leading().equalTo(root).offset(32);
    make.trailing().equalTo(root).offset(-32);
    // 416 is the page width of 480 less the two margins of 32.
    make.width().equalTo(416);
  });
  vl_makeConstraints(subTitle_, [&](VLConstraintMaker& make) {
    make.top().equalTo(mainTitle_, A::Bottom).offset(8);
    make.leading().equalTo(root).offset(34);
    make.width().equalTo(416);
  });
  vl_makeConstraints(cameraTitle_, [&](VLConstraintMaker& make) {
    make.leading().equalTo(root).offset(32);
    // The rows hang from the main title and not from the subtitle, so hiding the subtitle does not
    // move them. The 56 points leave it room in between.
    make.top().equalTo(mainTitle_, A::Bottom).offset(56);
    make.width().equalTo(150);
  });
  // The gap of 30 lasts until updateUI sets 20 or 0. The microphone title hangs from the speaker
  // title and moves along with it.
  placeSpeakerTitle(30);
  vl_makeConstraints(micTitle_, [&](VLConstraintMaker& make) {
    make.leading().equalTo(root).offset(32);
    make.top().equalTo(speakerTitle_, A::Bottom).offset(30);
    make.width().equalTo(150);
  });
  placeRow(cameraTitle_, cameraLabel_, cameraState_);
  placeRow(speakerTitle_, speakerLabel_, speakerState_);
  placeRow(micTitle_, micLabel_, micState_);
  vl_makeConstraints(endBtn_, [&](VLConstraintMaker& make) {
    make.bottom().equalTo(root).offset(-24);
    make.centerX().equalTo(root);
  });
}

void VLWizardResultViewController::placeRow(const std::shared_ptr<VLLabel>& title,
                                            const std::shared_ptr<VLLabel>& label,
                                            const std::shared_ptr<NSImageView>& state) {
  auto root = view();
  using A = VLConstraintMaker::Attribute;
  vl_makeConstraints(label, [&](VLConstraintMaker& make) {
    make.leading().equalTo(title, A::Trailing).offset(24);
    make.centerY().equalTo(title);
    // An upper limit, so a short name keeps its icon close by. On a page 480 wide the label starts
    // at 206 (32 + 150 + 24) and may reach 448, which leaves the margin for the icon.
    make.trailing().lessThanOrEqualTo(root, A::Trailing).offset(-32);
  });
  vl_makeConstraints(state, [&](VLConstraintMaker& make) {
    make.leading().equalTo(label, A::Trailing);
    make.centerY().equalTo(label);
  });
}

// Remakes the constraints instead of adding to them, since updateUI calls this again and two
// different gaps would conflict. A hidden camera title still takes up its height in the layout, so
// a gap of 0 removes only the space below it.
void VLWizardResultViewController::placeSpeakerTitle(double gap) {
  auto root = view();
  vl_remakeConstraints(speakerTitle_, [&](VLConstraintMaker& make) {
    make.leading().equalTo(root).offset(32);
    make.top().equalTo(cameraTitle_, VLConstraintMaker::Attribute::Bottom).offset(gap);
    make.width().equalTo(150);
  });
}

// Empty when there is no meeting interface or no link; updateUI then hides the whole subtitle.
std::string VLWizardResultViewController::policyLink() {
  VL_CHECK_MAIN_THREAD();
  auto* conf = VLConfHelper::getConfApi();
  if (!conf) return {};
  auto link = conf->GetSupportLink();
  if (link.IsEmpty()) return {};
  VLSettingLog("policy = %s", link.c_str());
  return link.str();
}

// Cuts the translated sentence around the link text so that only this part becomes a link. For
// "Ask Support now" with the link text "Support", at is 4 and the pieces are "Ask ", "Support" and
// " now". Searching the finished sentence lets translations put the link anywhere.
void VLWizardResultViewController::policayAttributedString() {
  auto linkText = localizedString("LN_Contact_Support_239942");
  auto message = VLReplaceFirstPlaceholder(localizedString("LN_Contact_Support_Help_239942"), {"%@"}, linkText);
  auto attributes = stringAttributesWithColor(StarlingColor::vlPriTextColor(), NSFont::systemFontOfSize(13), 0);
  NSMutableAttributedString text;
  // A translation without the link text shows without a link.
  auto at = linkText.empty() ? std::string::npos : message.find(linkText);
  if (at == std::string::npos) {
    text.appendString(message, attributes);
  } else {
    auto link = attributes;
    link.link = policyLink();
    link.underlineColor = NSColor::clearColor();
    link.cursor = "openHandCursor";
    // The two length checks leave out empty pieces when the link opens or closes the sentence.
    if (at > 0) text.appendString(message.substr(0, at), attributes);
    text.appendString(linkText, link);
    if (at + linkText.size() < message.size()) text.appendString(message.substr(at + linkText.size()), attributes);
  }
  subTitle_->setAttributedStringValue(std::move(text));
}

// With fixedColours the label has one colour in light and dark mode and the icon keeps its own.
// Otherwise the colour follows the mode and the icon is tinted to match. The name goes only into
// the spoken description.
void VLWizardResultViewController::markRow(const std::shared_ptr<VLLabel>& label,
                                           const std::shared_ptr<NSImageView>& state, bool passed, bool fixedColours,
                                           const std::string& name) {
  auto icon = resourceImage(passed ? "wizard_success" : "wizard_fail");
  if (fixedColours) {
    label->setTextColor(NSColorFromHex(passed ? kPassedColour : kFailedColour));
    state->setImage(icon);
  } else {
    auto colour = passed ? VLHexColor(kPassedColour, kPassedDark) : VLHexColor(kFailedColour, kFailedDark);
    label->setTextColor(colour);
    state->setImage(tinted(icon, colour));
  }
  // Gives a screen reader the verdict, which is otherwise shown only by icon and colour.
  state->setAccessibilityDescription(VLReplaceFirstPlaceholder(
      localizedString(passed ? "LN_%@_Test_Passed_239942" : "LN_%@_Test_Failed_239942"), {"%@"}, name));
}

void VLWizardResultViewController::updateUI() {
  VL_CHECK_MAIN_THREAD();
  // The main title stands for all controls: they are made together and dropped together, so
  // without it there is nothing to fill.
  if (!mainTitle_) return;
  // The camera joins the verdict only if it has a name. With an empty camera name and both audio
  // tests passed the title says the devices work, while a named camera that failed turns it to not
  // working.
  bool verdict = speakerResult_ && micResult_;
  cameraLabel_->setStringValue(cameraName_);
  bool noCamera = IsEmptyString(cameraName_);
  for (const std::shared_ptr<NSView>& v :
       std::initializer_list<std::shared_ptr<NSView>>{cameraTitle_, cameraLabel_, cameraState_})
    v->setHidden(noCamera);
  placeSpeakerTitle(noCamera ? 0 : 20);
  if (!noCamera) {
    markRow(cameraLabel_, cameraState_, cameraResult_, true, cameraName_);
    verdict = verdict && cameraResult_;
  }
  // Unlike the camera row, the speaker and microphone rows stay visible even with an empty name,
  // and their results always count.
  speakerLabel_->setStringValue(spkName_);
  markRow(speakerLabel_, speakerState_, speakerResult_, false, spkName_);
  micLabel_->setStringValue(micName_);
  markRow(micLabel_, micState_, micResult_, false, micName_);
  subTitle_->setHidden(policyLink().empty());
  mainTitle_->setStringValue(localizedString(verdict ? "LN_Device_Working_239942" : "LN_Device_Not_Working_239942"));
  // Focus and speech come after the new title is set, so that the current verdict is read out and
  // not the previous one.
  makeFirstResponderIfPossible(mainTitle_);
  VLSpeecher::speakString(mainTitle_->stringValue());
}

std::string VLWizardResultViewController::accessibilityLabel() const {
  VL_CHECK_MAIN_THREAD();
  // Empty before the controls are built and after cleanUp has dropped them.
  return mainTitle_ ? mainTitle_->stringValue() : std::string();
}

void VLWizardResultViewController::onEndBtn(NSControl*) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("%s = %d, %s = %d, %s = %d, isTestMeeting = %d", cameraName_.c_str(), cameraResult_, spkName_.c_str(),
               speakerResult_, micName_.c_str(), micResult_, isTestMeeting_);
  // Without the meeting interface the flag and the report are skipped, but the test still ends
  // below.
  if (auto* conf = VLConfHelper::getConfApi()) {
    if (isTestMeeting_) {
      VLSettingLog("SetEndTestIsTestMeeting:True");
      conf->SetEndTestIsTestMeeting(true);
    }
    // The report is built only on request. With no camera, a passed speaker and a failed
    // microphone it holds 1: 0, 2: 2 and 3: 1.
    if (conf->IsTestResultReportWanted())
      conf->ReportTestResult({{kReportCamera, reported(cameraName_, cameraResult_)},
                              {kReportSpeaker, reported(spkName_, speakerResult_)},
                              {kReportMicrophone, reported(micName_, micResult_)}});
  }
  // Runs last, once the names and results have been read for the report. It is empty after
  // cleanUp, hence the test.
  if (endTstBlock_) endTstBlock_();
}

// Clears one run's data but keeps the controls and the end block, so the page can serve another
// run. The old texts stay on screen until updateUI is called.
void VLWizardResultViewController::resetData() {
  VL_CHECK_MAIN_THREAD();
  isTestMeeting_ = false;
  cameraName_.clear();
  spkName_.clear();
  micName_.clear();
  cameraResult_ = speakerResult_ = micResult_ = false;
}

void VLWizardResultViewController::cleanUp() {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogEmpty();
  // Releases whatever the block captured, and with it the page's way back to its owner.
  endTstBlock_ = nullptr;
  // The superview holds its own reference, so the control must leave it as well as be reset here.
  // The null test allows cleanUp to run again, as it does when the destructor follows an earlier
  // call.
  auto drop = [](auto& control) {
    if (control) control->removeFromSuperview();
    control.reset();
  };
  drop(mainTitle_);
  drop(subTitle_);
  drop(cameraTitle_);
  drop(speakerTitle_);
  drop(micTitle_);
  drop(cameraLabel_);
  drop(speakerLabel_);
  drop(micLabel_);
  drop(endBtn_);
  drop(cameraState_);
  drop(speakerState_);
  drop(micState_);
  // The results and the test meeting flag are left as they are; resetData is the method that
  // clears them.
  cameraName_.clear();
  spkName_.clear();
  micName_.clear();
}
