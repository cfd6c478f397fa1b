/*
 * Fills the shared window for each content type and runs the review of devices from request to
 * answer. updateWindowWithType sets texts, buttons and list; where data must be fetched, it asks
 * the manager and the answer comes back through an event method. Save gathers the unticked devices
 * and sends them for removal, with the backup key if one was entered. That key sits in backupKey_
 * between the key panel and Save, and is wiped on closing, on a change of type and after a failed
 * check. Events are dropped unless the window is shown and they belong to it, since several
 * windows may listen.
 */
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"

#include "App/VLIMRouterCenterProtocol.h"
#include "AppKit/NSMutableAttributedString.h"
#include "Encrypt/Escrow/VLEscrowSettingInfoData.h"
#include "Encrypt/Outline/VLEncryptDataFactory.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/VLEncryptSecret.h"
#include "Encrypt/VLEncryptStoreData.h"
#include "Encrypt/VLEncryptText.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "Wren/VLEncryptBackupKeyGenerateData.h"
#include "Wren/VLEncryptBackupKeyShareData.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentityData.h"

namespace {

// The bad-seqno event brings no error code of its own, so this one is used to look up its message.
constexpr std::int32_t kErrorBadSeqno = 1001;

std::shared_ptr<VLEncryptIdentifyMgr> mgr() { return VLEncryptIdentifyMgr::shared(); }

// Returns an empty string both when no escrow setting is known and when it names no contact, so
// callers test only for empty.
std::string recoveryContact() {
  auto setting = mgr()->getEscrowSettingInfo();
  return setting ? setting->usersDeviceRecoveryContact() : std::string();
}

}  // namespace

// Covers a controller that is destroyed without having been closed.
VLEncryptDetailWindowCtrl::~VLEncryptDetailWindowCtrl() { clearBackupKey(); }

// Registers for the detail events here and not in the constructor, because registration needs a
// shared pointer to this object. Without a router the window still opens but gets no events.
void VLEncryptDetailWindowCtrl::configWindow() {
  VLEncryptBaseWindowCtrl::configWindow();
  if (auto im = VLRouterCenter::shared().singletonForProtocol<VLIMRouterCenterProtocol>())
    im->registerTartget<VLEncryptDetailEventProtocol>(strongSelf(this));
}

// Save takes an empty backupKey_ to mean that no key was entered, so wiping it also switches Save
// back to a plain review.
void VLEncryptDetailWindowCtrl::clearBackupKey() { VLEncryptWipe(backupKey_); }

void VLEncryptDetailWindowCtrl::close() {
  // A closed window keeps no typed key.
  clearBackupKey();
  VLEncryptBaseWindowCtrl::close();
}

void VLEncryptDetailWindowCtrl::updateWindowWithType(VLEncryptWindowType type) {
  // Goes first because it stores the type, which updateActivityType reads through currentType().
  VLEncryptBaseWindowCtrl::updateWindowWithType(type);
  clearBackupKey();
  switch (type) {
    case VLEncryptWindowTypeActivity:
    case VLEncryptWindowTypeAllDevices:
      updateActivityType();
      break;
    case VLEncryptWindowTypeProvisionFirst:
      updateProvisionFirstType();
      break;
    case VLEncryptWindowTypeNewDevices:
      updateNewDevicesType();
      break;
    case VLEncryptWindowTypeCanDecrypt:
      updateCanDecryptDevicesType();
      break;
    case VLEncryptWindowTypeAccountRecovery:
      updateAccountRecoveryType();
      break;
    // Types without a case get the common reset and the key wipe, and keep their present texts and
    // list.
    default:
      break;
  }
}

void VLEncryptDetailWindowCtrl::updateActivityType() {
  topView()->updateWithContent(localizedString("LN_Devices_Activity_Detail_577194"));
  reloadContentList(nullptr);
  showLoadingIndicator(true);
  // Both types share this layout but not their source of data, so the type decides which request
  // is sent.
  if (currentType() == VLEncryptWindowTypeActivity)
    mgr()->requestActivityData();
  else
    mgr()->requestViewDevicesData();
  bottomView()->showAllButtons();
  // Follows showAllButtons so that the escrow setting has the last word on the Add button.
  updateAddKeyByEscrowSetting();
  // Failures are counted per showing; those from an earlier one must not close this one.
  failedCount_ = 0;
}

