#pragma once

#include <string>

namespace ps {
class IPSContext;
}

// Whether the account's cloud recording may be shown: the context offers it
// (feature-flags bit 28), enables it and does not hide its storage. Each
// test is asked only when the one before passed.
bool VLCloudRecordingGateOpen(ps::IPSContext* context);

// The user-defaults suite the client shares with its recording transcoder;
// a setting of the module ("SaveAllTempRecordFiles" is its only key here).
const std::string& VLRecordingTranscoderSuiteName();
void VLSetRecordingTranscoderSuiteName(std::string suiteName);
inline constexpr const char* kSaveAllTempRecordFilesKey = "SaveAllTempRecordFiles";
// The key as the suite holds it; NO when never written.
bool VLIsSaveAllRecordTemporalFilesEnabled();
