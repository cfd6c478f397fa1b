#pragma once

// What the velt-host script tests share: the preambles their scripts start
// with, folders of a test's own, signed bundles served as components, and
// the checks of what velt-host printed.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "Foundation/NSPropertyListSerialization.h"
#include "Merlin/VLCodeSignature.h"
#include "support/ComponentServer.h"
#include "support/VeltHostRun.h"
#include "support/ZipWriter.h"

// The module loaded and started up, then the rest of the script.
inline std::string afterStartUp(const std::string& script) { return "init\nstartup\n" + script; }

// Started up with encryption usable: the key-backup bundle among the
// application's frameworks and voicemail encrypted. The key-backup service
// first answers from the account file of its kit, when one is named.
inline std::string afterEncryptionReady(const std::string& account, const std::string& script) {
  return afterStartUp((account.empty() ? "" : "kb-account " + account + "\n") + "kb-bundle in-app\n" +
                      "e2ee-voicemail on\n" + script);
}

// The lines that point velt-host at a test's folders and server.
inline std::string applicationSupportLine(const std::filesystem::path& folder) {
  return "application-support " + folder.string() + "\n";
}
inline std::string signingKeyLine(const std::filesystem::path& publicKey) {
  return "signing-key " + publicKey.string() + "\n";
}
inline std::string componentServerLine(const ComponentServer& server) {
  return "component-server " + server.baseURL() + "\n";
}

// Runs a lone velt-host over the script; answers its output, and whether it
// exited with 0.
inline std::string runScript(const std::string& script, bool& exitedCleanly,
                             const std::map<std::string, std::string>& files = {}) {
  VeltHostRun run = runVeltHostScript(script, files);
  exitedCleanly = run.exitedCleanly;
  return run.output;
}

// The same as a meeting process with no main process.
inline std::string runMeetingScript(const std::string& script, bool& exitedCleanly) {
  VeltHostRun run = runVeltHostScript(script, {}, "--process meeting --alone");
  exitedCleanly = run.exitedCleanly;
  return run.output;
}

// A folder of the test's own under /tmp, removed with all it holds at the
// end. Its path is short: socket paths are limited to 107 bytes.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "velt-test") {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (made()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool made() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A bundle's Info.plist, giving its version.
inline void writeBundleVersion(const std::filesystem::path& plist, const std::string& version) {
  writeFile(plist, NSPropertyListSerialization::dataWithPropertyList({{"CFBundleVersion", version}}).value());
}

// Signs the bundle with a key pair of its own; the public key is written to
// `publicKey`.
inline bool signWithNewKey(const std::filesystem::path& bundle, const std::filesystem::path& publicKey) {
  auto keys = VLCodeSignature::generateKeyPair();
  if (!keys || !VLCodeSignature::signBundle(bundle, keys->privateKeyPem)) return false;
  writeFile(publicKey, keys->publicKeyPem);
  return true;
}

// Everything in the folder, zipped, at the server's path.
inline void serveZipOf(ComponentServer& server, const std::string& path, const std::filesystem::path& folder) {
  server.serve(path, makeZip(zipEntriesOfFolder(folder, "")));
}

// The code-snippet component (type 1, product 5) at version 2.0, built and
// signed under `folder` (its public key in key.pem there) and served as the
// product's archive.
inline bool serveCodeSnippet(ComponentServer& server, const std::filesystem::path& folder) {
  auto bundle = folder / "build/CodeSnippet.bundle";
  writeBundleVersion(bundle / "Versions/A/Resources/Info.plist", "2.0");
  writeFile(bundle / "Versions/A/snippet", std::string(300000, 's'));
  if (!signWithNewKey(bundle, folder / "key.pem")) return false;
  serveZipOf(server, "/product-5.zip", folder / "build");
  return true;
}

inline void expectIn(const std::string& output, const std::string& text) {
  EXPECT_NE(output.find(text), std::string::npos) << text;
}

// Each part appears in the output after the end of the one before it; a
// missing part is reported and the next is looked for from the same place.
inline void expectInOrder(const std::string& output, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (const auto& part : parts) {
    auto found = output.find(part, at);
    EXPECT_NE(found, std::string::npos) << "missing after offset " << at << ": " << part;
    if (found != std::string::npos) at = found + part.size();
  }
}
