#pragma once

#include "corvu/db/recordset_def.h"
#include "corvu/db/row.h"
#include "corvu/foundation/threads/progress.h"
#include "corvu/foundation/threads/thread.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/thrown_text.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Testing {

enum class EDriver { Sqlite, Postgres };

void PrintTo(EDriver driver, std::ostream* stream);

/// A connection to an empty database.
class TDatabaseTest : public testing::Test
{
protected:
    explicit TDatabaseTest(EDriver driver) : m_driver(driver) {}
    void SetUp() override;

    bool IsPostgres() const { return m_driver == EDriver::Postgres; }
    /// Connects anew, so that what a tap says of the driver takes effect.
    void Reopen();
    /// The first value of the result as text, or "null". It is read with plain ODBC calls.
    std::string Ask(const std::string& query);
    /// The table numbers (n, name) with the rows (1, 'n1'), (2, 'n2') and so on.
    void CreateNumbers(int count);

    EDriver m_driver;
    TScratchFolder m_folder;
    CString m_connect;
    CorvuDB::CDatabaseCv m_db;
    CorvuDB::CRecordsetCv m_rs;
};

struct Sqlite : TDatabaseTest
{
    Sqlite() : TDatabaseTest(EDriver::Sqlite) {}
};

struct Postgres : TDatabaseTest
{
    Postgres() : TDatabaseTest(EDriver::Postgres) {}
};

struct BothDrivers : testing::WithParamInterface<EDriver>, TDatabaseTest
{
    BothDrivers() : TDatabaseTest(GetParam()) {}
};

struct TProgressLog : Corvu::TProgress
{
    void ProcessSQLMsg(const char* text) override { messages += text; }
    void SetTotalClicks(double value) override { total = value; }
    void AddClick(double count) override { clicks.push_back(count); }

    std::string messages;
    double total = 0;
    std::vector<double> clicks;
};

/// Builds the columns and the rows, each value from its text; a null pointer is a null.
void Fill(CorvuDB::CRecordsetCv& recordset, const std::vector<CorvuDB::CRecordsetDef::TColDef>& columns,
          const std::vector<std::vector<const char*>>& rows = {});

/// Builds the integer column n with the values 1 to count.
void FillNumbers(CorvuDB::CRecordsetCv& recordset, int count);

/// Waits ten seconds for the worker to end. When it still runs, the test fails and the test program ends
/// at once, so that a call that never returns fails plainly, whatever time-out the test runs under.
void RequireFinished(const CorvuThread::CThread& worker, const char* what);

} // namespace Testing