// Reads identityData() at once and sends no request, so the data has to be set before the type is
// chosen. The same holds for the new-devices and account-recovery types.
void VLEncryptDetailWindowCtrl::updateProvisionFirstType() {
  topView()->updateWithContent(getProvisionContentStr());
  bottomView()->showButtonsWithTypes({VLEncryptButtonTypeSave});
  reloadContentList(dataFactory().getFirstDevicePromptNodes(identityData()));
}

void VLEncryptDetailWindowCtrl::updateNewDevicesType() {
  topView()->updateWithContentByAttr(dataFactory().getReviewContent(identityData()));
  bottomView()->showButtonsWithTypes({VLEncryptButtonTypeSave});
  reloadContentList(dataFactory().getUserActivityNodes(identityData()));
  failedCount_ = 0;
}

void VLEncryptDetailWindowCtrl::updateCanDecryptDevicesType() {
  auto text = mgr()->properStringWith("LN_Device_CanDecrypt_Content_386882");
  if (auto contact = recoveryContact(); !contact.empty()) text += "\n" + contact;
  topView()->updateWithContent(text);
  bottomView()->showButtonsWithTypes({VLEncryptButtonTypeSave});
  bottomView()->saveButton()->setTitle(localizedString("OK"));
  reloadContentList(nullptr);
  showLoadingIndicator(true);
}

void VLEncryptDetailWindowCtrl::updateAccountRecoveryType() {
  topView()->updateWithContent(localizedString("LN_Devices_Activity_Detail_577194"));
  bottomView()->showButtonsWithTypes({VLEncryptButtonTypeCancel, VLEncryptButtonTypeSave});
  reloadContentList(dataFactory().getUserActivityNodes(identityData()));
}

// The format takes three texts in order: modules, sign-on text, modules again. With an escrow
// admin the sign-on text gets a further sentence, so the admin part lands inside the second
// placeholder.
std::string VLEncryptDetailWindowCtrl::getProvisionContentStr() const {
  auto modules = mgr()->getEncryptEnabledModuleStr();
  auto signOn = localizedString("LN_Devices_SignOn_577194");
  if (identityData() && identityData()->hasEscrowAdmin())
    signOn += " " + localizedString("LN_Devices_Admin_Detail_577194");
  return VLEncryptTextWithTexts(localizedString("LN_Provision_First_Detail_577194"), {modules, signOn, modules});
}

// Shows identity data that has arrived. With 2 items still to review, Enter and Add are disabled
// and locked, so ticking devices cannot bring them back; with 0, only the escrow setting may turn
// Add off. The else branch leaves an existing lock in place, which onGetDevicesToReview relies on.
void VLEncryptDetailWindowCtrl::reloadActivityType() {
  auto text = dataFactory().getReviewContent(identityData());
  if (currentType() == VLEncryptWindowTypeAllDevices)
    if (auto contact = recoveryContact(); !contact.empty()) {
      NSStringAttributes attributes;
      attributes.font = NSFont::systemFontOfSize(13);
      attributes.color = VLHexColor(0x222230, 0xF5F5F5);
      text.appendString("\n" + contact, attributes);
    }
  topView()->updateWithContentByAttr(text);
  reloadContentList(dataFactory().getUserActivityNodes(identityData()));
  if (dataFactory().getReviewActivitysCount(identityData()) > 0) {
    bottomView()->disableButtonsWithTypes({VLEncryptButtonTypeEnter, VLEncryptButtonTypeAdd});
    setDisabledKeyButtons(true);
  } else {
    updateAddKeyByEscrowSetting();
  }
}

// Completes what updateCanDecryptDevicesType began: the list replaces the empty one and the
// loading indicator ends with it.
void VLEncryptDetailWindowCtrl::reloadCanDecryptDevicesType() {
  reloadContentList(dataFactory().getCanDecryptDevicesPromptNodes(identityData()));
}

// A missing setting counts as permission. When user keys are not allowed, the lock is set as well,
// or the next tick could enable Add again.
void VLEncryptDetailWindowCtrl::updateAddKeyByEscrowSetting() {
  auto setting = mgr()->getEscrowSettingInfo();
  if (!setting || setting->allowUserBackupKey()) return;
  bottomView()->disableButtonsWithTypes({VLEncryptButtonTypeAdd});
  setDisabledKeyButtons(true);
}

// Called from showInputKeyView when a new key is wanted; the answer arrives in onAddKeyResult,
// with isInSetting_ carried along to find the right window.
void VLEncryptDetailWindowCtrl::generateBackupKey() { mgr()->generateBackupKey(isInSetting_); }

