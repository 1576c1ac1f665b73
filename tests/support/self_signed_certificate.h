#pragma once

#include <string>

// A throw-away certificate for a loopback TLS server: a fresh P-256 key and a
// self-signed certificate for 127.0.0.1 and localhost, valid for one day (or,
// for tests of refused peers, expired a day ago), made in memory. A client
// trusts it by taking certificate_pem as its only certificate authority.
struct SelfSignedCertificate {
  std::string certificate_pem;
  std::string private_key_pem;
};

enum class CertificateValidity { current, expired };

// Empty fields when OpenSSL cannot make one (it always can on a sound system).
SelfSignedCertificate make_self_signed_certificate(
    CertificateValidity validity = CertificateValidity::current);
