/*
 * Runs a private PostgreSQL server for as long as the object lives. Start finds the installed
 * tools, makes a temporary folder, creates a database cluster in it and waits for the server to
 * come up; the destructor stops the server and deletes the folder. The tools go through
 * RunAsOwner, which gives up root in a child process. Conninfo and Query are of use only after
 * Start has returned true.
 */
#include "tests/server/TempPostgres.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace testpg {
namespace fs = std::filesystem;

namespace {

// The newest /usr/lib/postgresql/N/bin that has initdb.
std::string findBin() {
    std::vector<std::string> found;
    std::error_code ec;
    // If the directory does not exist, the error_code makes the loop run zero times, and the empty
    // result means not installed.
    for (auto& e : fs::directory_iterator("/usr/lib/postgresql", ec))
        if (fs::exists(e.path() / "bin/initdb")) found.push_back((e.path() / "bin").string());
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.back();
}

}  // namespace

// True only if the tool exits with 0. A failed fork, death by signal and the child's own 126 and
// 127 all come back as false, with the tool's output appended to tool.log.
bool TempPostgres::RunAsOwner(const std::string& program, const std::string& args) {
    // The shell runs the tool with the folder's owner as its user; root is refused by initdb.
    std::string cmd = "'" + bin_ + "/" + program + "' " + args + " >>'" + dir_ + "/tool.log' 2>&1";
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (geteuid() == 0) {
            passwd* pw = getpwnam("postgres");
            // The group is changed first, because after setuid the process no longer has the right
            // to change it.
            if (!pw || setgid(pw->pw_gid) != 0 || setuid(pw->pw_uid) != 0) _exit(126);
        }
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit keeps the child from running the parent's exit
        // handlers or flushing its copied output buffers.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool TempPostgres::Start(std::string* why, bool* installed) {
    bin_ = findBin();
    *installed = !bin_.empty();
    if (bin_.empty()) {
        *why = "no PostgreSQL server here (Debian package postgresql)";
        return false;
    }
    if (geteuid() == 0 && !getpwnam("postgres")) {
        *why = "running as root and there is no postgres user to run the server as";
        return false;
    }
    std::string pattern = (fs::temp_directory_path() / "pofo-pg-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return *why = "mkdtemp failed", false;
    // Set only once the folder exists, so the destructor never removes a folder that was not made
    // here.
    dir_ = pattern;
    // mkdtemp gives access to its creator alone, so when root made the folder the postgres user
    // could not write its log or data there.
    if (geteuid() == 0) {
        passwd* pw = getpwnam("postgres");
        if (chown(dir_.c_str(), pw->pw_uid, pw->pw_gid) != 0) return *why = "cannot hand the folder to postgres", false;
    }
    // Gives 40000 to 59999, so process 12345 gets 52345. With no network listener the number only
    // distinguishes the socket's file name.
    port_ = 40000 + int(getpid() % 20000);
    if (!RunAsOwner("initdb", "-D '" + dir_ + "/data' -U postgres --auth=trust -E UTF8 --no-sync")) {
        *why = "initdb failed (see " + dir_ + "/tool.log)";
        return false;
    }
    // Only the socket in our folder: nothing listens on the network.
    std::string options = "-k " + dir_ + " -p " + std::to_string(port_) + " -c listen_addresses=''";
    // `-w -t 60` waits up to 60 seconds for startup to finish, so success means the server is
    // ready for connections.
    if (!RunAsOwner("pg_ctl", "-D '" + dir_ + "/data' -l '" + dir_ + "/server.log' -w -t 60 -o \"" + options + "\" start")) {
        *why = "pg_ctl start failed (see " + dir_ + "/server.log)";
        return false;
    }
    started_ = true;
    return true;
}

TempPostgres::~TempPostgres() {
    // The server has to stop before its files are deleted; fast mode disconnects open clients and
    // does not wait for them.
    if (started_) RunAsOwner("pg_ctl", "-D '" + dir_ + "/data' -m fast -w stop");
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
}

std::string TempPostgres::Conninfo() const {
    // libpq takes a host that begins with a slash as the directory of a Unix socket.
    return "host=" + dir_ + " port=" + std::to_string(port_) + " dbname=postgres user=postgres";
}

// Returns the first column of the first row, an empty string if there are no rows or the value is
// null, or text starting with "ERROR: ". A new connection is made per call, so session settings
// and temporary tables do not carry over.
std::string TempPostgres::Query(const std::string& sql) const {
    PGconn* db = PQconnectdb(Conninfo().c_str());
    // Keeps notices from the statement out of the test output, where libpq would print them by
    // default.
    PQclear(PQexec(db, "SET client_min_messages = warning"));
    std::string out;
    PGresult* res = PQexec(db, sql.c_str());
    if (PQresultStatus(res) == PGRES_TUPLES_OK && PQntuples(res) > 0) out = PQgetvalue(res, 0, 0);
    else if (PQresultStatus(res) != PGRES_COMMAND_OK && PQresultStatus(res) != PGRES_TUPLES_OK)
        out = std::string("ERROR: ") + PQerrorMessage(db);
    PQclear(res);
    PQfinish(db);
    return out;
}

}  // namespace testpg
