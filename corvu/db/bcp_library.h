#pragma once

#include "corvu/db/odbc_types.h"

namespace CorvuDB {

/// The bulk-copy functions of the database's client library, which is loaded on demand and then kept.
/// Without it, every call reports a failure.
class TBcpLibrary
{
public:
    static constexpr const char* kFileName = "libsqlncli.so";
    /// The connection attribute that must be switched on before connecting.
    static constexpr int kConnectAttribute = 1219;
    static constexpr int kSwitchedOn = 1;
    /// What Init, Bind and SendRow return when they succeed.
    static constexpr TReturnCode kSucceeded = 1;
    /// The length that stands before each bound value.
    using TPrefix = int;

    /// False when the library or one of its functions is missing; a later call tries anew.
    static bool Load();
    /// No bulk copy may be under way. It happens by itself when the program ends.
    static void Unload();

    static TReturnCode Init(TOdbcHandle connection, const char* table);
    /// The data is a prefix followed by a value of the bulk-copy type; columns count from 1.
    static TReturnCode Bind(TOdbcHandle connection, const void* data, int type, int column);
    static TReturnCode SendRow(TOdbcHandle connection);
    /// Commits, and returns the number of rows that the server took since the last batch, or -1.
    static int Batch(TOdbcHandle connection);
    /// As Batch, and ends the copy.
    static int Done(TOdbcHandle connection);
};

} // namespace CorvuDB
