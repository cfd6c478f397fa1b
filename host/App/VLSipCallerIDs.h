#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A caller ID of the user's phone line; nullopt is a number the line lacks.
struct VLSipCallerID {
  std::optional<std::string> firstNumber;
  std::string extensionNumber;
};

// The calling module's caller IDs for the ringtone rows.
struct VLSipCallerIDList {
  std::vector<VLSipCallerID> userCallerIDs;
  std::vector<VLSipCallerID> slgCallerIDs;  // shared line groups
  std::vector<VLSipCallerID> cqCallerIDs;   // call queues
  std::vector<VLSipCallerID> slaCallerIDs;  // shared line appearances
};
