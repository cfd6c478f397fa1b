/*
 * Carries the display state of one identity row. The base class holds the shared fields, filled
 * from a record or by setters, and the two derived kinds change the icon; the fingerprint also
 * adds an admin mark. The flags set here are what VLEncryptIdentityData filters its account lists
 * by.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Foundation/NSObject.h"
#include "VlPTKbCryptoNS/VlKbRecords.h"

// One account (address) of the identity; its kinds are the account id and
// the fingerprint.
class VLEncryptIdentity : public NSObject {
 public:
  VLEncryptIdentity() = default;
  explicit VLEncryptIdentity(const VlPTKbCryptoNS::VlBasicAccountInfo& info);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  virtual std::string icon() const { return "encrypt_identity_account"; }
  const std::string& desc() const { return desc_; }
  void setDesc(std::string desc) { desc_ = std::move(desc); }
  std::string capitalDesc() const;
  // "Updated <date>" for type 5, else "Added <date>", or "Removed <date>".
  std::string timeString() const;
  std::int64_t type() const { return type_; }
  void setType(std::int64_t type) { type_ = type; }
  bool unreviewed() const { return unreviewed_; }
  bool isPast() const { return past_; }
  bool isRemoved() const { return removed_; }
  std::int64_t removedTime() const { return removedTime_; }
  std::int64_t addedTime() const { return addedTime_; }
  std::int64_t updatedTime() const { return updatedTime_; }
  std::int32_t getMoreInfoHeadType() const { return unreviewed_ ? 1 : 0; }
  bool isHover() const { return isHover_; }
  void setIsHover(bool hover) { isHover_ = hover; }

 protected:
  std::string name_, desc_;
  std::int64_t type_ = 0;
  // The record's reviewed flag is stored inverted, so a default-built object counts as reviewed,
  // current and not removed.
  bool unreviewed_ = false, past_ = false, removed_ = false, isHover_ = false;
  // A time of 0 means no date is known, and timeString then leaves out the whole line.
  std::int64_t removedTime_ = 0, addedTime_ = 0, updatedTime_ = 0;
};

class VLEncryptAccountId : public VLEncryptIdentity {
 public:
  using VLEncryptIdentity::VLEncryptIdentity;
  std::string icon() const override { return "encrypt_identity_id"; }
};

class VLEncryptFingerprint : public VLEncryptIdentity {
 public:
  VLEncryptFingerprint() = default;
  // Takes only the name and the added time. Type and flags keep their defaults, so timeString
  // gives the "Added" form and unreviewed() is false.
  VLEncryptFingerprint(const VlPTKbCryptoNS::VlFingerprintAndCtime& fingerprint, bool isAdmin);
  std::string icon() const override { return "encrypt_identity_fingerprint"; }
  bool isAdmin() const { return isAdmin_; }
  void setIsAdmin(bool admin) { isAdmin_ = admin; }

 private:
  bool isAdmin_ = false;
};
