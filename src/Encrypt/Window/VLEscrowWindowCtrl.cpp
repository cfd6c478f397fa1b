/*
 * Takes one window through the states of a consent prompt. updateWindowWithType sets the text,
 * list and buttons of a state from the stored prompt, so setPromptData has to come before it.
 * Saving branches on the current type, and the answers go through consentPromptAction, which sends
 * either the key panel's result or the devices to revoke. onAddKeySuccess and onEnterKeySuccess
 * then bring the panel, the buttons and the list up to date. Callbacks hold the window weakly, so
 * a late one finds nothing to act on once the window is gone.
 */
#include "Encrypt/Window/VLEscrowWindowCtrl.h"

#include "Encrypt/Escrow/VLEscrowPromptData.h"
#include "Encrypt/Escrow/VLEscrowSettingInfoData.h"
#include "Encrypt/Escrow/VLEscrowUIActionData.h"
#include "Encrypt/Outline/VLEncryptDataFactory.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/VLEncryptText.h"
#include "Encrypt/Window/VLEscrowLoadingView.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLUtil.h"
#include "Wren/VLEncryptBackupKeyGenerateData.h"

namespace {
std::shared_ptr<VLEncryptIdentifyMgr> mgr() { return VLEncryptIdentifyMgr::shared(); }
}  // namespace

void VLEscrowWindowCtrl::configWindow() {
  VLEncryptBaseWindowCtrl::configWindow();
  topView()->updateWithTitle(localizedString("LN_EscrowDevices_Activity_506188"));
}

// Null while no prompt is stored; the data factory is then asked with a null identity.
std::shared_ptr<VLEncryptIdentityData> VLEscrowWindowCtrl::promptIdentity() const {
  return promptData_ ? promptData_->identityData() : nullptr;
}

std::vector<std::string> VLEscrowWindowCtrl::devicesToRemove() const {
  // An unchecked device is one to revoke. A list without a value counts as nothing unchecked.
  return infoContentView()->getAllUnCheckedDevices().value_or(std::vector<std::string>{});
}

void VLEscrowWindowCtrl::updateWindowWithType(VLEncryptWindowType type) {
  VLEncryptBaseWindowCtrl::updateWindowWithType(type);
  // Takes back what updateLoadingType sets, so leaving the loading state uncovers the content and
  // lets the bottom buttons work again. It runs before the switch because the loading case sets
  // both anew.
  bottomView()->setVlIgnoreEvent(false);
  if (loadingView_) loadingView_->setHidden(true);
  switch (type) {
    case VLEncryptWindowTypeProvisionFirst:
      updateProvisionType();
      break;
    case VLEncryptWindowTypeNewDevices:
      updateNewDevicesType();
      break;
    case VLEncryptWindowTypeProvisionSecond:
      updateProvisionSecondType();
      break;
    case VLEncryptWindowTypeLoading:
      updateLoadingType();
      break;
    default:
      break;
  }
}

void VLEscrowWindowCtrl::updateProvisionType() {
  topView()->updateWithContent(localizedString("LN_New_Device_Save_577194"));
  reloadContentList(dataFactory().getEscrowProvisionNodes(promptIdentity()));
  bottomView()->showButtonsWithTypes({VLEncryptButtonTypeCancel, VLEncryptButtonTypeSave});
}

void VLEscrowWindowCtrl::updateNewDevicesType() {
  topView()->updateWithContentByAttr(dataFactory().getReviewContent(promptIdentity()));
  bottomView()->showButtonsWithTypes({VLEncryptButtonTypeCancel, VLEncryptButtonTypeAdd, VLEncryptButtonTypeSave});
  // While activities wait for review, adding a key is blocked both on the bottom button and
  // through the key buttons' disabled state.
  if (dataFactory().getReviewActivitysCount(promptIdentity()) > 0) {
    bottomView()->disableButtonsWithTypes({VLEncryptButtonTypeAdd});
    setDisabledKeyButtons(true);
  }
  // consentPromptAction decides by isShowingKeyView(), so a panel left open from an earlier state
  // would make the next save leave out the devices to revoke.
  if (isShowingKeyView()) inputKeyViewCtrl()->close();
  reloadContentList(dataFactory().getEscrowActivityNodes(promptIdentity()));
}

