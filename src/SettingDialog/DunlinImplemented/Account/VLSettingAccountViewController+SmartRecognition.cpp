// The My Account page's smart-recognition section: its views, which show
// for the account's flags, its geometry, the reuse banners and the export of
// the enrolled data to a folder.
#include "AppKit/NSOpenPanel.h"
#include "AppKit/NSWindow.h"
#include "Base/VLSettingLog.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/VLThreadCheck.h"
#include "SettingAPI/TabProtocols/IVLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/Button.h"
#include "Starling/PVLBannerView.h"
#include "Starling/PVLIconButton.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHLine.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLLabel.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"
#include "ps/IPSSmartRecognitionAgent.h"

namespace {
using Self = VLSettingAccountViewController;
using Tab = VLSettingAccountTab;
using A = NSLayoutConstraint::Attribute;
using Make = VLConstraintMaker;

// Both directions of the section's and the rows' containers get this same value in container().
constexpr double kContainerResistance = 510;
constexpr double kSideInset = 40;
// 16 more than the side inset, exactly the width of the help button: placed at the description's
// right edge, it ends at the inset of 40 like the other content.
constexpr double kDescriptionRightInset = 56;
constexpr double kRowGap = 12;
constexpr double kInnerGap = 8;
constexpr double kLeastRowHeight = 24;
constexpr double kLeastSectionHeight = 24;
// With no row shown the closing line's rule wins over the least height.
constexpr double kSectionHeightWithoutRows = 999;
constexpr double kBannerWidth = 492;
constexpr int kBannerSentiment = 0;
constexpr int kBadgeStyle = 6;
constexpr int kIconButtonStyle = 2;
constexpr int kIconButtonSize = 1;
constexpr int kHelpBehavior = 3;
constexpr int kCreateColorStyle = 1;
constexpr int kDeleteColorStyle = 4;
constexpr std::int32_t kFaceImage = 0;
constexpr std::int32_t kVoiceRecording = 1;

// Differs from a plain replacement in that it also turns off the constraints derived from the
// view's frame. Those would contradict the ones layoutSmartRecognitionSection sets.
template <class V>
void replaceView(std::shared_ptr<V>& slot, std::shared_ptr<V> made, NSView& parent) {
  if (slot) slot->removeFromSuperview();
  slot = std::move(made);
  slot->setTranslatesAutoresizingMaskIntoConstraints(false);
  if (!slot->superview()) parent.addSubview(slot);
}

std::shared_ptr<VLBaseView> container() {
  auto view = std::make_shared<VLBaseView>();
  view->setVlBackgroundColor(StarlingColor::vlBackground());
  view->setContentCompressionResistancePriority(kContainerResistance, NSLayoutConstraintOrientationHorizontal);
  view->setContentCompressionResistancePriority(kContainerResistance, NSLayoutConstraintOrientationVertical);
  return view;
}

std::shared_ptr<VLHLine> line() {
  auto made = std::make_shared<VLHLine>();
  made->setLineWidth(1.0);
  made->setLineColor(StarlingColor::vlLineColor());
  return made;
}

std::shared_ptr<VLLabel> rowTitle(const char* key) {
  auto label = VLLabel::labelWithString(localizedString(key));
  label->setFont(NSFont::systemFontOfSize(14));
  label->setTextColor(VLHexColor(0x000000, 0xFFFFFF));
  return label;
}

// Wraps over as many lines as the text needs: zero means no limit on lines. The layout gives the
// label only a least height, so a longer translation pushes down what follows.
std::shared_ptr<VLLabel> rowDescription(const char* key) {
  auto label = VLLabel::label();
  label->setDrawsBackground(false);
  NSStringAttributes attributes;
  attributes.font = NSFont::systemFontOfSize(12);
  attributes.color = StarlingColor::vlTertiaryTextColor();
  label->setFont(attributes.font);
  label->setAttributedStringValue(NSAttributedString(localizedString(key), attributes));
  label->setUsesSingleLineMode(false);
  label->setMaximumNumberOfLines(0);
  return label;
}

std::shared_ptr<VLHelpButton> helpButton(const char* key) {
  auto button = std::make_shared<VLHelpButton>(NSRect{{0, 0}, {16, 16}});
  button->setFixedSize({16, 16});
  button->setNeedIcon(true);
  button->setImage(resourceNamedImage("Alert_Info_Black"));
  button->setHelpString(localizedString(key));
  button->setBehavior(kHelpBehavior);
  return button;
}

// The margins count in sizeToFit, from which the layout takes the button's fixed size. The titles
// of the two upload buttons are only a start; updateSmartRecognitionView sets them again by
// registration.
std::shared_ptr<VLButton> rowButton(int colorStyle, const char* key, NSControl::Action action) {
  auto button = std::make_shared<VLButton>();
  button->setColorStyle(colorStyle);
  button->setTitle(localizedString(key));
  button->setMargins(12, 12);
  button->setTopMargin(7);
  button->setBottomMargin(7);
  button->setAction(std::move(action));
  return button;
}

// The body text is fixed when the banner is made. updateSmartRecognitionView only shows or hides
// it, so a different text needs the section's views to be built again.
std::shared_ptr<PVLBannerView> banner(std::string body, const char* secondaryKey, PVLBannerView::Closure primary,
                                      PVLBannerView::Closure secondary) {
  auto made = std::make_shared<PVLBannerView>(
      PVLBannerView::Content{std::move(body), kBannerSentiment, "", localizedString("LN_Use_Existing_740471"),
                             std::move(primary), localizedString(secondaryKey), std::move(secondary)});
  // The width is held at the given value and does not follow the row, so a long text grows in
  // height instead.
  made->setAutoresizesWidth(false);
  made->setPreferredMaxLayoutWidth(kBannerWidth);
  return made;
}

// Sized to fit, then held at that size.
void fixFittedSize(VLButton& button, Make& m) {
  // Measures the title the button has now and turns the result into constants. The title must
  // therefore be set before the layout, and a later change of title needs another layout.
  button.sizeToFit();
  m.width().equalTo(button.frame().width());
  m.height().equalTo(button.frame().height());
}

// Looks only at the view's own flag. That is enough here, since the layout asks for the row first
// and for its children only when the row is shown.
bool shown(const std::shared_ptr<NSView>& view) { return view && !view->isHidden(); }
}  // namespace

