#include "Download/VLDownloadMgr.h"

#include "Base/VLLogFunction.h"
#include "Base/VLSingleton.h"
#include "Download/ASR/VLASRLibraryDownloadObject.h"
#include "Download/ASR/VLASRModelDownloadObject.h"
#include "Download/ASR/VLLocalAsrTelemetryHelper.h"
#include "Download/Components/VLCalendarDownloadObject.h"
#include "Download/Components/VLCefAgentDownloadObject.h"
#include "Download/Components/VLClipsDownloadObject.h"
#include "Download/Components/VLCodeSnippetDownloadObject.h"
#include "Download/Components/VLComponentsDownloadObject.h"
#include "Download/Components/VLInterFontDownloadObject.h"
#include "Download/Components/VLMailDownloadObject.h"
#include "Download/Components/VLMeetingDownloadObject.h"
#include "Download/Components/VLNebulonDownloadObject.h"
#include "Download/Components/VLPhoneDownloadObject.h"
#include "Download/Components/VLPinholeDownloadObject.h"
#include "Download/Components/VLSchedulerPluginDownloadObject.h"
#include "Download/Components/VLSkylarkDownloadObject.h"
#include "Download/Localization/VLLocalizationDownloadObject.h"
#include "Download/VLDownloadObject.h"
#include "Download/VLDownloadXProcChildAdapter.h"
#include "Download/VLDownloadXProcRoute.h"
#include "Download/VLOndemandProductInfoWrapper.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLRouterCenter.h"

namespace {

template <class T>
VLDownloadClassInfo entry(const char* name) {
  T probe;
  return {name, probe.downloadType(), probe.checkUpdateResourceType(),
          [](const std::string&) -> std::shared_ptr<VLDownloadObject> { return std::make_shared<T>(); }};
}

// A named language pack is made for its resource name; a name the tables
// do not have makes none.
VLDownloadClassInfo localizationEntry() {
  auto cls = entry<VLLocalizationDownloadObject>("VLLocalizationDownloadObject");
  cls.make = [](const std::string& name) -> std::shared_ptr<VLDownloadObject> {
    if (name.empty()) return std::make_shared<VLLocalizationDownloadObject>();
    return VLLocalizationDownloadObject::initWithI18nResourceName(name);
  };
  return cls;
}

void info(const std::string& message) { VLLogger::getLogger()->infoLog(message); }

// The object a signature check of the type, and of the product when one is
// named, goes to; without one the check answers nil at once.
std::shared_ptr<VLDownloadObject> objectForSignatureCheck(VLDownloadMgr& mgr, VLDownloadType type,
                                                          const std::string& productName,
                                                          const VLOndemandProtocol::CodeSignCompletion& completion) {
  auto product = productName.empty() ? nullptr : std::make_shared<VLOndemandProductInfoWrapper>(productName);
  auto object = mgr.downloadObjectForType(type, product);
  if (!object) completion(std::nullopt);
  return object;
}

}  // namespace

std::shared_ptr<VLDownloadMgr> VLDownloadMgr::shared() {
  return VLSingleton<VLDownloadMgr>::shared([] {
    auto mgr = std::make_shared<VLDownloadMgr>();
    VLRouterCenter::shared().registerTartget<VLPTSinkProtocol>(mgr);
    return mgr;
  });
}

void VLDownloadMgr::load() {
  VLRouterCenter::shared().registerProtocolsForClass<VLOndemandProtocol>(VLClass<VLDownloadMgr>{});
}

void VLDownloadMgr::resetForTesting() { VLSingleton<VLDownloadMgr>::release(); }

