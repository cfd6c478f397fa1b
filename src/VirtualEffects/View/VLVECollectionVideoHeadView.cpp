/*
 * Builds and lays out the Video section's header and settles which support link its help text
 * carries. configUI pulls in the title, the trouble line and the help button through getters that
 * make each view on first read and keep it. Making the help button calls the virtual isGovUser, so
 * the concrete class decides the link. That is why configUI is run on a finished object, as make()
 * does, and not from the base constructor, where the pure virtual has no body to reach.
 */
#include "VirtualEffects/View/VLVECollectionVideoHeadView.h"

#include "App/INBPTAppAPI.h"
#include "App/IPTAppWebService.h"
#include "App/IPTServiceMgr.h"
#include "App/VQApplication.h"
#include "Base/VLPTServiceNumbers.h"
#include "Base/VLSettingHelper.h"
#include "Merlin/VLLogger.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTextAttributes.h"
#include "Starling/VLTextField.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

namespace {
using Attribute = NSLayoutConstraint::Attribute;
constexpr int kTitleTypograph = 3;
constexpr int kLineTypograph = 6;
constexpr int kMissingWebServiceLine = 80;

// The main application's web service, found through the service registry.
std::optional<bool> webServiceSaysGov() {
  // Each lookup may come back null and the next is skipped then. The empty result is kept apart
  // from a plain no, so the caller can log that nobody answered.
  auto* api = VLSettingHelper::registryPTAppApi();
  auto* services = api ? api->GetServiceMgr() : nullptr;
  auto service = services ? services->GetService(VLPTServiceNumbers::kWebService) : nullptr;
  auto* web =
      service ? dynamic_cast<IPTAppWebServiceAPI*>(service->QueryInterface(VLPTServiceNumbers::kWebServiceInterface))
              : nullptr;
  if (!web) return std::nullopt;
  return web->IsGovUser() != 0;
}

// The log names the copy that asked.
bool askWebService(const char* function) {
  auto answer = webServiceSaysGov();
  // A service that answers is believed either way. Without one, the log gets a line and the
  // account counts as not governmental, so the help links to the ordinary support site.
  if (answer) return *answer;
  VLLogger::getLogger()->ts_infoLog("webService = NULL", "VeltSetting", function, kMissingWebServiceLine);
  return false;
}
}  // namespace

const std::shared_ptr<VLLabel>& VLVideoSectionHeadView::titleLabel() {
  if (titleLabel_) return titleLabel_;
  titleLabel_ = VLLabel::labelWithString(unlocalized("Video"));
  titleLabel_->setTextColor(StarlingColor::vlPriTextColor());
  titleLabel_->setFont(fontWithTypograph(kTitleTypograph, false));
  // The localized title replaces the plain word the label was made with.
  titleLabel_->setStringValue(localizedString("Video"));
  titleLabel_->setAccessibilityRole("");
  return titleLabel_;
}

const std::shared_ptr<VLLabel>& VLVideoSectionHeadView::notSeeVideLabel() {
  if (notSeeVideLabel_) return notSeeVideLabel_;
  notSeeVideLabel_ = VLLabel::labelWithString(localizedString("LN_VideoSetting_Trouble_Desc_420123"));
  notSeeVideLabel_->setFont(fontWithTypograph(kLineTypograph, false));
  return notSeeVideLabel_;
}

// The support link is picked here, once.
const std::shared_ptr<VLHelpButton>& VLVideoSectionHeadView::notSeeVideHelpButton() {
  if (notSeeVideHelpButton_) return notSeeVideHelpButton_;
  // The button is held in a local until its text is complete; the member that later reads return
  // is set last.
  auto button = std::make_shared<VLHelpButton>(NSRect{});
  button->setNeedIcon(true);
  button->setImage(resourceSvgImage("setting_Information"));
  button->setUpdateHoveredWhenUpdateTrackingAreas(false);
  NSMutableAttributedString help(localizedString("LN_VideoSetting_Trouble_Tip_420123") + "\n",
                                 attributesWithColor(vlPopoverTextColor(), kHelpFontSize, false));
  NSStringAttributes link;
  // The answer is fixed into the attributed string here. A later change of account does not reach
  // a button already built.
  link.link = isGovUser() ? VLVirtualEffectsHelpLinks::govSupportURL() : VLVirtualEffectsHelpLinks::supportURL();
  link.underlineColor = NSColor::clearColor();
  link.font = NSFont::systemFontOfSize(kHelpFontSize);
  help.appendString(localizedString("LN_VideoSetting_Trouble_Support_420123"), link);
  button->setHelpAttributedString(std::move(help));
  notSeeVideHelpButton_ = button;
  return notSeeVideHelpButton_;
}

// The title sits left; the trouble line and its icon at the right end of
// the same line, with nothing tying the two.
void VLVideoSectionHeadView::configUI() {
  std::shared_ptr<NSView> self = strongSelf(this);
  auto title = titleLabel();
  auto line = notSeeVideLabel();
  auto help = notSeeVideHelpButton();
  for (const std::shared_ptr<NSView>& view : std::vector<std::shared_ptr<NSView>>{title, line, help}) {
    // Left on, the autoresizing mask would add constraints of its own that fight the ones below.
    // Adding each view in this same loop also matters, since a constraint needs both its views in
    // one hierarchy.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(view);
  }
  vl_makeConstraints(title, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(self);
    make.leading().equalTo(self).offset(kTitleInset);
    // Only an upper bound: in a header 300 wide the title starts at 5 and may end anywhere up to
    // 295.
    make.trailing().lessThanOrEqualTo(self, Attribute::Trailing).offset(-kTitleInset);
  });
  vl_makeConstraints(help, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(line);
    make.right().equalTo(self).offset(-kHelpRightInset);
  });
  vl_makeConstraints(line, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(self);
    // The line is placed from the icon, and the icon from the header's edge. In a header 400 wide
    // the icon ends at 384; were it 16 wide, it would start at 368 and the line would end at 361.
    make.right().equalTo(help, Attribute::Left).offset(-kTroubleGap);
  });
}

bool VLVECollectionVideoHeadView::isGovUser() {
  if (VQApplication::isRunAsStandaloneMeeting()) {
    return VLVirtualEffectsCopy::backend().isGovUserInStandaloneMeeting();
  }
  return askWebService("-[VLVECollectionVideoHeadView isGovUser]");
}

// Leaves out the stand-alone check of the class above, and passes its own name to the log.
bool VLSTVirtualEffectsCollectionVideoHeadView::isGovUser() {
  return askWebService("-[VLSTVirtualEffectsCollectionVideoHeadView isGovUser]");
}
