#pragma once
// A private PostgreSQL server from the machine's own packages, for tests and load runs: a
// fresh cluster in a temporary folder, reachable only through a Unix socket in that folder,
// stopped and removed at the end. Run as root, the server runs as the "postgres" user, which
// is how the package's own tools must be run.
#include <string>

namespace testpg {

class TempPostgres {
public:
    TempPostgres() = default;
    ~TempPostgres();
    TempPostgres(const TempPostgres&) = delete;
    TempPostgres& operator=(const TempPostgres&) = delete;

    // False with `why` when no server could be started; `installed` says whether the
    // PostgreSQL server package is there at all (only then is skipping honest).
    bool Start(std::string* why, bool* installed);
    // libpq connection string for the "postgres" database.
    std::string Conninfo() const;
    // Runs SQL through libpq; the first column of the first row, or "ERROR: ...".
    std::string Query(const std::string& sql) const;

private:
    bool RunAsOwner(const std::string& program, const std::string& args);
    std::string dir_, bin_;
    int port_ = 0;
    bool started_ = false;
};

}  // namespace testpg