const std::vector<VLDownloadClassInfo>& VLDownloadMgr::downloadObjectClasses() {
  static const std::vector<VLDownloadClassInfo> table = {
      entry<VLCodeSnippetDownloadObject>("VLCodeSnippetDownloadObject"),
      entry<VLComponentsDownloadObject>("VLComponentsDownloadObject"),
      entry<VLPhoneDownloadObject>("VLPhoneDownloadObject"),
      entry<VLPinholeDownloadObject>("VLPinholeDownloadObject"),
      entry<VLSkylarkDownloadObject>("VLSkylarkDownloadObject"),
      entry<VLNebulonDownloadObject>("VLNebulonDownloadObject"),
      entry<VLMailDownloadObject>("VLMailDownloadObject"),
      entry<VLCalendarDownloadObject>("VLCalendarDownloadObject"),
      entry<VLCefAgentDownloadObject>("VLCefAgentDownloadObject"),
      entry<VLSchedulerPluginDownloadObject>("VLSchedulerPluginDownloadObject"),
      entry<VLASRLibraryDownloadObject>("VLASRLibraryDownloadObject"),
      entry<VLASRModelDownloadObject>("VLASRModelDownloadObject"),
      localizationEntry(),
      entry<VLClipsDownloadObject>("VLClipsDownloadObject"),
      entry<VLInterFontDownloadObject>("VLInterFontDownloadObject"),
      entry<VLMeetingDownloadObject>("VLMeetingDownloadObject"),
  };
  return table;
}

const VLDownloadClassInfo* VLDownloadMgr::classNameForType(VLDownloadType type) {
  for (const auto& cls : downloadObjectClasses())
    if (cls.downloadType == type) return &cls;
  return nullptr;
}

bool VLDownloadMgr::isChildProcess() const { return !VLDownloadXProcRoute::isMainProcess(); }

// Objects.

std::shared_ptr<VLDownloadObject> VLDownloadMgr::downloadObjectForClass(
    const VLDownloadClassInfo* cls, std::shared_ptr<VLOndemandProductInfoProtocol> productInfo) {
  if (!cls) return nullptr;
  std::string name = productInfo ? productInfo->productName() : std::string();
  std::string key = name.empty() ? cls->className : NSStringWithFormat("%s.%s", cls->className.c_str(), name.c_str());
  if (auto it = objects_.find(key); it != objects_.end()) return it->second;
  auto object = cls->make(name);
  if (!object) return nullptr;
  object->setProductInfo(std::move(productInfo));
  objects_[key] = object;
  return object;
}

std::shared_ptr<VLDownloadObject> VLDownloadMgr::downloadObjectForType(
    VLDownloadType type, std::shared_ptr<VLOndemandProductInfoProtocol> productInfo) {
  return downloadObjectForClass(classNameForType(type), std::move(productInfo));
}

std::shared_ptr<VLDownloadObject> VLDownloadMgr::downloadObjectForType(VLDownloadType type) {
  return downloadObjectForType(type, nullptr);
}

std::vector<std::shared_ptr<VLDownloadObject>> VLDownloadMgr::downloadObjectWithProductInfoForType(
    VLDownloadType type) {
  std::vector<std::shared_ptr<VLDownloadObject>> found;
  if (!classNameForType(type)) return found;
  for (const auto& [key, object] : objects_)
    if (object->productInfo() && object->downloadType() == type) found.push_back(object);
  return found;
}

// Requests. A meeting process has the cross-process route do them.

void VLDownloadMgr::downloadForType(VLDownloadType type) {
  if (isChildProcess()) return VLDownloadXProcChildAdapter::shared()->forwardFireForgetDownloadType(type);
  if (auto object = downloadObjectForType(type)) object->download();
}

void VLDownloadMgr::downloadForType(VLDownloadType type,
                                    std::shared_ptr<VLOndemandProductInfoProtocol> withProductInfo) {
  if (auto object = downloadObjectForType(type, std::move(withProductInfo))) object->download();
}

void VLDownloadMgr::pauseDownloadingWithType(VLDownloadType type) {
  for (const auto& object : downloadObjectWithProductInfoForType(type)) object->pauseDownload();
}

void VLDownloadMgr::fileDownloadedWithType(VLDownloadType type, const std::string& requestID,
                                           const std::string& localFilePath, std::int32_t result) {
  for (const auto& object : downloadObjectWithProductInfoForType(type))
    if (object->fileDownloadRequestId() == requestID)
      object->downloadDidFinishedWithDownloadPath(localFilePath, requestID, result);
}

