#pragma once

#include <cstdint>

class IBskAudioAPI;
class IBskConfAPI;
class IBskConfContext;
class IBskConfInst;
class IBskVideoAPI;
class IBskVirtualBkgndAPI;

// The meeting's interfaces; each is none outside a meeting process (or
// while the simulated meeting lacks it). Fetched anew at each use.
class VLConfHelper {
 public:
  // The helper of a session (0: whichever is current).
  explicit VLConfHelper(std::uint32_t session = 0) : session_(session) {}

  static IBskConfContext* getConfContext();
  static IBskAudioAPI* getAudioApi();
  static IBskVideoAPI* getVideoApi();
  static IBskConfAPI* getConfApi();
  static IBskVirtualBkgndAPI* getVBApi();

  // Of a session's helper.
  IBskConfInst* getConfInst() const;
  IBskAudioAPI* getConfInstAudioApi() const;
  IBskVideoAPI* getConfInstVideoApi() const;
  IBskConfContext* getConfInstContext() const;
  // YES while the meeting disables effects against deepfakes.
  bool isDeepfakeEffectsDisabled() const;

 private:
  std::uint32_t session_;
};
