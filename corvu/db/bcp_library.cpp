#include "corvu/db/bcp_library.h"

#include "platform/shared_library.h"

#include <memory>
#include <mutex>

namespace CorvuDB {

namespace {

constexpr TReturnCode kFailed = 0;
constexpr int kNoRowCount = -1;

struct TBinding
{
    bool FindAll()
    {
        return library.Find("bcp_initA", init) && library.Find("bcp_bind", bind) &&
               library.Find("bcp_batch", batch) && library.Find("bcp_done", done) &&
               library.Find("bcp_sendrow", sendRow);
    }

    TSharedLibrary library{TBcpLibrary::kFileName};
    TReturnCode (*init)(TOdbcHandle, const char* table, const char* dataFile, const char* errorFile,
                        int direction) = nullptr;
    TReturnCode (*bind)(TOdbcHandle, const void* data, int prefixSize, int dataSize, const void* terminator,
                        int terminatorSize, int type, int column) = nullptr;
    int (*batch)(TOdbcHandle) = nullptr;
    int (*done)(TOdbcHandle) = nullptr;
    TReturnCode (*sendRow)(TOdbcHandle) = nullptr;
};

constinit std::mutex loadSync;
constinit std::unique_ptr<TBinding> binding; // null, or complete

} // namespace

bool TBcpLibrary::Load()
{
    const std::scoped_lock lock(loadSync);
    if (!binding) {
        if (auto candidate = std::make_unique<TBinding>(); candidate->FindAll())
            binding = std::move(candidate);
    }
    return binding != nullptr;
}

void TBcpLibrary::Unload()
{
    const std::scoped_lock lock(loadSync);
    binding.reset();
}

TReturnCode TBcpLibrary::Init(TOdbcHandle connection, const char* table)
{
    constexpr int kIntoDatabase = 1;
    return binding ? binding->init(connection, table, nullptr, nullptr, kIntoDatabase) : kFailed;
}

TReturnCode TBcpLibrary::Bind(TOdbcHandle connection, const void* data, int type, int column)
{
    constexpr int kVariableLength = -10;
    static_assert(sizeof(TPrefix) == 4);
    return binding
               ? binding->bind(connection, data, sizeof(TPrefix), kVariableLength, nullptr, 0, type, column)
               : kFailed;
}

TReturnCode TBcpLibrary::SendRow(TOdbcHandle connection)
{
    return binding ? binding->sendRow(connection) : kFailed;
}

int TBcpLibrary::Batch(TOdbcHandle connection)
{
    return binding ? binding->batch(connection) : kNoRowCount;
}

int TBcpLibrary::Done(TOdbcHandle connection)
{
    return binding ? binding->done(connection) : kNoRowCount;
}

} // namespace CorvuDB
