/*
 * Builds the dialog's views and keeps them in step with the channel models. A reading turns the
 * service's count and mask into models, the table asks for a cell per row, and a click in a cell
 * comes back through updateSelectedDataSource. updateChannelSelectButton recomputes the selection,
 * so it has to run before code that reads that list. Saving turns the flags back into a mask,
 * announces the new count and then dismisses.
 */
#include "Setting/Audio/VLSelectChannelsViewController.h"

#include <nlohmann/json.hpp>

#include "AppKit/NSScrollView.h"
#include "AppKit/NSTableColumn.h"
#include "AppKit/NSTextField.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSString.h"
#include "Setting/Audio/VLAudioChannelModel.h"
#include "Setting/Audio/VLAudioServiceBackend.h"
#include "Setting/Audio/VLAudioText.h"
#include "Setting/Audio/VLSelectChannelTableView.h"
#include "Setting/Audio/VLSelectChannelsTableRowView.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {
// With fewer channels than this, two for example, updateSetsAndDataSource leaves the list empty.
constexpr std::int64_t kMinimumChannels = 3;
// The mask is 32 bits wide, one bit per channel, so it can describe no more than this.
constexpr std::int64_t kMaximumChannels = 32;
constexpr const char* kSelectAll = "Select All";
constexpr const char* kClearSelection = "LN_Audio_Clear_Selection_397112";
constexpr const char* kDeviceLine = "LN_Audio_Select_Audio_Input_Channels_For_Device_397112";

// The channels are the settings service's in every process.
VLAudioServiceBackend& service() { return VLAudioSettingBackend::service(); }

std::shared_ptr<NSTextField> label(std::string text) {
  auto field = NSTextField::labelWithString(std::move(text));
  field->setSelectable(false);
  field->setEditable(false);
  field->setBordered(false);
  field->setDrawsBackground(false);
  return field;
}
}  // namespace

void VLSelectChannelsViewController::viewDidLoad() {
  auto root = view();
  root->setFrame(NSMakeRect(0, 0, 400, 480));
  root->setWantsLayer(true);
  root->layer().cornerRadius = 16;
  root->layer().borderWidth = 1;
  // A root view of another type keeps its own background.
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(root))
    base->setVlBackgroundColor(StarlingColor::vlBackground());
  setupUI();
}

void VLSelectChannelsViewController::viewWillAppear() {
  VLBaseViewController::viewWillAppear();
  // Redraws from the models in hand; the service is not asked again here.
  reloadTable();
}

