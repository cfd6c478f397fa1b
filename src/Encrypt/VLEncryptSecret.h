#pragma once

#include <string.h>

#include <string>
#include <vector>

#include "Plover/CStringT.h"
#include "VlPTKbCryptoNS/VlKbEscrowRecords.h"
#include "VlPTKbCryptoNS/VlKbRecords.h"

// Overwrites secrets (start credentials, backup keys, escrow answers) in
// place before their memory is given back, so that no copy outlives its use.
inline void VLEncryptWipe(std::string& text) {
  // The whole buffer: a string that shrank keeps older characters past its end.
  text.resize(text.capacity());
  explicit_bzero(text.data(), text.size());
  text.clear();
}

inline void VLEncryptWipe(Bsk::CStringT<char>& text) {
  explicit_bzero(text.GetBuffer(), text.GetLength());
  text = Bsk::CStringT<char>();
}

inline void VLEncryptWipe(std::vector<Bsk::CStringT<char>>& texts) {
  for (auto& t : texts) VLEncryptWipe(t);
  texts.clear();
}

inline void VLEncryptWipe(VlPTKbCryptoNS::VlKbInitParam& p) {
  for (auto* t : {&p.text1, &p.text2, &p.text3, &p.text4, &p.text5, &p.text6}) VLEncryptWipe(*t);
  p.value1 = p.reason = p.value2 = 0;
}

inline void VLEncryptWipe(VlPTKbCryptoNS::VlEscrowUIData& d) {
  VLEncryptWipe(d.toRevokeDeviceIds);
  VLEncryptWipe(d.backupKey);
}

// Holds a secret for one scope and wipes it when the scope ends, however it ends.
template <class T>
class VLEncryptWipedOnExit {
 public:
  explicit VLEncryptWipedOnExit(T& secret) : secret_(secret) {}
  ~VLEncryptWipedOnExit() { VLEncryptWipe(secret_); }
  VLEncryptWipedOnExit(const VLEncryptWipedOnExit&) = delete;
  VLEncryptWipedOnExit& operator=(const VLEncryptWipedOnExit&) = delete;

 private:
  T& secret_;
};
