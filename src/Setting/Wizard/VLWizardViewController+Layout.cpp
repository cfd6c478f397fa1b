// The page's controls, how they are laid out, and the texts and counter each
// step shows.

#include "Base/VLSettingLog.h"
#include "Helper/VLTextPlaceholder.h"
#include "Setting/Wizard/VLWizardButton.h"
#include "Setting/Wizard/VLWizardEnvironmentDelegate.h"
#include "Setting/Wizard/VLWizardLevelIndicator.h"
#include "Setting/Wizard/VLWizardMediaBackend.h"
#include "Setting/Wizard/VLWizardViewController.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLLabel.h"
#include "Starling/VLPopUpButton.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLUtil.h"

namespace {
// The size is only a starting frame; the constraints in buildControls decide the final place. The
// background is switched on here, but its colour is left to the caller.
std::shared_ptr<VLLabel> makeLabel(NSSize size, NSFont font, NSColor color, int alignment) {
  auto label = VLLabel::label();
  label->setFrame(NSMakeRect(0, 0, size.width, size.height));
  label->setFont(font);
  label->setTextColor(std::move(color));
  label->setAlignment(alignment);
  label->setDrawsBackground(true);
  return label;
}

// The members are keys for localizedString, not text ready for display.
struct StepTexts {
  const char* broadcast;
  const char* yes;
  const char* no;
  const char* media;
  const char* level;  // null: hidden
};

// Any kind other than camera or speaker gets the microphone's texts. Once all devices are tried,
// the two buttons change meaning: the first then offers the next test and the second another try,
// while the prompt above the pop-up stays the same.
StepTexts textsFor(std::uint64_t kind, bool allTried) {
  const char* nextTest = "LN_Next_Test_239942";
  const char* tryAgain = "LN_Try_Again_196620";
  switch (kind) {
    case VLWizardViewController::Camera:
      return allTried
                 ? StepTexts{"LN_All_Cameras_Tested_239942", nextTest, tryAgain, "LN_Select_Camera_239942", nullptr}
                 : StepTexts{"LN_See_Yourself_239942", "Yes", "LN_Another_Camera_239942", "LN_Select_Camera_239942",
                             nullptr};
    case VLWizardViewController::Speaker:
      return allTried ? StepTexts{"LN_All_Speakers_Tested_239942", nextTest, tryAgain, "LN_Select_Speaker_239942",
                                  "Output level:"}
                      : StepTexts{"LN_Do_You_Hear_A_Ringtone_38961", "Yes", "LN_Another_Speaker_239942",
                                  "LN_Select_Speaker_239942", "Output level:"};
    default:
      return allTried ? StepTexts{"LN_ALL_Mic_Tested_239942", nextTest, tryAgain, "LN_Select_Microphone_239942",
                                  "Input level:"}
                      : StepTexts{"LN_Speak_And_Pause_Do_You_Hear_Replay_38961", "Yes", "LN_Another_Mic_239942",
                                  "LN_Select_Microphone_239942", "Input level:"};
  }
}
}  // namespace