// The order of creation matters where one view is placed against another: the table hangs below
// selectField_, and Cancel sits to the left of saveButton_, so those must exist first.
void VLSelectChannelsViewController::setupUI() {
  auto root = view();
  // The controller owns the buttons and they own their actions, so the actions hold it weakly; a
  // strong capture would form a cycle.
  std::weak_ptr<VLSelectChannelsViewController> weak = weakSelf(this);

  titleField_ = label(localizedString("LN_Audio_Audio_Input_Channels_397112"));
  titleField_->setFont(NSFont::boldSystemFontOfSize(16));
  root->addSubview(titleField_);
  vl_makeConstraints(titleField_, [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(24);
    make.top().equalTo(root).offset(24);
    make.height().equalTo(24);
  });

  channelSelectButton_ = VLButton::createButtonByStyle(1);
  channelSelectButton_->setRadius(6);
  channelSelectButton_->setMargins(4, 4);
  root->addSubview(channelSelectButton_);
  vl_makeConstraints(channelSelectButton_, [&](VLConstraintMaker& make) {
    make.left().equalTo(titleField_, VLConstraintMaker::Attribute::Right).offset(4);
    make.top().equalTo(root).offset(24);
    make.height().equalTo(24);
  });

  // Stays empty until setDeviceName at the end of this method fills it.
  selectField_ = label("");
  selectField_->setFont(fontWithTypograph(6, false));
  root->addSubview(selectField_);
  vl_makeConstraints(selectField_, [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(24);
    make.right().equalTo(root).offset(-24);
    make.top().equalTo(root).offset(56);
  });

  tableView_ = std::make_shared<VLSelectChannelTableView>();
  tableView_->setHeaderView(false);
  tableView_->setBackgroundColor(NSColor::clearColor());
  auto column = std::make_shared<NSTableColumn>("channel");
  tableView_->addTableColumn(column);
  tableView_->setDelegate(weakSelf(this));
  tableView_->setDataSource(weakSelf(this));
  tableView_->setAccessibilityLabel(localizedString("Channels") + "," + localizedString("LN_WB_List_356934"));
  scrollView_ = std::make_shared<NSScrollView>();
  scrollView_->setDocumentView(tableView_);
  root->addSubview(scrollView_);
  vl_makeConstraints(scrollView_, [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(24);
    make.right().equalTo(root).offset(-24);
    make.top().equalTo(selectField_, VLConstraintMaker::Attribute::Bottom).offset(8);
    make.bottom().equalTo(root).offset(-80);
  });

  selectButton_ = std::make_shared<VLButton>();
  selectButton_->setFont(fontWithTypograph(6, false));
  selectButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->clickSelectAllBtn();
  });
  root->addSubview(selectButton_);
  vl_makeConstraints(selectButton_, [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(24);
    make.bottom().equalTo(root).offset(-30);
    make.height().equalTo(20);
  });

  saveButton_ = VLButton::createComfirmButton();
  saveButton_->setTitle(localizedString("Save"));
  saveButton_->setFont(fontWithTypograph(6, false));
  saveButton_->setRadius(8);
  // Off at first, as there is nothing to save before a tick changes.
  saveButton_->setEnabled(false);
  saveButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->clickSaveBtn();
  });
  root->addSubview(saveButton_);
  vl_makeConstraints(saveButton_, [&](VLConstraintMaker& make) {
    make.right().equalTo(root).offset(-24);
    make.bottom().equalTo(root).offset(-24);
    make.height().equalTo(32);
  });

  cancelButton_ = VLButton::createCancelButton();
  cancelButton_->setRadius(8);
  cancelButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->clickCancelBtn();
  });
  root->addSubview(cancelButton_);
  vl_makeConstraints(cancelButton_, [&](VLConstraintMaker& make) {
    make.right().equalTo(saveButton_, VLConstraintMaker::Attribute::Left).offset(-8);
    make.bottom().equalTo(root).offset(-24);
    make.height().equalTo(32);
  });

  // Added after the table so that it lies over it: the banner's bottom edge is 72 points above the
  // root's, the table's 80.
  saveChannelBanner_ = VLSaveChannelBanner::create();
  saveChannelBanner_->setBannerDelegate(weakSelf(this));
  saveChannelBanner_->setCloseButtonClicked([weak] {
    if (auto self = weak.lock()) self->saveChannelBanner_->setHidden(true);
  });
  saveChannelBanner_->setHidden(true);
  root->addSubview(saveChannelBanner_);
  vl_makeConstraints(saveChannelBanner_, [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(24);
    make.right().equalTo(root).offset(-24);
    make.bottom().equalTo(root).offset(-72);
  });

  // A list or device name may have been set before the views existed. The null checks in the
  // setters then let them store it without showing it, so it is shown now.
  updateChannelSelectButton();
  setDeviceName(deviceName_);
  updateSelectAllButtonTitle();
}

void VLSelectChannelsViewController::reloadTable() {
  // Before setupUI there is no table; models read that early appear when the view does.
  if (tableView_) tableView_->reloadData();
}

// Ticks every channel unless all are ticked already, in which case it clears them. With 5 of 8
// ticked, all 8 become ticked and the banner hides; with 8 of 8, none stay ticked, the banner
// appears and its text is spoken, and Save goes off.
void VLSelectChannelsViewController::clickSelectAllBtn() {
  bool allSelected = dataSource_.size() == selectDataSource_.size();
  selectButton_->setState(allSelected ? NSControlStateValueOn : NSControlStateValueOff);
  // The flags must change before updateChannelSelectButton below, which refills the selection from
  // them and not from the list assigned here.
  for (auto& model : dataSource_) model->isSelected = !allSelected;
  if (allSelected) {
    selectButton_->setTitle(localizedString(kSelectAll));
    selectDataSource_.clear();
    saveChannelBanner_->setHidden(false);
    VLSpeecher::speakString(saveChannelBanner_->cannotSaveText()->stringValue());
  } else {
    selectButton_->setTitle(localizedString(kClearSelection));
    selectDataSource_ = dataSource_;
    saveChannelBanner_->setHidden(true);
  }
  updateChannelSelectButton();
  updateSaveButton();
  reloadTable();
}

