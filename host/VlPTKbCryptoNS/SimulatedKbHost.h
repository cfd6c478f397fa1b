#pragma once

#include <cstdint>
#include <string>

namespace VlPTKbCryptoNS {
class IVlKbService;
}

// What the simulated main application asks of the simulated key-backup
// service (host/App calls these from its API).
namespace kb_sim {
// Non-zero when the folder holds "vPTKBCrypto.bundle" and loading is not
// made to fail; the path is recorded either way.
std::int32_t loadCryptoBundle(const std::string& folder);
std::int32_t isServiceInitialized();
void startService();
// Null while the service is missing or has not been started.
VlPTKbCryptoNS::IVlKbService* service();
void launchEscrowService();
}  // namespace kb_sim