void VLDownloadMgr::setupChildProcessIfNeeded() {
  if (isChildProcess()) VLDownloadXProcChildAdapter::shared();
}

bool VLDownloadMgr::isInProgress() {
  for (const auto& cls : downloadObjectClasses())
    if (downloadObjectForClass(&cls, nullptr)->isInProgress()) return true;
  return false;
}

std::string VLDownloadMgr::downloadForType(VLDownloadType type, VLDownloadProgressBlock progress,
                                           VLDownloadCompletionBlock completion) {
  if (isChildProcess())
    return VLDownloadXProcChildAdapter::shared()->forwardDownloadType(type, std::move(progress), std::move(completion));
  auto object = downloadObjectForType(type);
  return object ? object->downloadWithProgress(std::move(progress), std::move(completion)) : std::string();
}

std::string VLDownloadMgr::downloadForTypeProgressCompletionWithReason(VLDownloadType type,
                                                                       VLDownloadProgressBlock progress,
                                                                       VLDownloadCompletionWithReasonBlock completion) {
  if (isChildProcess())
    return VLDownloadXProcChildAdapter::shared()->forwardDownloadTypeCompletionWithReason(type, std::move(progress),
                                                                                          std::move(completion));
  auto object = downloadObjectForType(type);
  return object ? object->downloadWithProgressCompletionWithReason(std::move(progress), std::move(completion))
                : std::string();
}

void VLDownloadMgr::updateProgress(VLDownloadProgressBlock progress, VLDownloadCompletionBlock completion,
                                   VLDownloadType withType, const std::string& token) {
  if (auto object = downloadObjectForType(withType))
    object->updateProgress(std::move(progress), std::move(completion), token);
}

void VLDownloadMgr::cancelDownloadForType(VLDownloadType type) {
  if (isChildProcess()) return VLDownloadXProcChildAdapter::shared()->forwardCancelType(type);
  if (auto object = downloadObjectForType(type)) object->abort();
}

void VLDownloadMgr::cancelDownloadForType(VLDownloadType type, const std::string& withToken,
                                          std::function<void(bool accepted)> completion) {
  if (withToken.empty()) {
    if (completion) completion(false);
    return;
  }
  if (isChildProcess())
    return VLDownloadXProcChildAdapter::shared()->forwardCancelType(type, withToken, std::move(completion));
  auto object = downloadObjectForType(type);
  bool accepted = object && object->abortWithToken(withToken);
  if (completion) completion(accepted);
}

// Replies and the host's events.

void VLDownloadMgr::checkUpdateReturn(const std::string& latestVersion, const std::string& downloadURL,
                                      const std::string& releaseNote, const std::string& requestId,
                                      std::int64_t result) {
  checkUpdateReturnForResourceType(0, latestVersion, downloadURL, releaseNote, requestId, result);
}

void VLDownloadMgr::checkUpdateReturnForResourceType(std::uint64_t resourceType, const std::string& latestVersion,
                                                     const std::string& downloadURL, const std::string&,
                                                     const std::string& requestId, std::int64_t) {
  for (const auto& [key, object] : objects_) {
    if (object->downloadRequestId().empty() || object->downloadRequestId() != requestId) continue;
    auto accepted = object->checkUpdateResourceType();
    if (accepted != 0 && accepted != resourceType) continue;
    auto keep = object;  // the reply may finish the download and re-enter the manager
    keep->updateIfNeededWithVersion(latestVersion, downloadURL);
    return;
  }
}

void VLDownloadMgr::notifyToCheckUpdateASRLibrary() {
  info("VLDownloadMgr notifyToCheckUpdateASRLibrary");
  downloadForType(VLDownloadTypeASRLibrary);
  downloadForType(VLDownloadTypePinhole);
}