// The feature must be enabled and registered for the same kind of data. Face enabled but not
// registered, together with voice registered but not enabled, gives false.
bool Self::canShowDownloadSmartRecognition() const {
  return (Tab::isVideoSmartRecognitionEnable() && Tab::isRegistedVideoSmartRecognition()) ||
         (Tab::isAudioSmartRecognitionEnable() && Tab::isRegistedAudioSmartRecognition());
}

bool Self::showVoiceBanner() const { return Tab::showVoiceBanner(); }
bool Self::showVideoBaner() const { return Tab::showVideoBaner(); }

// The text is offered only while no face is registered and there is an image to reuse, that is,
// when its enrollment is offered and also on. Otherwise it is empty.
std::string Self::videoBannerText() {
  if (!Tab::isRegistedVideoSmartRecognition() && Tab::isVHSNTEnrollmentForVideoEnabled() &&
      Tab::isVHSNTForVideoEnabled())
    return localizedString("LN_Reuse_Exist_Image_Desc_740471");
  return "";
}

// Registration turns the question round. Without a recording of its own the page looks for a
// source that is offered and on, to reuse it. With one, it looks for a source that is offered but
// not yet on, to extend the recording to it.
std::string Self::voiceBannerText() {
  if (!Tab::isAudioSmartRecognitionEnable()) return "";
  bool vhOffered = Tab::isVHSNTEnrollmentForVoiceEnabled(), vhOn = Tab::isVHSNTForVoiceEnabled();
  bool orchardOffered = Tab::isOrchardSNTEnrollmentForVoiceEnabled(), orchardOn = Tab::isOrchardSNTForVoiceEnabled();
  if (!Tab::isRegistedAudioSmartRecognition())
    return (vhOffered && vhOn) || (orchardOffered && orchardOn)
               ? localizedString("LN_Reuse_SNT_Voice_Recording_Desc_740471")
               : "";
  // Example for a registered voice: with both offered and only the second already on, just the
  // first counts as available and its own text is chosen. With both on, neither does and the text
  // is empty.
  bool vhAvailable = vhOffered && !vhOn, orchardAvailable = orchardOffered && !orchardOn;
  if (vhAvailable && orchardAvailable) return localizedString("LN_VH_Orchard_SNT_Avaliable_740471");
  if (vhAvailable) return localizedString("LN_VH_SNT_Avaliable_740471");
  if (orchardAvailable) return localizedString("LN_VELT_Orchard_SNT_Aavaliable_740471");
  return "";
}

