#include "mirel/model/workspace_files.h"

#include "mirel/model/model.h"
#include "mirel/model/record/record_line.h"
#include "mirel/model/record_gatherer.h"
#include "mirel/model/record_keys.h"

#include "corvu/foundation/text/exc_message.h"
#include "mirel/res/model_texts.h"
#include "platform/archive.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace {

constexpr char kKeyShop[] = "Shop";
/// By `EShopType`.
constexpr std::array kShopNames = {"Single", "Flow", "Job"};

EShopType ParseShopType(std::string_view name)
{
    const auto found = std::find(kShopNames.begin(), kShopNames.end(), name);
    if (found == kShopNames.end())
        Corvu::ThrowMessage(IDS_INVALID_SHOP_NAME);
    return EShopType(found - kShopNames.begin());
}

TJob* LastJob()
{
    return Jobs().IsEmpty() ? nullptr : Jobs()[Jobs().GetSize() - 1];
}

void CheckLastJobHasWork()
{
    if (const TJob* job = LastJob(); job && job->GetTotalProcessingTime() == 0)
        Corvu::ThrowMessage(IDS_JOB_WITHOUT_OPERATIONS, job->m_name);
}

class TJobFileReader : TRecordGatherer
{
public:
    void Read(CArchive& archive)
    {
        ReadLines(archive);
        CheckLastJobHasWork();
    }

    /// After a fault: a job counts as finished once it has work and the next one has begun.
    void DropUnfinishedJob()
    {
        if (m_newestJob && (!m_record.HasKey(m_jobKey) || m_newestJob->GetTotalProcessingTime() == 0))
            Jobs().DestroyExact(m_newestJob);
    }

private:
    void TakeLine(const char* key, const char* value) override
    {
        if (EqualNoCase(key, kKeyShop))
            SetShopType(ParseShopType(value));
        else if (EqualNoCase(key, m_jobKey))
            StartRecord(m_jobKey, value);
        else if (EqualNoCase(key, kKeyOperation))
            StartRecord(kKeyOperation, value);
        else
            m_record.SetAt(key, value);
    }

    void TakeRecord() override
    {
        if (m_record.HasKey(m_jobKey))
            AddJob();
        else if (m_record.HasKey(kKeyOperation))
            AddOperation();
    }

    void AddJob()
    {
        CheckLastJobHasWork();
        auto job = std::make_unique<TJob>();
        job->Read(m_record);
        m_newestJob = job.release();
        Jobs().Add(m_newestJob);
    }

    void AddOperation() const
    {
        TJob* job = LastJob();
        if (!job)
            ThrowBadOperation("", EKind::Job);
        if (GetShopType() == EShopType::Single && !job->m_route.IsEmpty())
            Corvu::ThrowMessage(IDS_MORE_THAN_ONE_OPERATION, job->m_name);
        auto operation = std::make_unique<TOperation>(job);
        operation->Read(m_record);
        job->m_route.Add(operation.release());
    }

    const CString m_jobKey = TID::GetKindNameOf(EKind::Job);
    TJob* m_newestJob = nullptr; ///< of this file
};

void ReadJobPool(CArchive& archive)
{
    TJobFileReader reader;
    try {
        reader.Read(archive);
    } catch (...) {
        reader.DropUnfinishedJob();
        FitJobsToShop();
        throw;
    }
    FitJobsToShop();
}

void WriteJobPool(CArchive& archive)
{
    WriteRecordLine(archive, 0, kKeyShop, kShopNames.at(std::size_t(GetShopType())));
    for (const TJob* job : Jobs()) {
        job->Write(archive);
        for (const TOperation* operation : job->m_route)
            operation->Write(archive);
        WriteRecordEnd(archive);
    }
}

} // namespace

void SerializeJobFile(CArchive& archive)
{
    if (archive.IsStoring())
        WriteJobPool(archive);
    else
        ReadJobPool(archive);
}

EShopType FindLowestShopType(CArchive& archive)
{
    EShopType lowest = GetShopType();
    for (CString key, value; !ReadRecordLine(archive, key, value);) {
        if (EqualNoCase(key, kKeyShop))
            lowest = std::min(lowest, ParseShopType(value.View()));
    }
    return lowest;
}
