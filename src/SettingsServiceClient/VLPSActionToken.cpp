/*
 * Converts recording action tokens between the service's record, a web JSON text and the module's
 * own object. Both factories fill the object through its setters, so storing the text also derives
 * the "from" value. Going back to the service, only the type and the text are written, since
 * "from" is already part of the text.
 */
#include "SettingsServiceClient/VLPSActionToken.h"

#include "Foundation/NSJSONSerialization.h"

std::shared_ptr<VLPSActionToken> VLPSActionToken::initWithActionToken(const ps::PSAsyncRecordingActionToken* token) {
  auto result = std::make_shared<VLPSActionToken>();
  // A null record still yields a usable token: type 1 and no text.
  if (!token) return result;
  result->setActionType(actionType(token->actionType));
  const std::string& info = token->webRecordInfo.str();
  // Empty text is stored as none; psActionToken turns none back into empty text.
  result->setWebRecordInfo(info.empty() ? std::nullopt : std::optional<std::string>(info));
  return result;
}

// With {"recordType":"createAvatar","from":"menu"} the token gets type 2, keeps the whole text,
// and its from becomes "menu".
std::shared_ptr<VLPSActionToken> VLPSActionToken::initWithRecordInfo(const std::optional<std::string>& recordInfo) {
  if (!recordInfo || recordInfo->empty()) return nullptr;
  auto value = NSJSONSerialization::JSONObjectWithData(*recordInfo);
  if (!value || !value->is_object()) return nullptr;
  auto recordType = value->find("recordType");
  if (recordType == value->end() || !recordType->is_string()) return nullptr;
  unsigned long type = 0;
  if (*recordType == "recordingClip")
    type = 1;
  else if (*recordType == "createAvatar")
    type = 2;
  else
    return nullptr;
  auto token = std::make_shared<VLPSActionToken>();
  token->setActionType(type);
  token->setWebRecordInfo(recordInfo);
  return token;
}

ps::PSAsyncRecordingActionToken VLPSActionToken::psActionToken() const {
  ps::PSAsyncRecordingActionToken token;
  token.actionType = psActionType(actionType_);
  token.webRecordInfo = Bsk::CStringT<char>(webRecordInfo_.value_or(std::string()));
  return token;
}

ps::PSAsyncRecordingActionType VLPSActionToken::psActionType() const { return psActionType(actionType_); }

// Folds unknown values into the default: 2 stays 2, while 0, 1 or 7 become 1.
unsigned long VLPSActionToken::actionType(ps::PSAsyncRecordingActionType type) { return type == 2 ? 2 : 1; }

ps::PSAsyncRecordingActionType VLPSActionToken::psActionType(unsigned long type) { return type == 2 ? 2 : 1; }

void VLPSActionToken::setWebRecordInfo(std::optional<std::string> webRecordInfo) {
  // Setting an equal text is a no-op, so a value given through setFrom survives it.
  if (webRecordInfo == webRecordInfo_) return;
  webRecordInfo_ = std::move(webRecordInfo);
  updateFromValue();
}

void VLPSActionToken::updateFromValue() {
  if (!webRecordInfo_) return;
  auto value = NSJSONSerialization::JSONObjectWithData(*webRecordInfo_);
  if (!value || !value->is_object()) return;
  auto from = value->find("from");
  if (from == value->end() || !from->is_string()) return;
  auto text = from->get<std::string>();
  if (text.empty()) return;
  from_ = std::move(text);
}
