#pragma once

#include <string>

namespace Testing {

/// The connect string, without "ODBC;", of an SQLite database in that file.
std::string SqliteConnectString(const std::string& path);

/// The connect string of this process's own PostgreSQL cluster. The first call starts it, or throws; it is
/// stopped and removed when the process ends, even by a crash.
std::string PostgresConnectString();

} // namespace Testing
