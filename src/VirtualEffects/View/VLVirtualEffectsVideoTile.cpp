/*
 * Runs a tile with a camera pop-up and check boxes for HD, original ratio and mirroring. Each
 * appearance loads the view if needed, refreshes the controls from the backend and registers the
 * tile for video events, until it disappears. A click on a box is tracked, written through
 * copyBackend() and then broadcast to the registered event targets. heightForItemWidth works apart
 * from the view, on measuring boxes of its own, so its arithmetic has to stay in step with the
 * constraints in initSubviews.
 */
#include "VirtualEffects/View/VLVirtualEffectsVideoTile.h"

#include <algorithm>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/NSView+VLAppearance.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextField.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Common/VLVideoSettingProtocol.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/View/VLVESettingBoxView.h"

namespace {
using Attribute = NSLayoutConstraint::Attribute;
constexpr int kTypograph = 6;
constexpr int kArrowAtBottom = 2;
constexpr int kImageOnly = 1;
constexpr long kMenuLight = 1;
constexpr long kMenuDark = 2;
constexpr std::uint16_t kSpaceKey = 49;
// The arrow keys have adjoining codes, 123 to 126, so keyDown can test them as one range.
constexpr std::uint16_t kFirstArrowKey = 123;
constexpr std::uint16_t kLastArrowKey = 126;
// The margins, gaps and help icon that share a row with the two right-hand boxes.
constexpr double kRowTaken = 14 + 14 + 16 + 16 + 8 + 16;
// 16 above the pop-up, its 32 and 16 below it; 16 below the boxes.
constexpr double kAboveBoxes = 64;
constexpr double kBelowBoxes = 16;
constexpr float kRequired = 1000, kHigh = 750, kLow = 250, kLowest = 249;
// The measuring boxes and the shown boxes share these keys, so both wrap the same text.
constexpr const char* kHDTitle = "LN_Setting_Video_HD_1047285";
constexpr const char* kRatioTitle = "LN_Setting_Video_Ratio_1047285";
constexpr const char* kMirrorTitle = "LN_Setting_Video_Mirror_1047285";

// Has no action, as it serves for measuring. Its font has to match the one makeBox sets, or the
// measured height would not fit the shown box.
std::shared_ptr<VLCheckButton> measuringBox(const char* key) {
  auto box = VLCheckButton::checkboxWithTitle(localizedString(key), nullptr, {});
  box->setFont(fontWithTypograph(kTypograph, false));
  return box;
}
}  // namespace

// The boxes are handed over by position: HD, ratio, mirror. The caller passes them back to
// heightForItemWidth, which can use the same set for many widths.
VLVideoTileMeasuringBoxes VLVirtualEffectsVideoTile::makeMeasuringBoxes() {
  return {measuringBox(kHDTitle), measuringBox(kRatioTitle), measuringBox(kMirrorTitle)};
}

