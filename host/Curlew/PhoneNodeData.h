#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One call of the Statistics panel's phone rows: eighteen display texts.
// A fresh record has an empty call id and "--" everywhere else.
struct PhoneNodeData {
  std::string callID;
  std::string peerNumber = "--";
  std::string localAddress = "--";
  std::string reserved4 = "--";
  std::string reserved5 = "--";
  std::string networkDelay = "--";
  std::string sendPacketRate = "--";
  std::string sendSampleRate = "--";
  std::string sendPacketLoss = "--";
  std::string sendJitter = "--";
  std::string sendBandwidth = "--";
  std::string sendCodec = "--";
  std::string receivePacketRate = "--";
  std::string receiveSampleRate = "--";
  std::string receivePacketLoss = "--";
  std::string receiveJitter = "--";
  std::string receiveBandwidth = "--";
  std::string receiveCodec = "--";

  bool operator==(const PhoneNodeData&) const = default;
};
void to_json(nlohmann::json& json, const PhoneNodeData& node);
