#pragma once

#include <memory>

#include "Encrypt/Window/VLEncryptBaseWindowCtrl.h"

class VLEncryptBackupKeyGenerateData;
class VLEscrowLoadingView;
class VLEscrowPromptData;

// The escrow window: the organisation's consent prompts (provisioning under
// escrow, new devices, pending approval) and a loading overlay while the
// service prepares one. Every answer goes back as a consent action.
class VLEscrowWindowCtrl : public VLEncryptBaseWindowCtrl {
 public:
  bool isEscrow() const override { return true; }
  void configWindow() override;
  void updateWindowWithType(VLEncryptWindowType type) override;
  void onSaveButtonClicked() override;
  void generateBackupKey() override;
  void onShowInputKeyView(bool inputMode) override;

  std::shared_ptr<VLEscrowPromptData> promptData() const { return promptData_; }
  virtual void setPromptData(std::shared_ptr<VLEscrowPromptData> data) { promptData_ = std::move(data); }
  virtual void closeKeyViewCtrl();
  virtual void onAddKeySuccess(const std::shared_ptr<VLEncryptBackupKeyGenerateData>& data);
  virtual void onEnterKeySuccess();
  virtual void reloadCurrentData();
  std::shared_ptr<VLEscrowLoadingView> loadingView() const { return loadingView_; }

 private:
  std::shared_ptr<VLEncryptIdentityData> promptIdentity() const;
  std::vector<std::string> devicesToRemove() const;
  void consentPromptAction();
  void normalSaveClicked();
  void newDeviceSaveClicked();
  void updateProvisionType();
  void updateNewDevicesType();
  void updateProvisionSecondType();
  void updateLoadingType();

  std::shared_ptr<VLEscrowPromptData> promptData_;
  std::shared_ptr<VLEscrowLoadingView> loadingView_;
};
