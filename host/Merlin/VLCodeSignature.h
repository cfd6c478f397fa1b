#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Detached Ed25519 signatures of component bundles. A signed bundle folder
// holds "_CodeSignature/CodeResources" (JSON: the SHA-256 of every file and
// the target of every link, by relative path) and "_CodeSignature/
// CodeSignature" (the 64-byte signature of those exact bytes). Keys are PEM
// text. Anything that is not a signed folder fails the check.
namespace VLCodeSignature {

struct KeyPair {
  std::string publicKeyPem;
  std::string privateKeyPem;
};

std::optional<KeyPair> generateKeyPair();

// Who signed: the team identifier and the signing authority the seal names.
struct Signer {
  std::string team;
  std::string authority;
};

// Seals every entry of the folder (replacing an earlier seal), naming the
// signer when one is given.
bool signBundle(const std::filesystem::path& bundle, const std::string& privateKeyPem, std::string* error = nullptr,
                const std::optional<Signer>& signer = std::nullopt);

// The signer a valid seal names; nullopt when the check fails or it names none.
std::optional<Signer> verifiedSigner(const std::filesystem::path& bundle, const std::string& publicKeyPem,
                                     std::string* reason = nullptr);

// The seal is signed by the key and matches the folder. Without resources,
// entries under a "Resources" folder are not compared.
bool verifyBundle(const std::filesystem::path& bundle, const std::string& publicKeyPem, bool validateResources,
                  std::string* reason = nullptr);

}  // namespace VLCodeSignature