// Builds the section from the outside in: container, heading and the two rows, each new parent
// before its children. Each call replaces the earlier views, then sets their state and placement.
void Self::setUpSmartRecognitionViews() {
  VL_CHECK_MAIN_THREAD();
  auto page = view();
  std::weak_ptr<Self> weak = strongSelf(this);
  // Two adapters for the same weak call: this one passes the sender on for the buttons, the next
  // has no argument, as the banners' closures need.
  auto send = [weak](void (Self::*action)(NSControl&)) {
    return [weak, action](NSControl& sender) {
      if (auto self = weak.lock()) (self.get()->*action)(sender);
    };
  };
  auto later = [weak](void (Self::*action)()) {
    return [weak, action] {
      if (auto self = weak.lock()) (self.get()->*action)();
    };
  };

  // The old section leaves the page first, with its children still inside. The calls below then
  // take each old child out of it and put the new one into the new container.
  replaceView(smartRecognitionView_, container(), *page);
  auto& section = *smartRecognitionView_;

  auto icon = resourceNamedImage("setting_smartRecognition_download");
  // A missing resource still gives a valid, empty image, so the button is made in either case.
  if (!icon) icon = std::make_shared<NSImage>("", NSSize{0, 0});
  auto download = PVLIconButton::buttonWithImage(icon, kIconButtonStyle, kIconButtonSize, [weak](NSControl&) {
    if (auto self = weak.lock()) self->downloadSmartRecognition();
  });
  auto tip = localizedString("LN_Download_Smart_Recognition_Tip_1109433");
  download->setToolTip(tip);
  download->setAccessibilityTitle(unlocalized("downlaod smart recognition button"));
  download->setAccessibilityHelp(tip);
  replaceView(downloadSmartRecognitionButton_, download, section);

  replaceView(videoRecognitionView_, container(), section);
  replaceView(audioRecognitionView_, container(), section);
  replaceView(smartRecognitionBeginLine_, line(), section);

  auto title = VLLabel::labelWithString(localizedString("LN_Smart_Recognition_740471"));
  title->setFont(NSFont::boldSystemFontOfSize(16));
  title->setTextColor(StarlingColor::vlPriTextColor());
  replaceView(smartRecognitionLabel_, title, section);
  replaceView(badgeView_, std::make_shared<PVLTextBadge>(unlocalized("NEW"), kBadgeStyle), section);

  auto& face = *videoRecognitionView_;
  replaceView(videoRecognitionLabel_, rowTitle("LN_Video_Recognition_740471"), face);
  replaceView(videoRecognitionDescription_, rowDescription("LN_Video_Recognition_Description_740471"), face);
  replaceView(videoHelpBtn_, helpButton("LN_SR_Video_Help_Tip_740471"), face);
  // The first closure belongs to the button that reuses the existing image, the second to the one
  // that uploads a new image, which is the same action as the upload button hidden while the
  // banner shows.
  replaceView(videoBannerView_,
              banner(videoBannerText(), "LN_Upload_New_Image_740471", later(&Self::showSmartRecognitionImageDisclaimer),
                     later(&Self::uploadVideoImage)),
              face);
  replaceView(uploadImageButton_,
              rowButton(kCreateColorStyle, "LN_Upload_Image_740471", send(&Self::uploadImageButtonActionWithSender)),
              face);
  replaceView(deleteImageButton_,
              rowButton(kDeleteColorStyle, "LN_Delete_Image_740471", send(&Self::deleteImageButtonActionWithSender)),
              face);

  auto& voice = *audioRecognitionView_;
  replaceView(voiceRecognitionLabel_, rowTitle("LN_Voice_Recognition_740471"), voice);
  replaceView(voiceRecognitionDescription_, rowDescription("LN_Voice_Recognition_Description_740471"), voice);
  replaceView(voiceHelpBtn_, helpButton("LN_SR_Voice_Help_Tip_740471"), voice);
  replaceView(voiceBannerView_,
              banner(voiceBannerText(), "LN_Create_New_740471", later(&Self::reuseVoiceRecordingForOthers),
                     [weak] {
                       if (auto self = weak.lock()) {
                         // The flag has to be set before the recording starts, since it marks this
                         // as the create-new path. The plain upload button calls the same method
                         // without setting it.
                         self->setIsCreateNewVoiceReuse(true);
                         self->updateVoiceRecording();
                       }
                     }),
              voice);
  replaceView(
      uploadVoiceButton_,
      rowButton(kCreateColorStyle, "LN_Update_Voice_Recording_740471", send(&Self::uploadVoiceButtonActionWithSender)),
      voice);
  replaceView(
      deleteVoiceButton_,
      rowButton(kDeleteColorStyle, "LN_Delete_Voice_Recording_740471", send(&Self::deleteVoiceButtonActionWithSender)),
      voice);

  replaceView(smartRecognitionEndLine_, line(), section);
  // Until this has run, the new views have neither their final titles nor constraints, and both
  // rows count as shown.
  updateSmartRecognitionView();
}

