#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VlPTKbCryptoNS/VlKbEscrowRecords.h"

namespace VlPTKbCryptoNS {
class IVlKbServiceSink;
class IVlKbEscrowEventSink;
}  // namespace VlPTKbCryptoNS

// Test and velt-host controls of the simulated key-backup service. Module
// code never calls these. Main thread only.
namespace kb_controls {

// Back to the kit's own account (data/account.json), answering by itself,
// every switch on, no sinks, no recordings, no held answers.
void reset();
// The account the service answers from (format: SimKbAccount.h); NO with a
// reason, leaving the account unchanged.
bool loadAccount(const nlohmann::json& account, std::string* error = nullptr);
bool loadAccountFromFile(const std::filesystem::path& path, std::string* error = nullptr);
std::uint64_t accountSeqno();
// The account's identity as the service hands it out.
VlPTKbCryptoNS::VlIdentityAndDevices accountIdentity();
// A file of the kit's own data folder ("reviews.json", "escrow-admin.json").
std::filesystem::path accountFixture(const std::string& name);
// The key ApproveFromBackupKey and GetDevicesToReviewForBackupKey accept.
void setBackupKey(const std::string& key);
// A fixed key for GenerateBackupKeyEx; none: 32 random characters.
void setGeneratedKey(std::optional<std::string> key);
// The key GenerateBackupKeyEx would answer now.
std::string generatedKey();

// Auto: every request is answered from the account, later on the main
// queue. Hold: answers wait, by call id, for answer() or fail(); the start
// request waits under "InitUserPersistentAuthEx".
enum class Answers { Auto, Hold };
void setAnswers(Answers answers);
std::vector<std::string> heldCallIds();
// NO when no answer is held under the id.
bool answer(const std::string& callId);
bool fail(const std::string& callId, std::int32_t errorCode, std::int32_t detailCode = 0, const std::string& info = {});

// Switches of the main application's side.
void setServiceAvailable(bool available);        // GetKbService answers null while NO
void setServiceInitialized(bool initialized);    // IsKbServiceInitialized
void setStartFails(bool fails);                  // StartKbService starts nothing
void setLoadBundleFails(bool fails);             // LoadKbCryptoBundle answers 0
void setEscrowServiceAvailable(bool available);  // CreateOrGetEscrowService answers null while NO

// A request the module made, in order. Secret arguments (start strings,
// backup keys) are kept apart so that describe() shows only their lengths.
struct Call {
  std::string method;
  std::string callId;
  nlohmann::json args;
  std::map<std::string, std::string> secrets;
};
std::vector<Call> calls();
std::vector<Call> callsOf(const std::string& method);
void clearCalls();
std::string describe(const Call& call);

std::size_t sinkCount();
std::size_t sinkCount(const VlPTKbCryptoNS::IVlKbServiceSink* sink);
std::size_t escrowSinkCount();
std::size_t escrowSinkCount(const VlPTKbCryptoNS::IVlKbEscrowEventSink* sink);
std::vector<std::string> loadedBundlePaths();

// The service calls every registered sink, later on the main queue, with
// what the block passes (hand-made records of any kind).
void fire(std::function<void(VlPTKbCryptoNS::IVlKbServiceSink&)> call);
void fireEscrow(std::function<void(VlPTKbCryptoNS::IVlKbEscrowEventSink&)> call);
// A consent prompt of the command from the account: its identity, a
// request string and, for command 9 (an escrow key made), a generated key
// (fixed or random).
VlPTKbCryptoNS::VlWebPromptText promptFromAccount(std::uint64_t command);
int startCount();
int escrowLaunchCount();

}  // namespace kb_controls