// The titles come from the string table of this call, so a table loaded
// since is measured as it reads now.
double VLVirtualEffectsVideoTile::heightForItemWidth(VLVideoTileMeasuringBoxes& boxes, double width) {
  // The measuring boxes are real controls, and AppKit controls belong to the main thread.
  VL_CHECK_MAIN_THREAD();
  boxes.hd->setTitle(localizedString(kHDTitle));
  boxes.ratio->setTitle(localizedString(kRatioTitle));
  boxes.mirror->setTitle(localizedString(kMirrorTitle));
  // Has to follow the new titles: the frames read next are the natural widths of the current text.
  for (const auto& box : {boxes.hd, boxes.ratio, boxes.mirror}) box->sizeToFit();
  double hd = boxes.hd->frame().size.width, r = boxes.ratio->frame().size.width, m = boxes.mirror->frame().size.width;
  // What ratio and mirror may share. The fixed parts of the row take 84, so a width of 500 with an
  // HD box of 60 leaves 356. Natural widths of 150 and 180 add up to 330, and both boxes keep
  // them.
  double available = width - kRowTaken - hd;
  double wr = r, wm = m;
  if (r + m <= available) {
  } else if (r + kMinimumBoxWidth <= available) {
    // Ratio keeps its natural width and mirror takes the rest, just as the compression priorities
    // in initSubviews let mirror shrink first. With 356 to share, a ratio of 250 and a mirror of
    // 200 don't fit, so mirror gets 106, provided the minimum box width is no more than that.
    wm = available - r;
  } else {
    struct Candidate {
      double wr, wm, height;
    };
    // The boxes stand side by side, so a split is as tall as the taller of the two after wrapping.
    auto judge = [&](double ratioWidth, double mirrorWidth) {
      return Candidate{
          ratioWidth, mirrorWidth,
          std::max(boxes.ratio->getHeightToFitByWidth(ratioWidth), boxes.mirror->getHeightToFitByWidth(mirrorWidth))};
    };
    // First split: mirror at its minimum, ratio with all the rest. Ratio has the same lower limit,
    // so in a very narrow tile the two widths can add up to more than is available.
    auto c1 = judge(std::max(available - kMinimumBoxWidth, kMinimumBoxWidth), kMinimumBoxWidth);
    // Starting as a copy of c1 means that a second split which is not tried can never win: it has
    // c1's height, and c1 is looked at first.
    auto c2 = c1;
    // Second split: mirror at its natural width, ratio with the rest. It is tried only if that
    // leaves ratio its minimum and ratio already needs more than one line in the first split.
    if (m <= available - kMinimumBoxWidth && boxes.ratio->getHeightToFitByWidth(c1.wr) > kOneLineHeight)
      c2 = judge(available - m, m);
    // Third split: in proportion to the natural widths. With 300 available, a ratio of 400 and a
    // mirror of 200 get 300 * 400 / 600 = 200 and the remaining 100.
    double c3Ratio = std::max(available * r / (r + m), kMinimumBoxWidth);
    auto c3 = judge(c3Ratio, available - c3Ratio);
    double lowest = std::min({c1.height, c2.height, c3.height});
    // Heights within kTie of the lowest count as equal, and the earlier split wins among them.
    // Heights of 20, 20 and 20 pick the first; 40, 40 and 20 pick the third, as long as kTie is
    // below 20.
    const auto& chosen = c1.height <= lowest + kTie ? c1 : c2.height <= lowest + kTie ? c2 : c3;
    wr = chosen.wr;
    wm = chosen.wm;
  }
  // HD is measured at its natural width because it never gives way in the row. A tallest box of 32
  // makes the tile 32 + 64 + 16 = 112 high.
  double tallest = std::max({boxes.hd->getHeightToFitByWidth(hd), boxes.ratio->getHeightToFitByWidth(wr),
                             boxes.mirror->getHeightToFitByWidth(wm)});
  return tallest + kAboveBoxes + kBelowBoxes;
}

void VLVirtualEffectsVideoTile::loadViewIfNeeded() {
  if (loaded_) return;
  // Set before the loading starts, so a call that comes back here from loadView or viewDidLoad
  // returns at once and doesn't build the view twice.
  loaded_ = true;
  loadView();
  viewDidLoad();
}

void VLVirtualEffectsVideoTile::loadView() { setView(vl_makeSettingBoxView(className())); }

void VLVirtualEffectsVideoTile::viewDidLoad() {
  initSubviews();
  // The cast is unchecked: loadView has to set a view that is a VLBaseView.
  auto root = std::static_pointer_cast<VLBaseView>(view());
  // The tile owns the view and the view keeps these callbacks. A strong pointer in them would
  // close a cycle, and neither would be freed.
  auto weak = weakSelf(this);
  root->setViewFrameSizeDidChanged([weak] {
    auto self = weak.lock();
    if (!self) return;
    // Ratio and mirror are the boxes whose width changes with the tile, so they are fitted again
    // after a resize. HD keeps its natural width and needs no such step.
    self->originalRatioItem()->sizeToFit();
    self->mirrorItem()->sizeToFit();
  });
  root->setViewEffectiveAppearanceDidChanged([weak] {
    if (auto self = weak.lock()) self->updateMenuAppearance();
  });
}

// The order matters: the view has to exist before the controls are filled, and the tile begins to
// hear events only with its controls up to date. Events sent while it was away did not reach it,
// so the refresh on every appearance makes up for them.
void VLVirtualEffectsVideoTile::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  loadViewIfNeeded();
  updateView();
  registerTargets();
}