void VLEscrowWindowCtrl::updateProvisionSecondType() {
  auto text = localizedString("LN_Device_Pending_Approval_506188");
  auto setting = mgr()->getEscrowSettingInfo();
  // The contact goes on a line of its own, and only when the setting exists and names one;
  // otherwise the plain text stands alone.
  if (setting && !setting->escrowDeviceApprovalContact().empty()) text += "\n" + setting->escrowDeviceApprovalContact();
  topView()->updateWithContent(text);
  reloadContentList(dataFactory().getEscrowUnAuthActivityNodes(promptIdentity()));
  bottomView()->showButtonsWithTypes({VLEncryptButtonTypeCancel, VLEncryptButtonTypeEnter});
}

void VLEscrowWindowCtrl::updateLoadingType() {
  // The overlay is built on first use and afterwards only hidden and shown again, so its close
  // handler is set once. That handler must not hold the window strongly: the window owns the
  // overlay, and the two would keep each other alive.
  if (!loadingView_) {
    auto content = window()->contentView();
    loadingView_ = VLEscrowLoadingView::make({{0, 0}, {kWidth, kHeight}});
    loadingView_->setAutoresizingMask(NSViewWidthSizable | NSViewHeightSizable);
    std::weak_ptr<VLEscrowWindowCtrl> weak = std::static_pointer_cast<VLEscrowWindowCtrl>(strongSelf(this));
    loadingView_->setOnClose([weak] {
      if (auto self = weak.lock()) self->close();
    });
    content->addSubview(loadingView_);
    // Called once the overlay is in the content view, which sets the spinner turning.
    loadingView_->viewDidMoveToSuperview();
  }
  loadingView_->setHidden(false);
  bottomView()->setVlIgnoreEvent(true);
  resetScrollHeight();
}

void VLEscrowWindowCtrl::generateBackupKey() {
  // Without a prompt the request goes out with an empty call id.
  mgr()->generateEscrowBackupKey(promptData_ ? promptData_->callId() : std::string());
}

void VLEscrowWindowCtrl::onShowInputKeyView(bool) {
  std::weak_ptr<VLEscrowWindowCtrl> weak = std::static_pointer_cast<VLEscrowWindowCtrl>(strongSelf(this));
  // One action serves both modes of the panel, since consentPromptAction asks the panel itself
  // whether a key was typed.
  inputKeyViewCtrl()->setActionConfirm([weak] {
    if (auto self = weak.lock()) self->consentPromptAction();
  });
}

void VLEscrowWindowCtrl::consentPromptAction() {
  auto action = std::make_shared<VLEscrowUIActionData>();
  if (isShowingKeyView()) {
    // A typed key goes out once; a shown key's confirmation carries nothing.
    if (inputKeyViewCtrl()->isInputKeyMode()) action->setBackupKey(inputKeyViewCtrl()->backupKey());
  } else {
    // With every device left checked this array is empty, and the action is a plain consent.
    action->setToRevokeArray(devicesToRemove());
  }
  mgr()->consentPromptAction(promptData_, action);
}

void VLEscrowWindowCtrl::onSaveButtonClicked() {
  switch (currentType()) {
    case VLEncryptWindowTypeProvisionFirst:
      normalSaveClicked();
      break;
    case VLEncryptWindowTypeNewDevices:
    case VLEncryptWindowTypeProvisionSecond:
      newDeviceSaveClicked();
      break;
    default:
      break;
  }
}

// onAddKeySuccess switches the indicator off again.
void VLEscrowWindowCtrl::normalSaveClicked() {
  consentPromptAction();
  showSaveLoadingIndicator(true);
}