// Brings the built views in line with the account's flags: first what is hidden, then the titles,
// and the placement last, because it depends on both.
void Self::updateSmartRecognitionView() {
  VL_CHECK_MAIN_THREAD();
  // May be called before the section has been built; there is nothing to update then.
  if (!smartRecognitionView_) return;
  bool video = Tab::isVideoSmartRecognitionEnable(), audio = Tab::isAudioSmartRecognitionEnable();
  bool videoRegistered = Tab::isRegistedVideoSmartRecognition(),
       audioRegistered = Tab::isRegistedAudioSmartRecognition();
  badgeView_->setHidden(!Tab::isAvaliableVersionForNewBadge());
  smartRecognitionView_->setHidden(!Tab::isSmartRecognitionEnable());
  videoRecognitionView_->setHidden(!video);
  audioRecognitionView_->setHidden(!audio);
  deleteImageButton_->setHidden(!videoRegistered);
  deleteVoiceButton_->setHidden(!audioRegistered);
  downloadSmartRecognitionButton_->setHidden(!canShowDownloadSmartRecognition());
  // When the last kind of data to export goes away, a folder chooser still open for it has to go
  // too.
  if (downloadSmartRecognitionButton_->isHidden()) closeDownloadIfNeed();
  // Only one line may separate the section from what follows, so this one yields to the older
  // list's line. The field is read directly, because the accessor would create that line. A hidden
  // closing line keeps its constraints and still ends the section.
  smartRecognitionEndLine_->setHidden(horizontalLine_ && !horizontalLine_->isHidden());
  uploadImageButton_->setTitle(
      localizedString(videoRegistered ? "LN_Update_Enrolled_Image_1109433" : "LN_Upload_Image_740471"));
  uploadVoiceButton_->setTitle(
      localizedString(audioRegistered ? "LN_Update_Voice_Recording_740471" : "LN_Create_Voice_Recording_740471"));
  uploadVoiceButton_->setEnabled(Tab::canVoicePrint());
  bool voiceBanner = showVoiceBanner(), videoBanner = showVideoBaner();
  voiceBannerView_->setHidden(!voiceBanner);
  // Banner and upload button exclude each other in a row, as the banner brings its own button for
  // new data. The layout relies on this and places only one of the two.
  uploadVoiceButton_->setHidden(voiceBanner);
  videoBannerView_->setHidden(!videoBanner);
  uploadImageButton_->setHidden(videoBanner);
  // Comes last because the layout reads the hidden flags and measures the titles set above. A
  // hidden section is skipped and keeps the constraints it had.
  if (!smartRecognitionView_->isHidden()) layoutSmartRecognitionSection();
}

