#pragma once

#include <filesystem>
#include <functional>
#include <string>

// The host's bundle helper: where the application and its components live,
// bundle versions and the check of a component's signature.
class VQBundleHelper {
 public:
  // Path of a resource of the host's resource bundle; empty when the host has none.
  static std::string resBundlePathForResource(const std::string& name, const std::string& type);

  // Locations. The application bundle is a folder laid out as on the
  // original platform ("Contents/Frameworks", "Contents/Resources",
  // "Contents/Info.plist"); the application-support folder is
  // "$XDG_DATA_HOME/Velt" (else "~/.local/share/Velt"), the plug-ins folder
  // its "Plugins", the plug-ins frameworks folder that one's "Frameworks".
  static std::string veltPrivateFrameworksPath();
  static std::string veltPluginsFrameworksPath();
  static std::string veltPluginsPath();
  static std::string veltApplicationSupportPath();
  // The plug-ins folder of this application version ("Plugins/<version>");
  // empty without either.
  static std::string versionedPluginsDirectory();
  // Has the host's strings look again at the plug-ins' language packs.
  static void refreshPluginLocalizationBundles();
  // pathForResource:ofType: of veltBundle; empty when there is no such file.
  static std::string veltBundlePathForResource(const std::string& name, const std::string& type);

  // CFBundleVersion of a bundle ("Contents/Info.plist", else
  // "Resources/Info.plist"); empty when it has none.
  static std::string getBundleVersion(const std::string& bundlePath);
  // The application bundle's own version.
  static std::string mainBundleVersion();
  static bool isBuildForArm64();

  // Whether the bundle carries a valid signature by the host's code-signing
  // key. The completion runs once, on a thread of the helper's own. With no
  // key configured every bundle is invalid.
  static void hasValidVeltCodeSignWithPath(const std::string& path, bool needValidateResources,
                                           std::function<void(bool valid)> completion);

  // The same check, answered before the call returns (NO when no answer
  // comes within 10 s).
  static bool hasValidVeltCodeSign(const std::string& path, bool needValidateResources = false);

  // Host settings: the application bundle (the main bundle; none: no in-app
  // components and no modules list), the application-support folder, and the public key
  // (PEM) that component signatures must verify against.
  static void setApplicationBundlePath(const std::filesystem::path& bundle);
  static void setApplicationSupportPath(const std::filesystem::path& folder);
  static void setVeltCodeSignPublicKey(const std::string& publicKeyPem);

  // Simulated host: where the resource bundle lies (empty: no bundle).
  static void setResourceBundleDirectoryForTesting(const std::filesystem::path& directory);
  // Replaces the signature check (nil: the real one), as a check that never
  // answers or answers late.
  using CodeSignCheck = std::function<void(const std::string& path, bool needValidateResources,
                                           std::function<void(bool valid)> completion)>;
  static void setCodeSignCheckForTesting(CodeSignCheck check);
  static void setBuildForArm64ForTesting(bool arm64);
  static int localizationRefreshCountForTesting();
  // Every setting back to its first state.
  static void resetForTesting();
};
