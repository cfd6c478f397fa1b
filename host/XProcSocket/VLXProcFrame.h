#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// One message between two processes of the bus. A meeting process opens its
// connection with a hello naming its child id; every later frame is a call,
// or (from the main process) the reply to a call that asked for one.
struct VLXProcFrame {
  enum class Kind { Hello, Call, Reply };

  Kind kind = Kind::Call;
  std::string busName;  // "toPT" or "fromPT" (calls only)
  std::string path;     // calls only
  nlohmann::json payload;
  std::string sender;        // child id of the meeting process; "" from the main process
  std::uint64_t callId = 0;  // a call waiting for its reply, and that reply; 0: none
};