void VLDownloadMgr::notifyToCheckUpdateASRModels(const std::vector<VLHostOndemandProductInfo>& models) {
  info("VLDownloadMgr notifyToCheckUpdateASRModels");
  for (const auto& model : models) {
    VLLocalAsrTelemetryHelper::trackCheckUpdateExecuteWithModelName(model.productName.str());
    downloadForType(VLDownloadTypeASRModel, std::make_shared<VLOndemandProductInfoWrapper>(model));
  }
}

void VLDownloadMgr::notifyToCheckUpdateASRCommonModel(const VLHostCommonModelInfo& model) {
  VLLogger::getLogger()->infoLog("VLDownloadMgr notifyToCheckUpdateASRCommonModel", "VeltSetting",
                                 VL_LOG_FUNCTION.view(), __LINE__);
  VLLocalAsrTelemetryHelper::trackCheckUpdateExecuteWithModelName(model.productName.str());
  downloadForType(VLDownloadTypeASRModel, std::make_shared<VLOndemandProductInfoWrapper>(model));
}

void VLDownloadMgr::notifyToPauseAllDownloadingASRModels() {
  info("VLDownloadMgr notifyToPauseAllDownloadingASRModels");
  pauseDownloadingWithType(VLDownloadTypeASRModel);
}

void VLDownloadMgr::onDownloadingFileByUrl(const Bsk::CStringT<char>& requestID,
                                           const Bsk::CStringT<char>& localFilePath, std::uint32_t result) {
  info(NSStringWithFormat("VLDownloadMgr onDownloadingFileByUrl, requestID:%s localFilePath:%s result:%u",
                          requestID.c_str(), localFilePath.c_str(), result));
  auto code = static_cast<std::int32_t>(result);
  fileDownloadedWithType(VLDownloadTypeASRModel, requestID.str(), localFilePath.str(), code);
  fileDownloadedWithType(VLDownloadTypeLocalization, requestID.str(), localFilePath.str(), code);
}

// Installed state and signatures.

bool VLDownloadMgr::isInstalledForType(VLDownloadType) {
  // Every feature relies on this answer as it stands; the file-level test
  // is the object's isInstalled.
  return true;
}

std::string VLDownloadMgr::bundlePathForType(VLDownloadType type) {
  auto object = downloadObjectForType(type);
  return object ? object->bundlePath() : std::string();
}

void VLDownloadMgr::isCodeSignValidForType(VLDownloadType type, CodeSignCompletion completion) {
  isCodeSignValidForTypeProductNameCompletion(type, {}, std::move(completion));
}

void VLDownloadMgr::isCodeSignValidForType(std::uint64_t type, const std::vector<std::string>& files,
                                           std::function<void(const std::optional<std::string>& path)> completion) {
  isCodeSignValidForTypeProductNameFilesCompletion(type, {}, files, std::move(completion));
}

void VLDownloadMgr::isCodeSignValidForTypeProductNameCompletion(VLDownloadType type, const std::string& productName,
                                                                CodeSignCompletion completion) {
  if (!completion) return;
  if (auto object = objectForSignatureCheck(*this, type, productName, completion))
    object->isCodeSignValidWithCompletion(std::move(completion));
}

void VLDownloadMgr::isCodeSignValidForTypeProductNameFilesCompletion(VLDownloadType type,
                                                                     const std::string& productName,
                                                                     const std::vector<std::string>& files,
                                                                     CodeSignCompletion completion) {
  if (!completion) return;
  if (auto object = objectForSignatureCheck(*this, type, productName, completion))
    object->isCodeSignValidWithFiles(files, std::move(completion));
}

void VLDownloadMgr::downloadIfNeededForType(VLDownloadType type) {
  if (!isInstalledForType(type)) downloadForType(type);
}

void VLDownloadMgr::downloadIfNeededForType(VLDownloadType type, std::string* token, VLDownloadProgressBlock progress,
                                            VLDownloadCompletionBlock completion) {
  if (isInstalledForType(type)) {
    if (completion) completion(VLDownloadResultSucceeded, nullptr);
    return;
  }
  auto made = downloadForType(type, std::move(progress), std::move(completion));
  if (token) *token = made;
}
