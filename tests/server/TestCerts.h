#pragma once
// A throwaway certificate authority and a server certificate it signed for 127.0.0.1 and
// localhost, made with the openssl tool into `dir`: ca.pem, server.pem, server.key. A second
// authority (other-ca.pem) signed nothing here, for "not trusted" cases.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testcerts {

inline bool Make(const std::filesystem::path& dir) {
    const std::string d = "'" + dir.string() + "'";
    const std::string key = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    const std::string ca = "-addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign";
    const std::string cmd =
        "cd " + d + " && openssl req -x509 " + key + " -keyout ca.key -out ca.pem -days 2 -subj '/CN=Pofo Test CA' " + ca +
        " && openssl req -x509 " + key + " -keyout other-ca.key -out other-ca.pem -days 2 -subj '/CN=Other CA' " + ca +
        " && openssl req " + key + " -keyout server.key -out server.csr -subj '/CN=127.0.0.1'" +
        " && printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\nbasicConstraints=CA:FALSE\\n' > server.ext" +
        " && openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2"
        " -extfile server.ext) >/dev/null 2>&1";
    return std::system(("(" + cmd).c_str()) == 0;
}

}  // namespace testcerts
