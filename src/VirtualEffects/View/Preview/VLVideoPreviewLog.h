#pragma once

#include <string>

// How a preview's start went: taken; refused by the interface (the view was
// told to stop); or not tried, the interface being out of reach.
enum class VLVideoPreviewStart { Started, Refused, Unavailable };

// One log line of a preview operation: the operation's signature as the
// function, the controller's description for its "self=%@".
struct VLVideoPreviewLog {
  std::string function;
  std::string self;
  void operator()(const std::string& message, int line = __builtin_LINE()) const;
};
