#pragma once

#include <memory>

#include "Encrypt/VLEncryptDetailEventProtocol.h"
#include "Encrypt/Window/VLEncryptBaseWindowCtrl.h"

// The detail window: the My Account page's (isInSetting YES) or the
// encryption manager's own (NO). It hears the manager's events through the
// IM router once registered (create()).
class VLEncryptDetailWindowCtrl : public VLEncryptBaseWindowCtrl, public VLEncryptDetailEventProtocol {
 public:
  // Made and registered for the manager's events.
  template <class T = VLEncryptDetailWindowCtrl>
  static std::shared_ptr<T> create(bool isInSetting) {
    auto ctrl = std::make_shared<T>();
    ctrl->isInSetting_ = isInSetting;
    ctrl->initWindow();
    return ctrl;
  }
  void configWindow() override;

  bool isInSetting() const { return isInSetting_; }
  virtual void reloadActivityType() {}
  virtual void reloadCanDecryptDevicesType() {}

  void onBadSeqnoResult(const std::shared_ptr<VLEncryptIdentityData>& data, bool isInSetting) override {
    (void)data, (void)isInSetting;
  }
  void onReviewErrorResult(std::int64_t errorCode, bool isInSetting) override { (void)errorCode, (void)isInSetting; }
  void closeEncryptWindow(bool isInSetting) override { (void)isInSetting; }
  void showDataLossWindow(const std::shared_ptr<VLEncryptStoreData>& record) override { (void)record; }
  void onActivityDataReady(const std::shared_ptr<VLEncryptIdentityData>& data) override { (void)data; }
  void onGetDevicesToReview(const std::shared_ptr<VLEncryptBackupKeyShareData>& data, std::int64_t errorCode,
                            bool isInSetting) override {
    (void)data, (void)errorCode, (void)isInSetting;
  }
  void onAddKeyResult(const std::shared_ptr<VLEncryptBackupKeyGenerateData>& data, std::int64_t errorCode,
                      bool isInSetting) override {
    (void)data, (void)errorCode, (void)isInSetting;
  }

 private:
  bool isInSetting_ = false;
};
