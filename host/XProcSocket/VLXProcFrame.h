#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One message between two processes of the bus. A meeting process opens its
// connection with a hello naming its child id; every later frame is a call.
struct VLXProcFrame {
  enum class Kind { Hello, Call };

  Kind kind = Kind::Call;
  std::string busName;  // "toPT" or "fromPT" (calls only)
  std::string path;     // calls only
  nlohmann::json payload;
  std::string sender;  // child id of the meeting process; "" from the main process
};
