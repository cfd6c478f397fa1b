/*
 * Answers questions about network state by key. SCDynamicStoreCreate binds a store to the provider
 * in force at that moment, and SCDynamicStoreCopyValue hands keys to it. The Linux provider keeps
 * nothing between calls: it reads the kernel's route tables for a primary interface and the
 * interface list for addresses each time, and turns an empty result into null.
 */
#include "SystemConfiguration/SCDynamicStore.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace {
// The mutex guards both settings below it.
struct Controls {
  std::mutex mutex;
  std::shared_ptr<SCDynamicStoreProvider> provider;
  bool createFails = false;
};
Controls& controls() {
  static auto* c = new Controls();
  return *c;
}

constexpr const char* kGlobalPrefix = "State:/Network/Global/";
constexpr const char* kInterfacePrefix = "State:/Network/Interface/";

// Searching from position 0 backwards tests the start alone, without scanning the rest of the
// string.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The interface of the default IPv4 route (destination 0, mask 0).
std::string defaultIPv4Interface() {
  // If the file cannot be opened the reads fail, and the empty name returned becomes null in
  // copyValue.
  std::ifstream in("/proc/net/route");
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags, refcnt, use, metric, mask;
    if (!(fields >> iface >> destination >> gateway >> flags >> refcnt >> use >> metric >> mask)) continue;
    if (destination == "00000000" && mask == "00000000") return iface;
  }
  return {};
}

// The interface of the default IPv6 route (::/0), loopback excepted.
std::string defaultIPv6Interface() {
  std::ifstream in("/proc/net/ipv6_route");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string destination, prefix, source, sourcePrefix, nextHop, metric, refcnt, use, flags, iface;
    if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refcnt >> use >> flags >>
          iface))
      continue;
    // This table writes addresses as 32 hex digits without colons, and the prefix length in hex.
    if (destination == std::string(32, '0') && prefix == "00" && iface != "lo") return iface;
  }
  return {};
}

nlohmann::json addressesOf(const std::string& iface, int family) {
  auto list = nlohmann::json::array();
  ifaddrs* all = nullptr;
  if (::getifaddrs(&all) != 0) return list;
  for (ifaddrs* a = all; a; a = a->ifa_next) {
    // The list has one entry per address, so an interface can match several times; entries without
    // an address have a null ifa_addr.
    if (!a->ifa_addr || a->ifa_addr->sa_family != family || iface != a->ifa_name) continue;
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = family == AF_INET
                          ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr)
                          : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(a->ifa_addr)->sin6_addr);
    if (::inet_ntop(family, raw, text, sizeof text)) list.push_back(text);
  }
  ::freeifaddrs(all);
  return list;
}
}  // namespace

nlohmann::json LinuxDynamicStoreProvider::copyValue(const std::string& key) {
  if (key == std::string(kGlobalPrefix) + "IPv4" || key == std::string(kGlobalPrefix) + "IPv6") {
    // Just two keys get past the test above, so the last character is enough to tell them apart.
    const auto iface = key.back() == '4' ? defaultIPv4Interface() : defaultIPv6Interface();
    if (iface.empty()) return nullptr;
    return {{"PrimaryInterface", iface}};
  }
  if (startsWith(key, kInterfacePrefix)) {
    const auto rest = key.substr(std::string(kInterfacePrefix).size());
    // "State:/Network/Interface/eth0/IPv4" leaves "eth0/IPv4", split into "eth0" and "IPv4".
    const auto slash = rest.rfind('/');
    if (slash == std::string::npos) return nullptr;
    const auto iface = rest.substr(0, slash), family = rest.substr(slash + 1);
    if (family != "IPv4" && family != "IPv6") return nullptr;
    auto addresses = addressesOf(iface, family == "IPv4" ? AF_INET : AF_INET6);
    if (addresses.empty()) return nullptr;
    return {{"Addresses", addresses}};
  }
  return nullptr;
}

SCDynamicStoreRef SCDynamicStoreCreate(const std::string& name) {
  std::lock_guard lock(controls().mutex);
  if (controls().createFails) return nullptr;
  // The store gets its own reference, so a later setStoreProvider does not change stores that
  // already exist.
  auto provider = controls().provider;
  if (!provider) provider = std::make_shared<LinuxDynamicStoreProvider>();
  return std::make_shared<SCDynamicStore>(SCDynamicStore{name, provider});
}

nlohmann::json SCDynamicStoreCopyValue(const SCDynamicStoreRef& store, const std::string& key) {
  if (!store || !store->provider) return nullptr;
  return store->provider->copyValue(key);
}

namespace sc_controls {
void setStoreProvider(std::shared_ptr<SCDynamicStoreProvider> provider) {
  std::lock_guard lock(controls().mutex);
  controls().provider = std::move(provider);
}
void setCreateFails(bool fails) {
  std::lock_guard lock(controls().mutex);
  controls().createFails = fails;
}
// Holds no lock of its own: each setter takes the mutex, which is not recursive.
void reset() {
  setStoreProvider(nullptr);
  setCreateFails(false);
}
}  // namespace sc_controls
