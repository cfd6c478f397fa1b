/*
 * Declares the checkbox row and the delegate it reports to. The row and the list's owner hold the
 * same model object, so a tick set in the row needs no copying back.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSTableCellView.h"

class VLAudioChannelModel;
class VLCheckButton;

// A click calls updateSelectedDataSource first and speakBannerViewContent second, so the second
// can rely on the selection the first has rebuilt.
class VLSelectChannelsCellViewDelegate {
 public:
  virtual ~VLSelectChannelsCellViewDelegate() = default;
  virtual void updateSelectedDataSource(const std::shared_ptr<VLAudioChannelModel>& model) = 0;
  virtual void speakBannerViewContent() = 0;
};

// One channel's row: a checkbox titled with the channel number.
class VLSelectChannelsCellView : public NSTableCellView {
 public:
  static constexpr const char* kIdentifier = "kVLSelectChannelsCellViewIdentifier";
  static std::shared_ptr<VLSelectChannelsCellView> create();

  // Only stores the model; updateUI must follow for the row to show it.
  void setModel(std::shared_ptr<VLAudioChannelModel> model) { model_ = std::move(model); }
  const std::shared_ptr<VLAudioChannelModel>& model() const { return model_; }
  void setChannelDelegate(std::weak_ptr<VLSelectChannelsCellViewDelegate> d) { channelDelegate_ = std::move(d); }
  // Number, tick and title from the model.
  void updateUI();
  void checkButtonClicked();
  bool isChannelSelected() const { return isChannelSelected_; }
  std::int32_t channelIndex() const { return channelIndex_; }
  const std::shared_ptr<VLCheckButton>& channelButton() const { return channelButton_; }

 private:
  void setupUI();
  bool isChannelSelected_ = false;
  std::int32_t channelIndex_ = 0;
  std::shared_ptr<VLAudioChannelModel> model_;
  // Weak, since the cell does not own the dialog whose table shows it.
  std::weak_ptr<VLSelectChannelsCellViewDelegate> channelDelegate_;
  std::shared_ptr<VLCheckButton> channelButton_;
};