// Three outcomes. With nothing left to review and nothing unchecked, consent goes out and the
// window closes at once. With, say, 2 entries to review and nothing unchecked, it stays open
// behind the loading indicator. With 2 devices unchecked, an alert naming the number 2 comes
// first, and consent is sent only from its callback.
void VLEscrowWindowCtrl::newDeviceSaveClicked() {
  auto ids = devicesToRemove();
  // Counted from the list as shown: the count of the data factory would
  // disable the check boxes of the entries it counts.
  auto n = static_cast<std::int64_t>(dataFactory().getEscrowUnReviewActivityNodes(promptIdentity(), false).size());
  if (n <= 0 && ids.empty()) {
    consentPromptAction();
    close();
    return;
  }
  if (ids.empty()) {
    showSaveLoadingIndicator(true);
    consentPromptAction();
    return;
  }
  std::weak_ptr<VLEscrowWindowCtrl> weak = std::static_pointer_cast<VLEscrowWindowCtrl>(strongSelf(this));
  auto text =
      VLEncryptTextWithNumber(localizedString("LN_Remove_Devices_content_506188"), static_cast<long long>(ids.size()));
  showAlertViewWithContent(text, true, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->showSaveLoadingIndicator(true);
    // The unchecked devices are read again here, so what is sent is the list at the moment of
    // confirming, not the ids counted for the alert.
    self->consentPromptAction();
  });
}

void VLEscrowWindowCtrl::onAddKeySuccess(const std::shared_ptr<VLEncryptBackupKeyGenerateData>& data) {
  auto panel = inputKeyViewCtrl();
  // In the first provisioning state this method itself puts the panel on the host window and turns
  // input mode off, so that the confirmation sends no key.
  if (currentType() == VLEncryptWindowTypeProvisionFirst) {
    // Shown over the host; this window's close empties that slot again.
    if (auto* host = dynamic_cast<VLAlertWindowHost*>(window()->hostWindow().get())) host->setAlertView(panel->view());
    panel->updateToInputKeyMode(false);
    std::weak_ptr<VLEscrowWindowCtrl> weak = std::static_pointer_cast<VLEscrowWindowCtrl>(strongSelf(this));
    panel->setActionConfirm([weak] {
      auto self = weak.lock();
      if (!self) return;
      // Consent has to come before the close: it looks at whether the panel is showing, and with
      // the panel gone it would take the branch that collects devices to revoke.
      self->consentPromptAction();
      self->inputKeyViewCtrl()->close();
    });
  }
  showSaveLoadingIndicator(false);
  // Passed by reference: a copy of the key would be given back unwiped.
  if (data)
    panel->setBackupKey(data->backupKey());
  else
    panel->setBackupKey({});
  panel->showLoadingIndicator(false);
}

// Replaces the list of unauthorised activity with the full one and offers saving. The enter button
// stays visible but disabled, as the key has already been accepted. No new type is set here, so a
// save after pending approval still reaches newDeviceSaveClicked.
void VLEscrowWindowCtrl::onEnterKeySuccess() {
  closeKeyViewCtrl();
  topView()->updateWithContentByAttr(dataFactory().getReviewContent(promptIdentity()));
  bottomView()->showButtonsWithTypes({VLEncryptButtonTypeCancel, VLEncryptButtonTypeEnter, VLEncryptButtonTypeSave});
  bottomView()->disableButtonsWithTypes({VLEncryptButtonTypeEnter});
  setDisabledKeyButtons(true);
  reloadContentList(dataFactory().getEscrowActivityNodes(promptIdentity()));
}

void VLEscrowWindowCtrl::closeKeyViewCtrl() {
  // Asks only for an existing panel, so with none there is nothing to close.
  if (auto panel = existingInputKeyViewCtrl()) panel->close();
}

void VLEscrowWindowCtrl::reloadCurrentData() {
  // Without an identity the list stays as it is instead of being rebuilt from nothing.
  if (auto identity = promptIdentity()) reloadContentList(dataFactory().getEscrowActivityNodes(identity));
}
