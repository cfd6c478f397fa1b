/*
 * Declares the dialog and the state its parts share. updateSetsAndDataSource fills the list from
 * the service; clicks then change flags in the models, and the selected list is derived from those
 * flags. The stored mask changes only through clickSaveBtn, so cancelling leaves it as it was.
 * Showing the view again does not read the service, so a caller that wants the stored state calls
 * updateSetsAndDataSource.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSTableViewDataSource.h"
#include "AppKit/NSTableViewDelegate.h"
#include "Setting/Audio/VLSaveChannelBanner.h"
#include "Setting/Audio/VLSelectChannelsCellView.h"
#include "Starling/VLBaseViewController.h"

class NSScrollView;
class NSTextField;
class VLAudioChannelModel;
class VLButton;
class VLSelectChannelTableView;

// The input-channel dialog: one checkbox per channel of the working
// microphone (at most 32), saved to the settings service as an exclusion
// mask (bit i set: channel i + 1 left out).
class VLSelectChannelsViewController : public VLBaseViewController,
                                       public NSTableViewDelegate,
                                       public NSTableViewDataSource,
                                       public VLSelectChannelsCellViewDelegate,
                                       public VLSaveChannelBannerDelegate {
 public:
  using Models = std::vector<std::shared_ptr<VLAudioChannelModel>>;

  void viewDidLoad() override;
  void viewWillAppear() override;

  void clickSelectAllBtn();
  void clickCancelBtn() { dismiss(); }
  void clickSaveBtn();
  void updateSelectedDataSource(const std::shared_ptr<VLAudioChannelModel>& model) override;
  void speakBannerViewContent() override;
  // Also rebuilds selectDataSource_, so it belongs after a change of flags and before a use of the
  // selection.
  void updateChannelSelectButton();
  void updateSelectAllButtonTitle();
  void updateSaveButton();
  void selectChannelsChanged();
  void updateSelectedDatasource();
  void updateClick();
  // From the service; -1 without its device manager.
  std::int64_t getSelectChannelCount();
  // Also -1 without the device manager, so a caller must tell that from a count.
  std::int64_t getMaxChannelsCount();
  std::string getDeviceId() override { return deviceName_; }
  void dismiss();
  void setDeviceName(std::string deviceName);
  // Reads the working microphone's channels and mask anew.
  void updateSetsAndDataSource();
  // Writes the ticks to the service; clickSaveBtn checks for the device manager before it calls
  // this.
  void setDeviceChannelSets();

  std::int64_t numberOfRowsInTableView(NSTableView& tableView) override;
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView& tableView, NSTableColumn* column,
                                                      std::int64_t row) override;
  std::shared_ptr<NSTableRowView> tableViewRowViewForRow(NSTableView& tableView, std::int64_t row) override;
  double tableViewHeightOfRow(NSTableView&, std::int64_t) override { return 44; }

  const Models& dataSource() const { return dataSource_; }
  const Models& selectDataSource() const { return selectDataSource_; }
  std::int64_t channelNumber() const { return channelNumber_; }
  const std::string& deviceName() const { return deviceName_; }
  bool popupInMeeting() const { return popupInMeeting_; }
  void setPopupInMeeting(bool on) { popupInMeeting_ = on; }
  // Runs on save and on cancel alike, with popupInMeeting_ as its argument. dismiss() itself only
  // hides the banner, so closing the dialog is up to this block.
  void setDismissBlock(std::function<void(bool)> block) { dismissBlock_ = std::move(block); }
  // Runs after the mask is stored and before the dismiss block; a cancel does not call it.
  void setChannelSelectionDidSave(std::function<void()> block) { channelSelectionDidSave_ = std::move(block); }

  const std::shared_ptr<VLSelectChannelTableView>& tableView() const { return tableView_; }
  const std::shared_ptr<VLButton>& selectButton() const { return selectButton_; }
  const std::shared_ptr<VLButton>& saveButton() const { return saveButton_; }
  const std::shared_ptr<VLButton>& cancelButton() const { return cancelButton_; }
  const std::shared_ptr<VLButton>& channelSelectButton() const { return channelSelectButton_; }
  const std::shared_ptr<NSTextField>& selectField() const { return selectField_; }
  const std::shared_ptr<VLSaveChannelBanner>& saveChannelBanner() const { return saveChannelBanner_; }

 private:
  void setupUI();
  // The dialog's list stays empty when the microphone offers no choice.
  void clearList();
  void reloadTable();

  std::shared_ptr<NSScrollView> scrollView_;
  std::shared_ptr<VLSelectChannelTableView> tableView_;
  std::shared_ptr<NSTextField> titleField_;
  std::shared_ptr<NSTextField> selectField_;
  std::shared_ptr<VLButton> selectButton_;
  std::shared_ptr<VLButton> cancelButton_;
  std::shared_ptr<VLButton> saveButton_;
  std::shared_ptr<VLButton> channelSelectButton_;
  std::shared_ptr<VLSaveChannelBanner> saveChannelBanner_;
  // One model per row, shared with the cells; index i holds channel i + 1.
  Models dataSource_;
  // The ticked models of dataSource_: the same objects in the same order, not copies.
  Models selectDataSource_;
  // The count from the last reading, at most 32. A count below 3 is kept here although the list is
  // then empty.
  std::int64_t channelNumber_ = 0;
  // A reading puts the microphone's id here; the device line and the banner both show it.
  std::string deviceName_;
  bool popupInMeeting_ = false;
  std::function<void(bool)> dismissBlock_;
  std::function<void()> channelSelectionDidSave_;
};
