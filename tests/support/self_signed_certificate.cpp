/*
 * Makes a throw-away certificate in memory: a fresh P-256 key, a certificate filled in and
 * self-signed with it, then both written out as PEM text through memory BIOs. Freer lets
 * unique_ptr release each OpenSSL object on every return path. A failure before the PEM writing
 * gives both fields empty; a failing PEM write empties only its own field.
 */
#include "support/self_signed_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

// A deleter whose type names the OpenSSL free function, so each handle alias needs no stored
// function pointer.
template <auto free_function>
struct Freer {
  template <typename T>
  void operator()(T* p) const {
    free_function(p);
  }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Freer<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Freer<BIO_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Freer<X509_EXTENSION_free>>;

bool add_extension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is its own issuer and subject, as it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  ExtPtr ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
  // The extension is released here whether or not it was added; -1 appends it after any others.
  return ext && X509_add_ext(cert, ext.get(), -1) == 1;
}

template <typename Writer>
std::string to_pem(Writer write) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  if (!bio || write(bio.get()) != 1) return {};
  char* data = nullptr;
  // The memory BIO's data is not NUL-terminated, so its returned length sets the string's size.
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

bool fill_certificate(X509* cert, EVP_PKEY* key, CertificateValidity validity) {
  constexpr long seconds_per_day = 24 * 3600;
  const bool expired = validity == CertificateValidity::expired;
  long serial = 0;
  RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial);
  X509_NAME* name = X509_get_subject_name(cert);
  // Version 2 means X.509 v3. The mask keeps the serial positive. Current: from an hour ago to a
  // day ahead; expired: from two days ago to one day ago.
  return X509_set_version(cert, 2) == 1 &&
         ASN1_INTEGER_set(X509_get_serialNumber(cert), serial & 0x7fffffff) == 1 &&
         X509_gmtime_adj(X509_getm_notBefore(cert), expired ? -2 * seconds_per_day : -3600) != nullptr &&
         X509_gmtime_adj(X509_getm_notAfter(cert), expired ? -seconds_per_day : seconds_per_day) != nullptr &&
         X509_set_pubkey(cert, key) == 1 &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                    reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0) == 1 &&
         X509_set_issuer_name(cert, name) == 1 &&
         add_extension(cert, NID_basic_constraints, "critical,CA:TRUE") &&
         add_extension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign") &&
         add_extension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
         X509_sign(cert, key, EVP_sha256()) > 0;
}

}  // namespace

SelfSignedCertificate make_self_signed_certificate(CertificateValidity validity) {
  KeyPtr key(EVP_EC_gen("P-256"));
  CertPtr cert(X509_new());
  if (!key || !cert || !fill_certificate(cert.get(), key.get(), validity)) return {};
  return {to_pem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); }), to_pem([&](BIO* bio) {
            return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
          })};
}