// One panel serves both modes, so the confirm action is set at each showing. For a new key,
// confirming only closes the panel; for a typed key it stores the key and asks which devices need
// review.
void VLEncryptDetailWindowCtrl::onShowInputKeyView(bool inputMode) {
  std::weak_ptr<VLEncryptDetailWindowCtrl> weak = std::static_pointer_cast<VLEncryptDetailWindowCtrl>(strongSelf(this));
  if (!inputMode) {
    inputKeyViewCtrl()->setActionConfirm([weak] {
      if (auto self = weak.lock()) self->inputKeyViewCtrl()->close();
    });
    return;
  }
  inputKeyViewCtrl()->setActionConfirm([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->clearBackupKey();
    // Copied out of the panel because the panel empties its fields when it closes, while Save
    // needs the key later.
    self->backupKey_ = self->inputKeyViewCtrl()->backupKey();
    self->bottomView()->disableButtonsWithTypes({VLEncryptButtonTypeEnter, VLEncryptButtonTypeAdd});
    mgr()->getDevicesToReviewForBackupKey(self->backupKey_, self->isInSetting_);
  });
}

// An unticked device is one to remove. No value from the list is treated like an empty list, so
// nothing is removed.
std::vector<std::string> VLEncryptDetailWindowCtrl::devicesToRemove() const {
  return infoContentView()->getAllUnCheckedDevices().value_or(std::vector<std::string>{});
}

void VLEncryptDetailWindowCtrl::onSaveButtonClicked() {
  switch (currentType()) {
    case VLEncryptWindowTypeProvisionFirst:
      provisionFirstClicked();
      return;
    case VLEncryptWindowTypeCanDecrypt:
      bottomView()->saveButton()->setTitle(localizedString("Save"));
      close();
      return;
    default:
      break;
  }
  auto ids = devicesToRemove();
  // Account recovery sends the unticked devices straight away, without the removal alert.
  if (currentType() == VLEncryptWindowTypeAccountRecovery) {
    showSaveLoadingIndicator(true);
    mgr()->consentRecoveryAction(ids);
    return;
  }
  auto n = dataFactory().getReviewActivitysCount(identityData());
  // Closes without a request only if nothing is left to review, no device is unticked and no key
  // was entered. With 0 items and no unticked device but a key, the approval is still sent.
  if (n <= 0 && ids.empty() && backupKey_.empty()) {
    close();
    return;
  }
  if (ids.empty()) {
    showSaveLoadingIndicator(true);
    reviewCurrentActivity(ids);
    return;
  }
  std::weak_ptr<VLEncryptDetailWindowCtrl> weak = std::static_pointer_cast<VLEncryptDetailWindowCtrl>(strongSelf(this));
  auto text =
      VLEncryptTextWithNumber(localizedString("LN_Remove_Devices_content_506188"), static_cast<long long>(ids.size()));
  // The ids are captured by value, so exactly the devices counted in the alert are removed even if
  // the list changes while it is open. The spinner and the request wait for the confirmation.
  showAlertViewWithContent(text, true, [weak, ids] {
    auto self = weak.lock();
    if (!self) return;
    self->showSaveLoadingIndicator(true);
    self->reviewCurrentActivity(ids);
  });
}

// Does not wait for the answer: the window closes as soon as the request is made.
void VLEncryptDetailWindowCtrl::provisionFirstClicked() {
  mgr()->provisionFirstDevice();
  close();
}

// A stored key turns the review into an approval from that key. The false means the data-loss
// warning has not been confirmed yet; showDataLossWindow repeats the request with true. Without
// identity data the sequence number is 0.
void VLEncryptDetailWindowCtrl::reviewCurrentActivity(const std::vector<std::string>& deviceIds) {
  auto seqno = identityData() ? identityData()->seqno() : 0;
  if (backupKey_.empty())
    mgr()->reviewIdentityAndDevices(seqno, deviceIds, false, isInSetting_);
  else
    mgr()->approveFromBackupKey(backupKey_, seqno, deviceIds, false, isInSetting_);
}

void VLEncryptDetailWindowCtrl::showToastForErrorCode(std::int32_t code) {
  showErrorToast(VLEncryptIdentifyMgr::getErrorStringByCode(code));
}

// Gives text only for an active device that is also an active escrow device. If no contact is set,
// a general text for the admin takes its place.
std::string VLEncryptDetailWindowCtrl::getAdminContactInfo(const std::shared_ptr<NSObject>& info) {
  auto device = std::dynamic_pointer_cast<VLEncryptDevice>(info);
  if (!device || !device->active() || !device->isActiveEscrowDevice()) return {};
  auto contact = recoveryContact();
  return VLEncryptTextWithText(localizedString("LN_Regain_Data_Tip_1019138"),
                               contact.empty() ? localizedString("LN_Your_Admin_1019138") : contact);
}

