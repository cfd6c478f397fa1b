/*
 * Copies a service voicemail record field by field into a new app object, converting strings, time
 * and duration to plain types, so the phone module needs none of the service's types.
 */
#include "Encrypt/Escrow/VLEscrowVoicemailItem.h"

#include "Wren/VLStringConvert.h"

std::shared_ptr<VLEscrowVoicemailItem> VLEscrowVoicemailItem::initWithItem(VlPTKbCryptoNS::VlSIPVoiceMailItem item) {
  auto v = std::make_shared<VLEscrowVoicemailItem>();
  v->voicemailID = VL_CString2NSString(item.voicemailID);
  v->createTime = item.createTime.ToTimeT();
  v->fromUserName = VL_CString2NSString(item.fromUserName);
  v->fromPhoneNumber = VL_CString2NSString(item.fromPhoneNumber);
  v->fromJid = VL_CString2NSString(item.fromJid);
  v->fwdExtID = VL_CString2NSString(item.fwdExtID);
  v->fwdExtName = VL_CString2NSString(item.fwdExtName);
  v->isRestricted = item.isRestricted;
  v->isPhoneNumberVerified = item.isPhoneNumberVerified;
  v->isAdvanceEncrypted = item.isAdvanceEncrypted;
  // An absent value stays nullopt and is not turned into an empty string, so readers can tell
  // missing metadata from empty metadata. The check also guards the dereference.
  if (item.encryptionMetadata) v->encryptionMetadata = VL_CString2NSString(*item.encryptionMetadata);
  v->mediaFileID = VL_CString2NSString(item.mediaFileID);
  v->playUrl = VL_CString2NSString(item.playUrl);
  v->downloadUrl = VL_CString2NSString(item.downloadUrl);
  v->mediaFileDuration = static_cast<std::int64_t>(item.mediaFileDuration);
  v->mediaFormat = VL_CString2NSString(item.mediaFormat);
  v->ownerUserID = VL_CString2NSString(item.ownerUserID);
  return v;
}