void VLSelectChannelsViewController::clickSaveBtn() {
  // Without the service nothing is stored, so nothing is announced as saved.
  if (!service().hasAudioDeviceMgr()) return dismiss();
  // The mask is stored before anyone is told, so a listener that reads the service in response
  // finds the new value.
  setDeviceChannelSets();
  selectChannelsChanged();
  if (channelSelectionDidSave_) channelSelectionDidSave_();
  dismiss();
}

// The cell has already changed the model's flag, and this brings the rest of the dialog into line.
// Removing the last tick shows the banner and turns Save off; ticking one channel again reverses
// both.
void VLSelectChannelsViewController::updateSelectedDataSource(const std::shared_ptr<VLAudioChannelModel>& model) {
  updateChannelSelectButton();
  updateSelectAllButtonTitle();
  bool none = selectDataSource_.empty();
  if (saveChannelBanner_) saveChannelBanner_->setHidden(!none);
  updateSaveButton();
  for (std::size_t row = 0; row < dataSource_.size(); ++row)
    if (dataSource_[row] == model) {
      // The cast gives null for a row without such a cell view, and that row is skipped.
      if (auto cell = std::dynamic_pointer_cast<VLSelectChannelsCellView>(
              tableView_->viewAtColumnRow(0, static_cast<std::int64_t>(row))))
        cell->updateUI();
    }
}

// The cell calls this right after updateSelectedDataSource, so the selection is current. While a
// tick remains, nothing is spoken.
void VLSelectChannelsViewController::speakBannerViewContent() {
  if (selectDataSource_.empty() && saveChannelBanner_)
    VLSpeecher::speakString(saveChannelBanner_->cannotSaveText()->stringValue());
}

// Recounts before it writes the title, so five ticked channels out of eight give "5/8". Other
// methods rely on that recount as well as on the title.
void VLSelectChannelsViewController::updateChannelSelectButton() {
  updateSelectedDatasource();
  if (channelSelectButton_)
    channelSelectButton_->setTitle(std::to_string(selectDataSource_.size()) + "/" + std::to_string(dataSource_.size()));
}

// Compares the two lists as they stand, so the selection has to be recomputed beforehand.
void VLSelectChannelsViewController::updateSelectAllButtonTitle() {
  if (selectButton_)
    selectButton_->setTitle(
        localizedString(dataSource_.size() == selectDataSource_.size() ? kClearSelection : kSelectAll));
}

void VLSelectChannelsViewController::updateSaveButton() {
  // At least one channel must stay ticked for a save to be possible.
  if (saveButton_) saveButton_->setEnabled(!selectDataSource_.empty());
}

// The payload carries the number of ticked channels and not which ones they are.
void VLSelectChannelsViewController::selectChannelsChanged() {
  NSNotificationCenter::defaultCenter().postNotificationName(
      "SettingSelectChannelNotification", nullptr,
      nlohmann::json{{"count", static_cast<unsigned long>(selectDataSource_.size())}});
}

// Refilling from dataSource_ keeps the selection in channel order, whatever the order of the
// clicks.
void VLSelectChannelsViewController::updateSelectedDatasource() {
  selectDataSource_.clear();
  for (const auto& model : dataSource_)
    if (model->isSelected) selectDataSource_.push_back(model);
}

// Follows a new reading of the list. Save goes off because the ticks now equal what was read; the
// next click turns it on if a tick is left.
void VLSelectChannelsViewController::updateClick() {
  if (saveButton_) saveButton_->setEnabled(false);
  updateChannelSelectButton();
  updateSelectAllButtonTitle();
}

// Counts what the service has stored, not unsaved ticks in the dialog. A set bit leaves a channel
// out: a count of 4 with mask 0b0101 leaves channels 2 and 4 in use, so the result is 2.
std::int64_t VLSelectChannelsViewController::getSelectChannelCount() {
  if (!service().hasAudioDeviceMgr()) return -1;
  std::uint32_t mask = 0;
  auto count = static_cast<std::uint32_t>(service().inputChannels(&mask));
  std::int64_t selected = 0;
  // The cap keeps the shift below the mask's width of 32 bits; a shift by 32 or more would be
  // undefined.
  for (std::uint32_t i = 0; i < std::min<std::uint32_t>(count, kMaximumChannels); ++i)
    if (!(mask & (1u << i))) ++selected;
  return selected;
}