// Events.

void VLEncryptDetailWindowCtrl::onActivityDataReady(const std::shared_ptr<VLEncryptIdentityData>& data) {
  // This event does not say which window it is for, so only the one opened from the settings takes
  // it.
  if (!isShown() || !isInSetting_) return;
  setIdentityData(data);
  reloadActivityType();
}

void VLEncryptDetailWindowCtrl::onBadSeqnoResult(const std::shared_ptr<VLEncryptIdentityData>& data, bool isInSetting) {
  if (!isShownAndMatching(isInSetting)) return;
  // The data sent along replaces the outdated identity, so the next Save uses its sequence number.
  // The window stays open for the user to look again and retry.
  setIdentityData(data);
  reloadActivityType();
  showSaveLoadingIndicator(false);
  showToastForErrorCode(kErrorBadSeqno);
}

// After confirmation, the request is repeated with the sequence number and devices in the record,
// not with the list's present ticks. Capturing the record keeps it alive until then.
void VLEncryptDetailWindowCtrl::showDataLossWindow(const std::shared_ptr<VLEncryptStoreData>& record) {
  if (!record || !isShownAndMatching(record->isInSetting())) return;
  setStoreData(record);
  showSaveLoadingIndicator(false);
  std::weak_ptr<VLEncryptDetailWindowCtrl> weak = std::static_pointer_cast<VLEncryptDetailWindowCtrl>(strongSelf(this));
  showAlertViewWithContent(localizedString("LN_Data_Loss_content_506188"), true, [weak, record] {
    auto self = weak.lock();
    if (!self) return;
    self->showSaveLoadingIndicator(true);
    mgr()->reviewIdentityAndDevices(record->seqno(), record->deviceIds(), true, record->isInSetting());
  });
}

void VLEncryptDetailWindowCtrl::onReviewErrorResult(std::int64_t errorCode, bool isInSetting) {
  if (!isShownAndMatching(isInSetting)) return;
  showSaveLoadingIndicator(false);
  auto text = VLEncryptIdentifyMgr::getErrorStringByCode(static_cast<std::int32_t>(errorCode));
  // The count goes up before the test, so failure number kMaxFailures itself closes the window.
  if (++failedCount_ >= kMaxFailures) {
    close();
    // Closing removes this window's own toasts, so the message is shown through the manager
    // afterwards.
    VLEncryptIdentifyMgr::showToastInfo(text, VLToastTypeError, isInSetting);
    return;
  }
  showErrorToast(text);
}

void VLEncryptDetailWindowCtrl::closeEncryptWindow(bool isInSetting) {
  if (isShownAndMatching(isInSetting)) close();
}

void VLEncryptDetailWindowCtrl::onGetDevicesToReview(const std::shared_ptr<VLEncryptBackupKeyShareData>& data,
                                                     std::int64_t errorCode, bool isInSetting) {
  if (!isShownAndMatching(isInSetting)) return;
  inputKeyViewCtrl()->close();
  if (data) {
    // Set before the reload so that Enter and Add stay off even when nothing is left to review: a
    // key is already held and waits for Save.
    setDisabledKeyButtons(true);
    setIdentityData(data->identityData());
    reloadActivityType();
    return;
  }
  showToastForErrorCode(static_cast<std::int32_t>(errorCode));
  // A key that failed the check must not be kept, or Save would try to approve with it.
  clearBackupKey();
}

void VLEncryptDetailWindowCtrl::onAddKeyResult(const std::shared_ptr<VLEncryptBackupKeyGenerateData>& data,
                                               std::int64_t errorCode, bool isInSetting) {
  if (!isShownAndMatching(isInSetting)) return;
  auto panel = inputKeyViewCtrl();
  // Missing data and an empty key are both failures; the panel is then closed, as it has no key to
  // show.
  if (!data || data->backupKey().empty()) {
    auto text = VLEncryptIdentifyMgr::getErrorStringByCode(static_cast<std::int32_t>(errorCode), true);
    if (!text.empty()) showErrorToast(text);
    panel->close();
    return;
  }
  panel->showLoadingIndicator(false);
  panel->setBackupKey(data->backupKey());
  // The list still shows the state from before the new key, so it is requested again from the
  // source that fits this window.
  if (isInSetting)
    mgr()->requestActivityData();
  else
    mgr()->requestViewDevicesData();
}
