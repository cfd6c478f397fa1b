#pragma once

#include <filesystem>
#include <functional>
#include <optional>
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
  // A component bundle in the application's frameworks folder
  // ("Lottie.framework"); empty when it is not there. With checkVersion the
  // bundle must also carry a version.
  static std::string getBundleWithComponentName(const std::string& componentName, bool checkVersion);
  // The plug-ins folder of this application version ("Plugins/<version>");
  // empty without either.
  static std::string versionedPluginsDirectory();
  // Has the host's strings look again at the plug-ins' language packs.
  static void refreshPluginLocalizationBundles();
  // The application bundle (empty without one) and its built-in plug-ins
  // folder ("Contents/PlugIns").
  static std::string veltBundle();
  static std::string builtInPlugInsPath();
  // The running application's code-signing team identifier and signing
  // authority; nullopt when unavailable.
  static std::optional<std::string> getCodesignTeamIdentifer();
  static std::optional<std::string> getCodesignAuthority();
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
  static std::string veltCodeSignPublicKey();

  // Simulated host: where the resource bundle lies (empty: no bundle).
  static void setResourceBundleDirectoryForTesting(const std::filesystem::path& directory);
  // Replaces the signature check (nil: the real one), as a check that never
  // answers or answers late.
  using CodeSignCheck = std::function<void(const std::string& path, bool needValidateResources,
                                           std::function<void(bool valid)> completion)>;
  static void setCodeSignCheckForTesting(CodeSignCheck check);
  static void setBuildForArm64ForTesting(bool arm64);
  static void setCodesignIdentityForTesting(std::optional<std::string> team, std::optional<std::string> authority);
  static int localizationRefreshCountForTesting();
  // Every setting back to its first state.
  static void resetForTesting();
};