// Gives the service's count as it is, without the cap of 32 that the dialog's list has.
std::int64_t VLSelectChannelsViewController::getMaxChannelsCount() {
  if (!service().hasAudioDeviceMgr()) return -1;
  std::uint32_t mask = 0;
  return static_cast<std::uint32_t>(service().inputChannels(&mask));
}

void VLSelectChannelsViewController::dismiss() {
  // Hidden here so that a warning from this round does not show when the same controller is opened
  // again.
  if (saveChannelBanner_) saveChannelBanner_->setHidden(true);
  if (dismissBlock_) dismissBlock_(popupInMeeting_);
}

void VLSelectChannelsViewController::setDeviceName(std::string deviceName) {
  deviceName_ = std::move(deviceName);
  if (selectField_) selectField_->setStringValue(VLAudioLocalizedFormat(kDeviceLine, deviceName_));
  // The banner gets the name through getDeviceId, so deviceName_ has to be set by now.
  if (saveChannelBanner_) saveChannelBanner_->updateDeviceId();
}

// updateClick recounts the empty list, which makes the counter "0/0" and turns Save off.
void VLSelectChannelsViewController::clearList() {
  dataSource_.clear();
  updateClick();
  reloadTable();
}

// Three cases end with an empty list: no device manager, fewer than three channels, or no working
// microphone. Otherwise the old models are replaced, and unsaved ticks go with them.
void VLSelectChannelsViewController::updateSetsAndDataSource() {
  if (!service().hasAudioDeviceMgr()) return clearList();
  std::uint32_t mask = 0;
  channelNumber_ = static_cast<std::uint32_t>(service().inputChannels(&mask));
  if (channelNumber_ < kMinimumChannels) return clearList();
  // A device with 40 channels is listed with 32, which also keeps the shift below within the mask.
  if (channelNumber_ > kMaximumChannels) channelNumber_ = kMaximumChannels;
  auto micID = service().workingMicID();
  if (micID.IsEmpty()) return clearList();
  setDeviceName(micID.str());
  dataSource_.clear();
  for (std::int64_t i = 0; i < channelNumber_; ++i) {
    auto model = std::make_shared<VLAudioChannelModel>();
    // A clear bit means in use: with mask 0b0010 channel 2 starts unticked and the others ticked.
    // The bit index starts at 0, the shown number at 1.
    model->isSelected = !(mask & (1u << i));
    model->sequenceId = static_cast<std::int32_t>(i + 1);
    dataSource_.push_back(model);
  }
  // Needs the finished list, as it recounts the ticks from it.
  updateClick();
  reloadTable();
}

// The reverse of the reading in updateSetsAndDataSource. Four channels with 2 and 4 unticked set
// bits 1 and 3, so the mask is 0b1010, or 10.
void VLSelectChannelsViewController::setDeviceChannelSets() {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < dataSource_.size() && i < static_cast<std::size_t>(kMaximumChannels); ++i)
    if (!dataSource_[i]->isSelected) mask |= 1u << i;
  service().setInputChannels(mask);
}

std::int64_t VLSelectChannelsViewController::numberOfRowsInTableView(NSTableView&) {
  return static_cast<std::int64_t>(dataSource_.size());
}

// Makes a new cell for each request, so no tick or title from another row can linger. A row
// outside the list gets a cell without a model.
std::shared_ptr<NSView> VLSelectChannelsViewController::tableViewViewForTableColumn(NSTableView&, NSTableColumn*,
                                                                                    std::int64_t row) {
  auto cell = VLSelectChannelsCellView::create();
  cell->setChannelDelegate(weakSelf(this));
  if (row >= 0 && row < static_cast<std::int64_t>(dataSource_.size())) {
    cell->setModel(dataSource_[static_cast<std::size_t>(row)]);
    cell->updateUI();
  }
  return cell;
}

std::shared_ptr<NSTableRowView> VLSelectChannelsViewController::tableViewRowViewForRow(NSTableView&, std::int64_t) {
  auto rowView = std::make_shared<VLSelectChannelsTableRowView>();
  rowView->setAccessibilityIdentifier(VLSelectChannelsTableRowView::kIdentifier);
  return rowView;
}