// The section's height follows its content: opening line, title row, the
// rows shown and the closing line. The face banner's bottom gives way to an
// earlier placement of the upload button; the voice banner's does not.
void Self::layoutSmartRecognitionSection() {
  auto page = view();
  auto section = smartRecognitionView_;
  bool faceShown = shown(videoRecognitionView_), voiceShown = shown(audioRecognitionView_);
  vl_remakeConstraints(section, [&](Make& m) {
    m.leading().equalTo(page, A::Leading);
    m.trailing().equalTo(page, A::Trailing);
    m.top().equalTo(accountAdvanceFeatureButton_, A::Bottom).offset(40);
    // With no row the closing line hangs from the opening one: 1 + 12 + 1 = 14, less than the 24
    // asked for here. At required strength the two rules would contradict each other; at 999 this
    // one gives way and the section is 14 high.
    auto& least = m.height().greaterThanOrEqualTo(kLeastSectionHeight);
    if (!faceShown && !voiceShown) least.priority(kSectionHeightWithoutRows);
  });
  vl_remakeConstraints(smartRecognitionBeginLine_, [&](Make& m) {
    m.top().equalTo(section, A::Top);
    m.left().equalTo(section, A::Left).offset(kSideInset);
    m.right().equalTo(section, A::Right).offset(-kSideInset);
    m.height().equalTo(1);
  });
  auto title = smartRecognitionLabel_;
  // The badge hangs from the title's right edge, so the title is fitted to its translated text
  // first.
  title->sizeToFit();
  vl_remakeConstraints(title, [&](Make& m) {
    m.top().equalTo(smartRecognitionBeginLine_, A::Bottom).offset(kRowGap);
    m.left().equalTo(section, A::Left).offset(kSideInset);
    m.height().equalTo(22);
  });
  vl_remakeConstraints(badgeView_, [&](Make& m) {
    m.centerY().equalTo(title, A::CenterY);
    m.left().equalTo(title, A::Right).offset(kInnerGap);
  });
  vl_remakeConstraints(downloadSmartRecognitionButton_, [&](Make& m) {
    m.centerY().equalTo(title, A::CenterY);
    m.right().equalTo(section, A::Right).offset(-kSideInset);
  });

  // Gathers the views of one row so that face and voice go through the same placement. They differ
  // only in the strength of the banner's bottom rule.
  struct Row {
    std::shared_ptr<VLBaseView> view;
    std::shared_ptr<VLLabel> label, description;
    std::shared_ptr<VLHelpButton> help;
    std::shared_ptr<VLButton> upload, remove;
    std::shared_ptr<PVLBannerView> banner;
    double bannerBottomPriority;
  };
  // Stacks one row under the given view. The last item in the row is tied to its bottom, and that
  // is what gives the row its height.
  auto placeRow = [&](const Row& row, const std::shared_ptr<NSView>& above) {
    auto r = row.view;
    vl_remakeConstraints(r, [&](Make& m) {
      m.top().equalTo(above, A::Bottom).offset(kRowGap);
      m.left().equalTo(section, A::Left);
      m.right().equalTo(section, A::Right);
      m.height().greaterThanOrEqualTo(kLeastRowHeight);
    });
    vl_remakeConstraints(row.label, [&](Make& m) {
      m.top().equalTo(r, A::Top);
      m.left().equalTo(r, A::Left).offset(kSideInset);
      m.right().equalTo(r, A::Right).offset(-kSideInset);
      m.height().equalTo(20);
    });
    vl_remakeConstraints(row.description, [&](Make& m) {
      m.top().equalTo(row.label, A::Bottom).offset(kInnerGap);
      m.left().equalTo(r, A::Left).offset(kSideInset);
      m.right().equalTo(r, A::Right).offset(-kDescriptionRightInset);
      m.height().greaterThanOrEqualTo(36);
    });
    vl_remakeConstraints(row.help, [&](Make& m) {
      m.left().equalTo(row.description, A::Right);
      m.centerY().equalTo(row.description, A::CenterY);
    });
    // The delete button is placed only when shown, and its place depends on the banner: beside the
    // upload button without one, under the description with one.
    bool removeShown = shown(row.remove);
    if (!shown(row.banner)) {
      vl_remakeConstraints(row.upload, [&](Make& m) {
        m.top().equalTo(row.description, A::Bottom).offset(kInnerGap);
        m.left().equalTo(r, A::Left).offset(kSideInset);
        fixFittedSize(*row.upload, m);
        // Closes the chain from the row's top: 20 + 8 + 36 + 8 = 72 plus the button, so a button
        // 30 high makes the row 102 when the description needs only its least height.
        m.bottom().equalTo(r, A::Bottom);
      });
      if (removeShown)
        vl_remakeConstraints(row.remove, [&](Make& m) {
          m.left().equalTo(row.upload, A::Right).offset(kInnerGap);
          m.centerY().equalTo(row.upload, A::CenterY);
          fixFittedSize(*row.remove, m);
        });
      // The upload button has ended the row; the rest is for a row with a banner.
      return;
    }
    if (removeShown)
      vl_remakeConstraints(row.remove, [&](Make& m) {
        m.top().equalTo(row.description, A::Bottom).offset(kInnerGap);
        m.left().equalTo(r, A::Left).offset(kSideInset);
        fixFittedSize(*row.remove, m);
      });
    // The banner goes under whatever is lowest so far, so no gap is left where a hidden delete
    // button would have been.
    std::shared_ptr<NSView> bannerAbove = removeShown ? std::shared_ptr<NSView>(row.remove) : row.description;
    vl_remakeConstraints(row.banner, [&](Make& m) {
      m.top().equalTo(bannerAbove, A::Bottom).offset(kInnerGap);
      m.left().equalTo(r, A::Left).offset(kSideInset);
      m.bottom().equalTo(r, A::Bottom).priority(row.bannerBottomPriority);
    });
  };
  // The face row comes first, since the voice row hangs below it when both are shown and below the
  // title when it is alone.
  if (faceShown)
    placeRow({videoRecognitionView_, videoRecognitionLabel_, videoRecognitionDescription_, videoHelpBtn_,
              uploadImageButton_, deleteImageButton_, videoBannerView_, Make::kPriorityMedium},
             title);
  if (voiceShown)
    placeRow({audioRecognitionView_, voiceRecognitionLabel_, voiceRecognitionDescription_, voiceHelpBtn_,
              uploadVoiceButton_, deleteVoiceButton_, voiceBannerView_, NSLayoutConstraint::kRequired},
             faceShown ? std::shared_ptr<NSView>(videoRecognitionView_) : title);
  std::shared_ptr<NSView> last = voiceShown  ? std::shared_ptr<NSView>(audioRecognitionView_)
                                 : faceShown ? std::shared_ptr<NSView>(videoRecognitionView_)
                                             : smartRecognitionBeginLine_;
  vl_remakeConstraints(smartRecognitionEndLine_, [&](Make& m) {
    m.top().equalTo(last, A::Bottom).offset(kRowGap);
    m.left().equalTo(section, A::Left).offset(kSideInset);
    m.right().equalTo(section, A::Right).offset(-kSideInset);
    m.height().equalTo(1);
    // Ties the section's height to the content above: each item hangs from the one before, and
    // this last rule passes the sum on to the section. refreshViewHeight later reads that height
    // from the frame.
    m.bottom().equalTo(section, A::Bottom);
  });
}

