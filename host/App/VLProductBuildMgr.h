#pragma once

// How the client was built and installed.
class VLProductBuildMgr {
 public:
  // YES when installed from the administrators' package.
  static bool isITPackage();
  // Simulated host (NO at start).
  static void setITPackageForTesting(bool isITPackage);
};