// Undoes the registration of viewWillAppear. The view and its controls stay loaded for the next
// appearance.
void VLVirtualEffectsVideoTile::viewWillDisappear() { unregisterTargets(); }

void VLVirtualEffectsVideoTile::registerTargets() {
  VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(
      std::static_pointer_cast<VLVirtualEffectsVideoTile>(strongSelf(this)));
}

void VLVirtualEffectsVideoTile::unregisterTargets() {
  VLRouterCenter::shared().unregisterTartget<VLVideoEventProtocol>(this);
}

void VLVirtualEffectsVideoTile::keyDown(const NSEvent& event) {
  bool arrow = event.keyCode >= kFirstArrowKey && event.keyCode <= kLastArrowKey;
  // Arrows and space go straight to the window, past the responders in between, and are dropped if
  // there is none. Other keys go up the responder chain.
  if (arrow || event.keyCode == kSpaceKey) {
    if (auto window = view()->window()) window->keyDown(event);
    return;
  }
  if (auto next = view()->nextResponder()) next->keyDown(event);
}

const std::shared_ptr<VLLabel>& VLVirtualEffectsVideoTile::cameraLabel() {
  if (cameraLabel_) return cameraLabel_;
  cameraLabel_ = VLLabel::labelWithString(localizedString("Camera:"));
  cameraLabel_->setFont(fontWithTypograph(kTypograph, false));
  cameraLabel_->setTextColor(StarlingColor::vlPriTextColor());
  return cameraLabel_;
}

const std::shared_ptr<VLPopUpButton>& VLVirtualEffectsVideoTile::cameraDevicesPopUpButton() {
  if (cameraDevicesPopUpButton_) return cameraDevicesPopUpButton_;
  auto popUp = std::make_shared<VLPopUpButton>(NSRect{}, false);
  popUp->setFont(fontWithTypograph(kTypograph, false));
  popUp->setArrowPosition(kArrowAtBottom);
  popUp->setBezelStyle(NSBezelStyle::TexturedSquare);
  popUp->setAccessibilityLabel(unlocalized("Video and effects:Current Camera"));
  popUp->cell().titleColor = StarlingColor::vlPriTextColor();
  cameraDevicesPopUpButton_ = popUp;
  return cameraDevicesPopUpButton_;
}

// Makes a shown box whose click runs the given member function. The box holds the tile weakly,
// because the tile owns the box; a click after the tile is gone does nothing.
std::shared_ptr<VLCheckButton> VLVirtualEffectsVideoTile::makeBox(
    const std::string& key, void (VLVirtualEffectsVideoTile::*action)(VLCheckButton&)) {
  auto weak = weakSelf(this);
  auto box = VLCheckButton::checkboxWithTitle(localizedString(key),
                                              [weak, action](NSControl& sender) {
                                                // The action counts on the sender being this very
                                                // box, which makes the cast down from NSControl
                                                // valid.
                                                if (auto self = weak.lock())
                                                  ((*self).*action)(static_cast<VLCheckButton&>(sender));
                                              },
                                              {});
  box->setFont(fontWithTypograph(kTypograph, false));
  box->setNormalTitleColor(StarlingColor::vlPriTextColor());
  return box;
}

const std::shared_ptr<VLCheckButton>& VLVirtualEffectsVideoTile::hdItem() {
  if (!hdItem_) hdItem_ = makeBox(kHDTitle, &VLVirtualEffectsVideoTile::onHdCheckButton);
  return hdItem_;
}

const std::shared_ptr<VLCheckButton>& VLVirtualEffectsVideoTile::originalRatioItem() {
  if (!originalRatioItem_)
    originalRatioItem_ = makeBox(kRatioTitle, &VLVirtualEffectsVideoTile::onOriginalRatioCheckButton);
  return originalRatioItem_;
}

const std::shared_ptr<VLCheckButton>& VLVirtualEffectsVideoTile::mirrorItem() {
  if (!mirrorItem_) mirrorItem_ = makeBox(kMirrorTitle, &VLVirtualEffectsVideoTile::onMirrorVideoCheckButton);
  return mirrorItem_;
}