void Self::relayoutSmartRecognition() {
  VL_CHECK_MAIN_THREAD();
  // A page never opened has no views to arrange, and the check keeps the call from reaching for
  // them.
  if (!isViewLoaded()) return;
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingAccountTab>();
  // While the account tab is not on screen the change is skipped, before the flags are logged.
  if (!tab || !tab->isShowing()) return;
  VLSettingLog("enable: %d, video: %d, audio: %d, video registered: %d, audio registered: %d",
               Tab::isSmartRecognitionEnable(), Tab::isVideoSmartRecognitionEnable(),
               Tab::isAudioSmartRecognitionEnable(), Tab::isRegistedVideoSmartRecognition(),
               Tab::isRegistedAudioSmartRecognition());
  relayoutUI();
}

// The chooser's answer is all: each save's result is not read and nothing is shown.
void Self::downloadSmartRecognition() {
  VL_CHECK_MAIN_THREAD();
  auto panel = NSOpenPanel::openPanel();
  // The export writes into a folder, so single files cannot be chosen, while a new folder can be
  // made on the way.
  panel->canChooseFiles = false;
  panel->canChooseDirectories = true;
  panel->canCreateDirectories = true;
  panel->allowsMultipleSelection = false;
  panel->prompt = localizedString("Download");
  auto downloads = NSFileManager::defaultManager().downloadsDirectoryURLs();
  // Without a known downloads folder the chooser opens at its own default place.
  if (!downloads.empty()) panel->setDirectoryURL(downloads.front());
  // Kept so that closeDownloadIfNeed can find the open chooser and close it when the data goes
  // away.
  downloadSmartRecognitionPanel_ = panel;
  std::weak_ptr<Self> weak = strongSelf(this);
  // The chooser keeps the handler until it answers; a strong capture would make it hold itself.
  std::weak_ptr<NSOpenPanel> weakPanel = panel;
  panel->beginSheetModalForWindow(view()->window(), [weak, weakPanel](long response) {
    auto chooser = weakPanel.lock();
    auto self = weak.lock();
    if (!self) return;
    // Clears the field only if it still names this chooser, so a late answer from an earlier one
    // does not lose track of a newer one.
    if (self->downloadSmartRecognitionPanel_ == chooser) self->downloadSmartRecognitionPanel_ = nullptr;
    // Cancelling, or an answer without a folder, ends here and writes nothing.
    if (response != NSModalResponseOK || !chooser || chooser->URL().empty()) return;
    auto appMgr = VLPSMgr::appMgrForScene(VLPSSceneDefault);
    auto* agent = appMgr ? appMgr->ipsSmartRecognitionAgent() : nullptr;
    if (!agent) return;
    auto folder = chooser->URL().string();
    // Registration is read again at the time of the answer, as it may have changed while the
    // chooser was open. Each kind is saved on its own, so with only a voice registered just that
    // one is written.
    if (Tab::isRegistedVideoSmartRecognition()) agent->SaveSmartRecognitionData(kFaceImage, folder, "");
    if (Tab::isRegistedAudioSmartRecognition()) agent->SaveSmartRecognitionData(kVoiceRecording, folder, "");
  });
}

void Self::closeDownloadIfNeed() {
  VL_CHECK_MAIN_THREAD();
  // An open chooser stays as long as one kind of data can still be exported: deleting the face
  // while an enabled voice remains registered does not close it.
  if (downloadSmartRecognitionPanel_ && !canShowDownloadSmartRecognition()) closeDownloadSmartRecognitionPanel();
}

// These four only drop the sender, so that the buttons and the banners' closures end in the same
// methods.
void Self::uploadImageButtonActionWithSender(NSControl&) { uploadVideoImage(); }
void Self::deleteImageButtonActionWithSender(NSControl&) { deletVideoImage(); }
void Self::uploadVoiceButtonActionWithSender(NSControl&) { updateVoiceRecording(); }
void Self::deleteVoiceButtonActionWithSender(NSControl&) { deletVoiceRecording(); }
