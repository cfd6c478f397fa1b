/*
 * Holds one product's name, version, download URL and path as its own strings and serves them
 * through the protocol's getters. Nothing changes after construction.
 */
#pragma once

#include <string>

#include "App/VLOndemandHostRecords.h"
#include "Download/VLOndemandProductInfoProtocol.h"

// One product of a type, from a name or from the host's records.
class VLOndemandProductInfoWrapper : public VLOndemandProductInfoProtocol {
 public:
  // Version, URL and path stay empty here, the same answer the protocol's defaults give.
  explicit VLOndemandProductInfoWrapper(std::string productName) : productName_(std::move(productName)) {}
  explicit VLOndemandProductInfoWrapper(const VLHostOndemandProductInfo& info)
      : productName_(info.productName.str()),
        version_(info.version.str()),
        downloadURL_(info.downloadUrl.str()),
        downloadPath_(info.downloadPath.str()) {}
  // Takes the same four fields from the other host record type, so users of the protocol need not
  // know which record a product came from.
  explicit VLOndemandProductInfoWrapper(const VLHostCommonModelInfo& info)
      : productName_(info.productName.str()),
        version_(info.version.str()),
        downloadURL_(info.downloadUrl.str()),
        downloadPath_(info.downloadPath.str()) {}

  std::string productName() const override { return productName_; }
  std::string version() const override { return version_; }
  std::string downloadURL() const override { return downloadURL_; }
  std::string downloadPath() const override { return downloadPath_; }

 private:
  // Being const, these also rule out assigning one wrapper to another.
  const std::string productName_, version_, downloadURL_, downloadPath_;
};
