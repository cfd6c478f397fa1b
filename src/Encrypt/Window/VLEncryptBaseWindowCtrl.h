#pragma once

#include <memory>
#include <string>

#include "Encrypt/VLEncryptWindowType.h"
#include "Foundation/NSObject.h"

class PVLToastCoordinator;
class VLEncryptIdentityData;
class VLEncryptStoreData;
class VLPlainWindow;

// The base of the encryption windows: one 600 x 500 plain window, the
// content type, the identity shown and the request under way. It is shown
// while its window hangs on a host window. The content of each type belongs
// to the window classes; here every content step is an empty virtual.
class VLEncryptBaseWindowCtrl : public NSObject {
 public:
  VLEncryptBaseWindowCtrl();
  ~VLEncryptBaseWindowCtrl() override;

  std::shared_ptr<VLPlainWindow> window() const { return window_; }
  bool isShown() const;
  VLEncryptWindowType currentType() const { return type_; }
  virtual void updateWindowWithType(VLEncryptWindowType type);
  virtual void resetUI() { showSaveLoadingIndicator(false); }
  // Detaches the window from its host.
  virtual void close();
  virtual bool isEscrow() const { return false; }

  std::shared_ptr<VLEncryptIdentityData> identityData() const { return identityData_; }
  virtual void setIdentityData(std::shared_ptr<VLEncryptIdentityData> data) { identityData_ = std::move(data); }
  std::shared_ptr<VLEncryptStoreData> storeData() const { return storeData_; }
  void setStoreData(std::shared_ptr<VLEncryptStoreData> data) { storeData_ = std::move(data); }

  std::shared_ptr<PVLToastCoordinator> toastCoordinator();
  void showErrorToast(const std::string& text);
  void showInfoToast(const std::string& text);
  virtual void showSaveLoadingIndicator(bool show) { saveLoading_ = show; }
  bool isSaveLoadingForTesting() const { return saveLoading_; }

 private:
  std::shared_ptr<VLPlainWindow> window_;
  VLEncryptWindowType type_ = VLEncryptWindowTypeActivity;
  std::shared_ptr<VLEncryptIdentityData> identityData_;
  std::shared_ptr<VLEncryptStoreData> storeData_;
  std::shared_ptr<PVLToastCoordinator> toastCoordinator_;
  bool saveLoading_ = false;
};
