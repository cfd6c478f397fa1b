/*
 * Declares the factory that the encryption windows call to fill their outline. Lists and trees are
 * made anew on each call, yet their nodes refer to the objects inside the record passed in, so two
 * windows that use the same record share its display flags. Group types link this factory with the
 * view, which reads them back from the group nodes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSMutableAttributedString.h"
#include "Encrypt/Outline/VLEncryptGroupType.h"
#include "Foundation/NSObject.h"

class NSTreeNode;
class VLEncryptIdentityData;

// Turns an identity into the tree the encryption windows' outline shows:
// root "root", then groups, then the record's own devices, keys, accounts
// and fingerprints, with the check-box flags each window type calls for.
// It keeps nothing between calls.
class VLEncryptDataFactory : public NSObject {
 public:
  using Data = std::shared_ptr<VLEncryptIdentityData>;
  using Nodes = std::vector<std::shared_ptr<NSTreeNode>>;

  // Returns a group with a title and type but no children; the caller fills it.
  std::shared_ptr<NSTreeNode> getGroupNodeData(VLEncryptGroupType type) const;
  std::string titleByType(VLEncryptGroupType type) const;

  Nodes getCurrentAccountNodes(const Data& r) const;
  Nodes getUnReviewedAccountNodes(const Data& r) const;
  Nodes getHistoryNodes(const Data& r) const;
  Nodes getUnReviewedPastAccountNodes(const Data& r) const;
  // Also marks each device as checked, which the other device lists do not do.
  Nodes getActivityDevicesNodes(const Data& r, bool disableCheckBox) const;
  // disableCheck controls whether the box is marked as disabled; it is shown either way.
  Nodes getNewDevicesNodes(const Data& r, bool disableCheck = false) const;
  Nodes getNewKeysNodes(const Data& r, bool disableCheck = false) const;
  Nodes getReviewedDevicesNodes(const Data& r, bool disableCheck = false) const;
  Nodes getUnReviewedDevicesNodes(const Data& r) const;
  Nodes getUnReviewedUnActiveDevicesNodes(const Data& r) const;
  Nodes getKeyDevicesNodes(const Data& r) const;
  // The devices of an object that answers them (VLEncryptBackupKeyShareData).
  Nodes getKeyDevicesNodesForShare(const std::shared_ptr<NSObject>& shareData) const;
  Nodes getAdminDevicesAndIdentityNodes(const Data& r) const;
  Nodes getNewDeviceHistoryNodes(const Data& r) const;
  Nodes getUnReviewActivityNodes(const Data& r) const;
  // The base of both the user and the escrow review lists; the user one passes false.
  Nodes getEscrowUnReviewActivityNodes(const Data& r, bool disableCheck) const;

  // The tree methods return null when the data they need is missing, so test the result.
  std::shared_ptr<NSTreeNode> getUserActivityNodes(const Data& r) const;
  std::shared_ptr<NSTreeNode> getEscrowActivityNodes(const Data& r, bool disableCheck) const;
  std::shared_ptr<NSTreeNode> getEscrowActivityNodes(const Data& r) const { return getEscrowActivityNodes(r, false); }
  std::shared_ptr<NSTreeNode> getEscrowUnAuthActivityNodes(const Data& r) const {
    return getEscrowActivityNodes(r, true);
  }
  std::shared_ptr<NSTreeNode> getCanDecryptDevicesPromptNodes(const Data& r) const;
  std::shared_ptr<NSTreeNode> getFirstDevicePromptNodes(const Data& r) const;
  std::shared_ptr<NSTreeNode> getEscrowProvisionNodes(const Data& r) const;

  // The counts are taken from newly built lists, not from a tree already on show.
  std::int64_t getReviewActivitysCount(const Data& r) const;
  std::int64_t getEscrowReviewActivitysCount(const Data& r) const;
  NSMutableAttributedString getReviewContent(const Data& r) const;
  std::string getThisDeviceName() const;

 private:
  // The signature only names the public caller in the log.
  std::shared_ptr<NSTreeNode> activityTree(const Data& r, const Nodes& review, const Nodes& reviewed,
                                           const char* signature) const;
  void addGroup(const std::shared_ptr<NSTreeNode>& root, VLEncryptGroupType type, const Nodes& items) const;
};