// Creates the controls, adds them to the page and then ties them together. Other methods take a
// null itemPopUpButton_ as the sign that this has not run yet and return early.
void VLWizardViewController::buildControls() {
  auto root = view();
  std::weak_ptr<VLWizardViewController> weak = weakSelf(this);
  auto background = StarlingColor::vlBackground();
  broadcastLabel_ = makeLabel({100, 24}, NSFont::boldSystemFontOfSize(20), StarlingColor::vlPriTextColor(), 0);
  mediaIndicator_ = makeLabel({100, 16}, NSFont::systemFontOfSize(13), StarlingColor::vlPlaceholderStringColor(), 0);
  countIndicator_ = makeLabel({100, 16}, NSFont::systemFontOfSize(13), StarlingColor::vlPlaceholderStringColor(), 2);
  itemPopUpButton_ = std::make_shared<VLPopUpButton>();
  itemPopUpButton_->setPullsDown(false);
  itemPopUpButton_->setArrowPosition(NSPopUpArrowAtBottom);
  itemPopUpButton_->setBezelStyle(NSBezelStyle::TexturedSquare);
  itemPopUpButton_->setFont(NSFont::systemFontOfSize(13));
  itemPopUpButton_->sizeToFit();
  levelLabel_ = makeLabel({100, 16}, NSFont::systemFontOfSize(13), StarlingColor::vlPlaceholderStringColor(), 0);
  levelLabel_->setStringValue(localizedString("LN_Output_Level_239942"));
  levelIndicator_ = std::make_shared<VLWizardLevelIndicator>(NSMakeRect(0, 0, 260, 20));
  // Sets the scale for the levels shown, from 0 for an empty meter to 10 for a full one.
  levelIndicator_->minValue = 0;
  levelIndicator_->maxValue = 10;
  yesBtn_ = vl_wizardButton(0, "Yes");
  noBtn_ = vl_wizardButton(1, "No");
  otherBtn_ = vl_wizardButton(1, "LN_Join_by_Phone_239942");
  // The page owns the buttons, so their actions hold it weakly; a strong capture would keep both
  // alive.
  yesBtn_->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onYesBtn(&sender);
  });
  noBtn_->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onNoBtn(&sender);
  });
  otherBtn_->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onOtherBtn(&sender);
  });
  // Views must be in the tree before they are constrained, since Auto Layout needs a common
  // ancestor for the two sides of a constraint.
  for (const std::shared_ptr<NSView>& v : std::initializer_list<std::shared_ptr<NSView>>{
           broadcastLabel_, mediaIndicator_, countIndicator_, itemPopUpButton_, levelLabel_, levelIndicator_, yesBtn_,
           noBtn_, otherBtn_})
    root->addSubview(v);
  // makeLabel made these labels paint their background, so they need the page's own colour to
  // blend in.
  for (auto* label : {&broadcastLabel_, &mediaIndicator_, &countIndicator_, &levelLabel_})
    (*label)->setBackgroundColor(background);

  using A = VLConstraintMaker::Attribute;
  // The fixed width together with both margins also sets the width of the whole page: 32 + 416 +
  // 32 = 480 points. Changing one of these numbers resizes the page.
  vl_makeConstraints(broadcastLabel_, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(32);
    make.leading().equalTo(root).offset(32);
    make.trailing().equalTo(root).offset(-32);
    make.width().equalTo(416);
  });
  vl_makeConstraints(mediaIndicator_, [&](VLConstraintMaker& make) {
    make.top().equalTo(broadcastLabel_, A::Bottom).offset(32);
    make.leading().equalTo(root).offset(32);
  });
  // The counter is pinned to the right margin. The gap to the prompt is a minimum of 8, so it can
  // grow when the texts are short.
  vl_makeConstraints(countIndicator_, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(mediaIndicator_);
    make.leading().greaterThanOrEqualTo(mediaIndicator_, A::Trailing).offset(8);
    make.trailing().equalTo(root).offset(-32);
  });
  vl_makeConstraints(itemPopUpButton_, [&](VLConstraintMaker& make) {
    make.top().equalTo(mediaIndicator_, A::Bottom).offset(4);
    make.leading().equalTo(root).offset(32);
    make.trailing().equalTo(root).offset(-32);
    make.height().equalTo(32);
  });
  // The level controls keep their constraints when hidden, so in the camera step their space stays
  // blank and nothing else moves.
  vl_makeConstraints(levelLabel_, [&](VLConstraintMaker& make) {
    make.top().equalTo(itemPopUpButton_, A::Bottom).offset(20);
    make.leading().equalTo(root).offset(32);
    make.trailing().equalTo(root).offset(-32);
  });
  vl_makeConstraints(levelIndicator_, [&](VLConstraintMaker& make) {
    make.top().equalTo(levelLabel_, A::Bottom).offset(8);
    make.leading().equalTo(root).offset(32);
    make.trailing().equalTo(root).offset(-32);
    make.height().equalTo(20);
  });
  // The buttons are chained from right to left, starting with this one in the bottom corner.
  // Offsets from the trailing and bottom edges are negative because they point inwards. The width
  // is a minimum, which leaves room for longer translations.
  vl_makeConstraints(yesBtn_, [&](VLConstraintMaker& make) {
    make.trailing().equalTo(root).offset(-32);
    make.bottom().equalTo(root).offset(-24);
    make.width().greaterThanOrEqualTo(64);
  });
  vl_makeConstraints(noBtn_, [&](VLConstraintMaker& make) {
    make.trailing().equalTo(yesBtn_, A::Leading).offset(-8);
    make.centerY().equalTo(yesBtn_);
    make.width().greaterThanOrEqualTo(64);
  });
  // The chain ends here: the button sits to the left of its neighbour and must stay at least 32
  // points inside the page's left edge.
  vl_makeConstraints(otherBtn_, [&](VLConstraintMaker& make) {
    make.trailing().equalTo(noBtn_, A::Leading).offset(-8);
    make.centerY().equalTo(noBtn_);
    make.leading().greaterThanOrEqualTo(root, A::Leading).offset(32);
  });
}