const std::shared_ptr<VLHelpButton>& VLVirtualEffectsVideoTile::mirrorHelpButton() {
  if (mirrorHelpButton_) return mirrorHelpButton_;
  mirrorHelpButton_ = std::make_shared<VLHelpButton>(NSRect{});
  mirrorHelpButton_->setImagePosition(kImageOnly);
  mirrorHelpButton_->setNeedIcon(true);
  mirrorHelpButton_->setImage(resourceSvgImage("setting_Information"));
  mirrorHelpButton_->setHelpString(localizedString("LN_Setting_Video_Mirror_Info_1047285"));
  mirrorHelpButton_->setUpdateHoveredWhenUpdateTrackingAreas(false);
  return mirrorHelpButton_;
}

// Nothing reaches the bottom: the height rule gives the tile its height.
void VLVirtualEffectsVideoTile::initSubviews() {
  std::shared_ptr<NSView> self = view();
  auto label = cameraLabel();
  auto popUp = cameraDevicesPopUpButton();
  auto hd = hdItem();
  auto ratio = originalRatioItem();
  auto mirror = mirrorItem();
  auto help = mirrorHelpButton();
  // All the views are added before the first constraint is made, since a constraint between two
  // views needs them in one hierarchy.
  for (const std::shared_ptr<NSView>& v : std::vector<std::shared_ptr<NSView>>{label, popUp, hd, ratio, mirror, help})
    self->addSubview(v);
  // Compression resistance sets who gives way when the row is too narrow: mirror at 250 first,
  // then ratio at 750, while HD at 1000 keeps its full title. heightForItemWidth assumes this
  // order.
  hd->setContentCompressionResistancePriority(kRequired, NSLayoutConstraintOrientationHorizontal);
  hd->setContentHuggingPriority(kRequired, NSLayoutConstraintOrientationHorizontal);
  ratio->setContentCompressionResistancePriority(kHigh, NSLayoutConstraintOrientationHorizontal);
  ratio->setContentHuggingPriority(kLow, NSLayoutConstraintOrientationHorizontal);
  mirror->setContentCompressionResistancePriority(kLow, NSLayoutConstraintOrientationHorizontal);
  // The lowest hugging of the three, one below ratio's 250, so mirror is the first to take up
  // spare width if the row has to stretch.
  mirror->setContentHuggingPriority(kLowest, NSLayoutConstraintOrientationHorizontal);
  vl_makeConstraints(label, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(popUp);
    make.left().equalTo(self).offset(kMargin);
  });
  vl_makeConstraints(popUp, [&](VLConstraintMaker& make) {
    make.top().equalTo(self).offset(kMargin);
    make.left().equalTo(label, Attribute::Right).offset(kMargin);
    make.width().equalTo(kPopUpWidth);
    make.height().equalTo(kPopUpHeight);
  });
  vl_makeConstraints(hd, [&](VLConstraintMaker& make) {
    make.top().equalTo(popUp, Attribute::Bottom).offset(kMargin);
    make.left().equalTo(self).offset(kMargin);
  });
  vl_makeConstraints(ratio, [&](VLConstraintMaker& make) {
    make.top().equalTo(popUp, Attribute::Bottom).offset(kMargin);
    make.left().equalTo(hd, Attribute::Right).offset(kMargin);
    // The same lower limit heightForItemWidth uses for its splits; a different one here would make
    // the measured height wrong for narrow tiles.
    make.width().greaterThanOrEqualTo(kMinimumBoxWidth);
  });
  vl_makeConstraints(mirror, [&](VLConstraintMaker& make) {
    make.top().equalTo(popUp, Attribute::Bottom).offset(kMargin);
    make.left().equalTo(ratio, Attribute::Right).offset(kMargin);
    make.width().greaterThanOrEqualTo(kMinimumBoxWidth);
  });
  vl_makeConstraints(help, [&](VLConstraintMaker& make) {
    make.centerY().equalTo(mirror);
    make.left().equalTo(mirror, Attribute::Right).offset(kHelpGap);
    // The row's only tie to the right edge. In a narrow tile this limit is what squeezes the
    // boxes; in a wide one it leaves the space after the icon empty.
    make.right().lessThanOrEqualTo(self, Attribute::Right).offset(-kMargin);
    make.width().equalTo(kHelpSize);
    make.height().equalTo(kHelpSize);
  });
}

