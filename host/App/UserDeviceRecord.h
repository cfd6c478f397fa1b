#pragma once

#include <cstdint>
#include <vector>

#include "App/CPTServicePtr.h"
#include "Plover/CStringT.h"

// One signed-in session as the main application lists it. Texts are UTF-8;
// each field carries its own set flag.
struct UserDeviceRecord {
  template <class T>
  struct Field {
    T value{};
    bool isSet = false;
  };
  Field<Bsk::CStringT<char>> deviceIdentifier;
  Field<Bsk::CStringT<char>> deviceType;
  Field<Bsk::CStringT<char>> deviceName;
  Field<Bsk::CStringT<char>> deviceHardware;
  Field<Bsk::CStringT<char>> os;
  Field<Bsk::CStringT<char>> location;
  Field<Bsk::CStringT<char>> lastLoginTime;
  Field<std::int32_t> currentSession;
  Field<std::int32_t> isMSDK;
};

// Interface 8 of the main application's module 6: the account's signed-in
// sessions, in the host's order.
class IPTUserDeviceListAPI : public IPTServiceInterface {
 public:
  virtual std::vector<UserDeviceRecord> GetUserDeviceList() = 0;
};
