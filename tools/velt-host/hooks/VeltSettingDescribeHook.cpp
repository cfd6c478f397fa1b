#include "VeltSettingDescribeHook.h"

#include <string>

#include <nlohmann/json.hpp>

#include "App/IVLPTUIMgr.h"
#include "AppKit/NSWindow.h"
#include "Encrypt/Escrow/VLEscrowPromptData.h"
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/VLEncryptStoreData.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Encrypt/Window/VLEscrowWindowCtrl.h"
#include "SettingDialog/DunlinImplemented/Recording/VLCloudRecordingGate.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLRouterCenter.h"

namespace {

// The encryption manager's state: ids and store records, never secrets.
nlohmann::json describeEncryption() {
  auto mgr = VLEncryptIdentifyMgr::shared();
  auto store = nlohmann::json::object();
  for (const auto& [id, data] : mgr->reqDic())
    store[id] = {{"seqno", data->seqno()}, {"deviceIds", data->deviceIds()}, {"isInSetting", data->isInSetting()}};
  auto ids = nlohmann::json::object();
  auto add = [&](const char* name, const std::string& id) {
    if (!id.empty()) ids[name] = id;
  };
  add("firstReqId", mgr->firstReqId());
  add("changeReqId", mgr->changeReqId());
  add("approveReqId", mgr->approveReqId());
  add("revokeReqId", mgr->revokeReqId());
  add("activityRevokeReqId", mgr->activityRevokeReqId());
  add("activityReqId", mgr->activityReqId());
  add("reviewForKeyReqId", mgr->reviewForKeyReqId());
  add("badSeqnoReqId", mgr->badSeqnoReqId());
  add("viewDevicesReqId", mgr->viewDevicesReqId());
  add("canDecryptReqId", mgr->canDecryptReqId());
  return {{"bundleLoadStatus", mgr->bundleLoadStatus()},
          {"isIniting", mgr->isIniting()},
          {"isInitSuccess", mgr->isInitSuccess()},
          {"shouldInitAfterDownload", mgr->shouldInitAfterDownload()},
          {"initReason", mgr->initReason()},
          {"initFlag", mgr->initFlag()},
          {"hasSink", mgr->serviceSink() != nullptr},
          {"voicemail", mgr->isVoicemailEncryptionEnable()},
          {"requestIds", ids},
          {"store", store}};
}

// The encryption windows: shown or not, on which host, with which type.
nlohmann::json describeEncryptionWindows() {
  auto mgr = VLEncryptIdentifyMgr::shared();
  auto detail = mgr->windowCtrl();
  auto setting = mgr->settingEncryptWindowCtrl();
  auto escrow = mgr->hasEscrowServiceMgr() ? mgr->escrowServiceMgr()->windowCtrl() : nullptr;
  auto ui = VLRouterCenter::shared().singletonForProtocol<IVLPTUIMgr>();
  auto responsible = ui ? ui->responsibleWindow() : nullptr;
  auto hostName = [&](const std::shared_ptr<NSWindow>& host) -> std::string {
    if (!host) return "";
    if (host == responsible) return "main application";
    if (escrow && host == escrow->window()) return "escrow window";
    if (host == detail->window()) return "encryption window";
    if (setting && host == setting->window()) return "My Account's encryption window";
    return host->title().empty() ? "another window" : host->title();
  };
  auto entry = [&](const std::shared_ptr<VLEncryptBaseWindowCtrl>& w) -> nlohmann::json {
    if (!w) return nullptr;
    return {{"shown", w->isShown()}, {"type", w->currentType()}, {"host", hostName(w->window()->hostWindow())}};
  };
  nlohmann::json out = {{"detail", entry(detail)}, {"setting", entry(setting)}, {"escrow", entry(escrow)}};
  if (escrow && escrow->promptData()) out["escrow"]["command"] = escrow->promptData()->commandType();
  return out;
}

}  // namespace

const char* VeltSettingDescribe(const char* what) {
  static std::string text;
  std::string topic = what ? what : "";
  nlohmann::json out;
  if (topic == "recording") {
    out = {{"transcoderSuite", VLRecordingTranscoderSuiteName()},
           {"keepTempFiles", VLIsSaveAllRecordTemporalFilesEnabled()}};
  } else if (topic == "e2ee") {
    out = describeEncryption();
  } else if (topic == "e2ee-windows") {
    out = describeEncryptionWindows();
  }
  text = out.dump();
  return text.c_str();
}