// Reads the settings again instead of trusting what the controls show. A check box whose setting
// gives no reading keeps the state it had.
void VLVirtualEffectsVideoTile::updateView() {
  VL_CHECK_MAIN_THREAD();
  updateCameraDevicesPopUpButton();
  updateOriginalRatioCheckButton();
  updateHdCheckButton();
  updateMirrorVideoCheckButton();
}

// Takes the light or dark look from the tile's own view, so the pop-up's menu matches the page
// around it.
void VLVirtualEffectsVideoTile::updateMenuAppearance() {
  cameraDevicesPopUpButton()->cell().hMenu->config().setAppearance(vl_isDarkMode(*view()) ? kMenuDark : kMenuLight);
}

std::shared_ptr<NSMenuItem> VLVirtualEffectsVideoTile::addCameraItem(const std::string& name, const std::string& id) {
  auto weak = weakSelf(this);
  auto item = cameraDevicesPopUpButton()->menu().addItemWithTitle(
      name, "onCameraItemSelected:",
      [weak](NSMenuItem& sender) {
        if (auto self = weak.lock()) self->onCameraItemSelected(sender);
      },
      "");
  // The id lets a choice be told apart from another camera of the same name. An item without an id
  // carries none, and onCameraItemSelected then looks it up by title.
  if (!id.empty()) item->setRepresentedObject(id);
  item->setTarget(weak);
  return item;
}

void VLVirtualEffectsVideoTile::onCameraItemSelected(NSMenuItem& item) {
  auto title = item.title();
  if (auto manager = trackingManager()) manager->trackVESettingInteractionWithName(kTrackCamera, title);
  // The stored id comes first; the lookup by name is the fallback and may find nothing, in which
  // case onChangeCameraByDeviceId leaves the camera as it is.
  auto id = item.representedObject() ? item.representedObject() : getCameraDeviceIDByName(title);
  onChangeCameraByDeviceId(id, title);
}

void VLVirtualEffectsVideoTile::onChangeCameraByDeviceId(const std::optional<std::string>& deviceId,
                                                         const std::optional<std::string>& deviceName) {
  // Both parts are needed for a switch; with either missing, the call ends without asking for the
  // router's singleton.
  if (!deviceId || !deviceName) return;
  if (auto switcher = VLRouterCenter::shared().singletonForProtocol<VLVideoSettingProtocol>())
    switcher->changeCameraDeviceId(deviceId, deviceName);
}

// AppKit turns a check box over before it runs the action, so the state read here is the user's
// new choice.
void VLVirtualEffectsVideoTile::trackChecked(std::int32_t name, const VLCheckButton& box) {
  if (auto manager = trackingManager())
    manager->trackVESettingInteractionWithNameChecked(name, box.state() == NSControlStateValueOn);
}

// Calls one event without arguments on the registered targets. Between viewWillAppear and
// viewWillDisappear this tile is registered too, so its own events can come back to it.
void VLVirtualEffectsVideoTile::broadcast(void (VLVideoEventProtocol::*event)()) {
  VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
      [event](VLVideoEventProtocol& target) { (target.*event)(); });
}

void VLVirtualEffectsVideoTile::updateOriginalRatioCheckButton() {
  auto on = readOriginalRatio();
  if (on) originalRatioItem()->setState(*on ? NSControlStateValueOn : NSControlStateValueOff);
}

void VLVirtualEffectsVideoTile::onOriginalRatioCheckButton(VLCheckButton& box) {
  // Without video settings the click is neither tracked nor written. The preview is told to update
  // only after a write that reports success.
  if (!hasBackend()) return;
  trackChecked(kTrackRatio, box);
  if (writeOriginalRatio(box.state() == NSControlStateValueOn)) broadcast(&VLVideoEventProtocol::updatePreview);
}

void VLVirtualEffectsVideoTile::updateHdCheckButton() {
  auto hd = readHD();
  if (!hd) return;
  hdItem()->setState(hd->on ? NSControlStateValueOn : NSControlStateValueOff);
  // A locked setting still shows its value: on and locked gives a ticked box that can't be
  // clicked.
  hdItem()->setEnabled(isHDCapable(hd->locked) && !hd->locked);
}

