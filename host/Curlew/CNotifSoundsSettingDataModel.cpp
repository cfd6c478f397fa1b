/*
 * Keeps the Notifications & Sounds panel's states, lists the sound files of the ringtone folder
 * and answers which ringtone a number has. ringtoneResPath has to be set before
 * UpdateRingtoneList, which reads it and replaces the list that ringtoneList returns; setting the
 * path alone refreshes nothing. The event operations only leave a line in the call record. mutex_
 * guards the ringtone list, the preview index, the chosen indexes and the record.
 */
#include "Curlew/CNotifSoundsSettingDataModel.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>

#include "Foundation/RecordLimit.h"

namespace {
// Entries are lower case and keep the dot, because the scan looks up a lower-cased path extension,
// which includes it. An entry in capitals would never match.
const std::set<std::string> kSoundExtensions = {".aif", ".aiff", ".caf", ".m4a", ".mp3", ".wav"};
// Lets GetInstanceIfExists answer without making the model. It is atomic so that one thread can
// ask while another is constructing.
std::atomic<CNotifSoundsSettingDataModel*> gMade{nullptr};
}  // namespace

CNotifSoundsSettingDataModel::CNotifSoundsSettingDataModel() {
  declareState("ringtoneResPath", ringtoneResPath);
  declareState("chatEnabled", chatEnabled);
  declareState("sipFeatureEnabled", sipFeatureEnabled);
  declareState("sipFeatureEnabledForRingtones", sipFeatureEnabledForRingtones);
  declareState("mitelEnabled", mitelEnabled);
  declareState("callerIdRowsRedraw", callerIdRowsRedraw);
  declareState("sharedLineGroupsPresent", sharedLineGroupsPresent);
  declareState("sharedLineGroupsRedraw", sharedLineGroupsRedraw);
  declareState("callQueuesPresent", callQueuesPresent);
  declareState("callQueuesRedraw", callQueuesRedraw);
  declareState("sharedLineAppearancesPresent", sharedLineAppearancesPresent);
  declareState("sharedLineAppearancesRedraw", sharedLineAppearancesRedraw);
  declareState("phoneAndHelperPresent", phoneAndHelperPresent);
  declareState("focusControlAvailable", focusControlAvailable);
  declareState("incomingCallBlockChoice", incomingCallBlockChoice);
  declareState("incomingCallBlockFlagNegated", incomingCallBlockFlagNegated);
  declareState("inCallNotificationChecked", inCallNotificationChecked);
  declareState("notificationHelperPresent", notificationHelperPresent);
  declareState("systemOlderThan11", systemOlderThan11);
  declareState("messageNotificationsChecked", messageNotificationsChecked);
  declareState("messageNotificationChoice", messageNotificationChoice);
  declareState("exceptionGroupCount", exceptionGroupCount);
  declareState("keywordCount", keywordCount);
  declareState("exceptionContactCount", exceptionContactCount);
  declareState("exceptionGroupCountReady", exceptionGroupCountReady);
  declareState("keywordCountReady", keywordCountReady);
  declareState("exceptionContactCountReady", exceptionContactCountReady);
  // Comes last, so that GetInstanceIfExists can't hand out a model whose states are not yet
  // registered.
  gMade = this;
}

CNotifSoundsSettingDataModel* CNotifSoundsSettingDataModel::GetInstanceIfExists() { return gMade; }

void CNotifSoundsSettingDataModel::UpdateRingtoneList() {
  std::vector<std::string> found;
  auto folder = ringtoneResPath.Get();
  // With an error code the directory calls report failure here instead of throwing. A folder that
  // is missing or can't be opened ends the loop at once and leaves an empty list, as an empty path
  // does.
  std::error_code error;
  if (!folder.empty())
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      auto extension = it->path().extension().string();
      // Only this copy is lower-cased: "Bell.MP3" matches as .mp3 but is listed under its own
      // spelling.
      std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
      // The file check keeps out a folder named like a sound file. An entry that can't be examined
      // counts as no file and is skipped; the increment then overwrites the error, so the scan
      // goes on.
      if (it->is_regular_file(error) && kSoundExtensions.count(extension))
        found.push_back(it->path().filename().string());
    }
  // A directory is read in no fixed order, and the chosen ringtone is an index, so sorting keeps
  // positions repeatable. The order is by character code: "Zen.wav" comes before "alarm.wav".
  std::sort(found.begin(), found.end());
  // Locked only once the disk work is done, so readers get the whole old list or the whole new one
  // and don't wait for the scan.
  std::lock_guard lock(mutex_);
  ringtones_ = std::move(found);
}