// Derives the texts and the state of the controls from wizardType_ and testState_, so both must be
// up to date before the call.
void VLWizardViewController::updateUIForTesting() {
  VLSettingLog("wizardType = %lu", static_cast<unsigned long>(wizardType_));
  if (!itemPopUpButton_) return;
  // Each step has its own end state, and the pair must match; the end state of one step does not
  // count for another.
  bool allTried = (wizardType_ == Camera && testState_ == AllCamerasTried) ||
                  (wizardType_ == Speaker && testState_ == AllSpeakersTried) ||
                  (wizardType_ == Microphone && testState_ == AllMicsTried);
  auto texts = textsFor(wizardType_, allTried);
  broadcastLabel_->setStringValue(localizedString(texts.broadcast));
  yesBtn_->setTitle(localizedString(texts.yes));
  noBtn_->setTitle(localizedString(texts.no));
  mediaIndicator_->setStringValue(localizedString(texts.media));
  // The camera has no level text, so the label keeps its old one, which does not matter because it
  // is hidden just below.
  if (texts.level) levelLabel_->setStringValue(localizedString(texts.level));
  bool camera = wizardType_ == Camera;
  levelLabel_->setHidden(camera);
  levelIndicator_->setHidden(camera);

  auto delegate = envDelegate();
  // Joining by phone replaces only audio, so it is offered in the speaker and microphone steps,
  // and only once every device was tried. The meeting must also be ready, support telephony and
  // not be end-to-end encrypted. The delegate is tested for null before it is asked.
  bool phone = !camera && allTried && delegate && !delegate->isE2EEncMeeting() && delegate->isSupportTelephony() &&
               delegate->isConfReady();
  otherBtn_->setHidden(!phone);

  bool enabled = !allTried;
  // The pop-up is locked once all devices are tried. For audio it is also locked when the system's
  // device is followed and the flag is set, the case in which fillAudioDevices lists nothing but
  // the system entry.
  if (enabled && !camera) {
    bool flag = false;
    bool followsSystem = wizardType_ == Speaker ? mediaBackend()->isSpeakerUseSystemDefault(&flag)
                                                : mediaBackend()->isMicUseSystemDefault(&flag);
    if (followsSystem && flag) enabled = false;
  }
  itemPopUpButton_->setEnabled(enabled);
  // Reads the prompt back from the label, so it has to come after the label was given its text for
  // this step.
  itemPopUpButton_->setAccessibilityDescription(mediaIndicator_->stringValue());
  // Clears the meter so that the last reading does not linger after the tests have ended.
  if (allTried) setLevel(0);
  // The prompt is spoken on each call, not only when it changes, so needless calls make the page
  // repeat itself.
  if (!broadcastLabel_->stringValue().empty()) VLSpeecher::speakString(broadcastLabel_->stringValue());
}

// Turns the zero-based index into a position for the reader. The audio counts leave out the system
// entry, hence the extra one: with three microphones and the first of them chosen, the index is 1
// and the text reads 2/4. For two cameras with the first chosen it reads 1/2.
void VLWizardViewController::updateCountUI() {
  if (!countIndicator_) return;
  std::int64_t n = 0, m = 0;
  switch (wizardType_) {
    case Camera:
      n = currentCameraNumber_, m = cameraCount_;
      break;
    case Speaker:
      n = currentSpeakerNumber_, m = speakerCount_ + 1;
      break;
    default:
      n = currentMicNumber_, m = micCount_ + 1;
  }
  // Each call fills only the first placeholder still left, so the position must go in before the
  // total.
  auto text = VLReplaceFirstPlaceholder(localizedString("LN_Testing_%d/%d_239942"), {"%d"}, std::to_string(n + 1));
  countIndicator_->setStringValue(VLReplaceFirstPlaceholder(text, {"%d"}, std::to_string(m)));
  countIndicator_->setHidden(false);
}
