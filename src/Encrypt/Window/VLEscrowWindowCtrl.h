#pragma once

#include <memory>

#include "Encrypt/Window/VLEncryptBaseWindowCtrl.h"

class VLEncryptBackupKeyGenerateData;
class VLEscrowPromptData;

// The escrow window: the organisation's consent prompts.
class VLEscrowWindowCtrl : public VLEncryptBaseWindowCtrl {
 public:
  bool isEscrow() const override { return true; }
  std::shared_ptr<VLEscrowPromptData> promptData() const { return promptData_; }
  virtual void setPromptData(std::shared_ptr<VLEscrowPromptData> data) { promptData_ = std::move(data); }
  virtual void closeKeyViewCtrl() {}
  virtual void onAddKeySuccess(const std::shared_ptr<VLEncryptBackupKeyGenerateData>& data) { (void)data; }
  virtual void onEnterKeySuccess() {}
  virtual void reloadCurrentData() {}

 private:
  std::shared_ptr<VLEscrowPromptData> promptData_;
};