std::vector<std::string> CNotifSoundsSettingDataModel::ringtoneList() const {
  std::lock_guard lock(mutex_);
  return ringtones_;
}

int CNotifSoundsSettingDataModel::GetSelectRingtoneIndex(int ringToneType, const std::string& number) {
  // The type goes into the record only. The lookup below uses the number alone, so one number has
  // the same index for every type.
  record("GetSelectRingtoneIndex " + std::to_string(ringToneType) + " " + number);
  std::lock_guard lock(mutex_);
  auto it = selectedIndexes_.find(number);
  // 0 is also a real index, so the caller can't tell an unknown number from one set to the first
  // ringtone. Using find keeps a question from adding an entry to the map.
  return it == selectedIndexes_.end() ? 0 : it->second;
}

void CNotifSoundsSettingDataModel::OnStopPlayRingtone() { record("OnStopPlayRingtone"); }
void CNotifSoundsSettingDataModel::OnRingtonePlaybackStopped(const Bsk::CStringT<char>& path) {
  record("OnRingtonePlaybackStopped " + path.str());
}
void CNotifSoundsSettingDataModel::OnAudioDeviceStatusChanged(std::int32_t cmd, std::uint32_t param,
                                                              std::uint32_t handle) {
  record("OnAudioDeviceStatusChanged " + std::to_string(cmd) + " " + std::to_string(param) + " " +
         std::to_string(handle));
}
void CNotifSoundsSettingDataModel::UpdateOsRecordingSetting() { record("UpdateOsRecordingSetting"); }
void CNotifSoundsSettingDataModel::RefreshUpcomingMeetingsNotificationPermission() {
  record("RefreshUpcomingMeetingsNotificationPermission");
}
void CNotifSoundsSettingDataModel::OnUnSelect() { record("OnUnSelect"); }

int CNotifSoundsSettingDataModel::previewRingtone() const {
  std::lock_guard lock(mutex_);
  return previewRingtone_;
}

void CNotifSoundsSettingDataModel::setPreviewRingtone(int index) {
  std::lock_guard lock(mutex_);
  // The index is stored as given, with no check against the list; kNoPreview marks that nothing
  // plays.
  previewRingtone_ = index;
}

void CNotifSoundsSettingDataModel::setSelectedRingtoneIndexForTesting(const std::string& number, int index) {
  std::lock_guard lock(mutex_);
  selectedIndexes_[number] = index;
}

void CNotifSoundsSettingDataModel::record(std::string call) {
  std::lock_guard lock(mutex_);
  vl_recordBounded(calls_, std::move(call));
}

std::vector<std::string> CNotifSoundsSettingDataModel::callsForTesting() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

nlohmann::json CNotifSoundsSettingDataModel::describe() const {
  auto out = CSettingDataModelBase::describe();
  auto rows = nlohmann::json::array();
  // Entries of another type are left out, so three entries with one stranger among them give two
  // rows, and a row's position may differ from its place in the list.
  for (const auto& row : callerIdRingtones.Get())
    if (row.holds<RingtoneData>()) {
      auto data = row.get<RingtoneData>();
      rows.push_back({{"displayName", data.displayName},
                      {"number", data.number},
                      {"selectedIndex", data.selectedIndex.Get()},
                      {"redraw", data.redraw.Get()}});
    }
  out["callerIdRingtones"] = rows;
  // The rows come from a state and are built before the lock, which covers just the two members
  // copied below.
  std::lock_guard lock(mutex_);
  out["ringtones"] = ringtones_;
  out["previewRingtone"] = previewRingtone_;
  return out;
}

// Empties the model but leaves gMade set, since the object still exists and GetInstanceIfExists
// must go on finding it.
void CNotifSoundsSettingDataModel::resetForTesting() {
  CSettingDataModelBase::resetForTesting();
  // Not among the states the constructor registers, so it is emptied here by hand.
  callerIdRingtones.resetForTesting({});
  std::lock_guard lock(mutex_);
  ringtones_.clear();
  // Back to -1 and not 0, because 0 would mean that the first ringtone is playing.
  previewRingtone_ = kNoPreview;
  selectedIndexes_.clear();
  calls_.clear();
}