// The box's new state is written, not the stored value turned over: a box
// shown before a change made elsewhere would write the opposite of the
// user's choice.
void VLVirtualEffectsVideoTile::onHdCheckButton(VLCheckButton& box) {
  trackChecked(kTrackHD, box);
  // Only the presence of a value matters here. The test has to stay ahead of stopPreview, or a
  // return at this point would leave the preview stopped.
  if (!readHDValue()) return;
  // The write happens between stop and start, so the preview comes back with the new setting in
  // place. writeHD reports no result, and the start is sent whatever came of it.
  broadcast(&VLVideoEventProtocol::stopPreview);
  writeHD(box.state() == NSControlStateValueOn);
  broadcast(&VLVideoEventProtocol::startPreview);
}

void VLVirtualEffectsVideoTile::updateMirrorVideoCheckButton() {
  if (!hasBackend()) return;
  // Any one of these conditions shows the box off and disabled. Only the box changes: the stored
  // setting isn't written, so the user's choice shows again at the first update after the
  // condition ends.
  if (isMeetingDisableMirror() || isStudioPublishing() || IsMySelfInVeltAppImmersiveMode()) {
    mirrorItem()->setState(NSControlStateValueOff);
    mirrorItem()->setEnabled(false);
    return;
  }
  auto mirror = readMirror();
  if (!mirror) return;
  mirrorItem()->setState(mirror->on ? NSControlStateValueOn : NSControlStateValueOff);
  // Also undoes the disabling above once no condition holds and the setting is not locked.
  mirrorItem()->setEnabled(!mirror->locked);
}

// This and the short methods below call copyBackend() afresh each time. The tile keeps no copy of
// a setting, so a change made elsewhere is seen at the next read.
std::optional<std::string> VLVirtualEffectsVideoTile::getCameraDeviceIDByName(const std::string& name) {
  return copyBackend().cameraDeviceIDByName(name);
}

std::optional<bool> VLVirtualEffectsVideoTile::readOriginalRatio() { return copyBackend().originalRatio(); }

bool VLVirtualEffectsVideoTile::writeOriginalRatio(bool on) { return copyBackend().setOriginalRatio(on); }

std::optional<VLVirtualEffectsVideoTile::Reading> VLVirtualEffectsVideoTile::readHD() {
  auto reading = copyBackend().hdVideo();
  if (!reading) return std::nullopt;
  // The pair is passed on by position, so its order has to be that of Reading's fields.
  return Reading{reading->first, reading->second};
}

// The capability is asked only of a setting the user may change.
bool VLVirtualEffectsVideoTile::isHDCapable(bool locked) { return copyBackend().isHDVideoCapable(locked); }

std::optional<bool> VLVirtualEffectsVideoTile::readHDValue() { return copyBackend().hdVideoValue(); }

void VLVirtualEffectsVideoTile::writeHD(bool on) { copyBackend().setHDVideo(on); }

// Asks whether there are video settings to work on. The ratio click and the mirror refresh stop
// here when there are none.
bool VLVirtualEffectsVideoTile::hasBackend() { return copyBackend().hasVideoSettings(); }

std::optional<VLVirtualEffectsVideoTile::Reading> VLVirtualEffectsVideoTile::readMirror() {
  auto reading = copyBackend().mirrorVideo();
  if (!reading) return std::nullopt;
  return Reading{reading->first, reading->second};
}

void VLVirtualEffectsVideoTile::onMirrorVideoCheckButton(VLCheckButton& box) {
  trackChecked(kTrackMirror, box);
  // Listeners hear of the change only after a successful write, so what they read then is the new
  // value. Unlike HD, mirroring needs no stop and start of the preview.
  if (!copyBackend().setMirrorVideo(box.state() == NSControlStateValueOn)) return;
  broadcast(&VLVideoEventProtocol::onChangeMirror);
}

// This and the next two answers are read only when updateMirrorVideoCheckButton runs, so a change
// in one of them shows at the next update of the tile, not by itself.
bool VLVirtualEffectsVideoTile::isMeetingDisableMirror() { return copyBackend().isMirrorDisabledByMeeting(); }

bool VLVirtualEffectsVideoTile::isStudioPublishing() { return copyBackend().isStudioPublishing(); }

bool VLVirtualEffectsVideoTile::IsMySelfInVeltAppImmersiveMode() { return copyBackend().isMySelfInImmersiveMode(); }
