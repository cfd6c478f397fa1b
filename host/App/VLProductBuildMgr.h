#pragma once

// How the client was built and installed.
class VLProductBuildMgr {
 public:
  // YES when installed from the administrators' package.
  static bool isITPackage();
  // The special build flavour that hides upgrading and the account's second line.
  static bool isBuildForQRV();
  // Simulated host (NO at start).
  static void setITPackageForTesting(bool isITPackage);
  static void setBuildForQRVForTesting(bool on);
};
