#include "mirel/model/workspace_files.h"

#include "mirel/model/model.h"
#include "mirel/model/record/record_line.h"
#include "mirel/model/record_keys.h"
#include "mirel/model/token_set.h"

#include "corvu/foundation/text/exc_message.h"
#include "mirel/res/model_texts.h"
#include "platform/archive.h"

#include <memory>

namespace {

template <class T>
T* FindReferenced(TIDArray<T>& list, const char* name, EKind kind)
{
    T* element = GetSimplifiedNames() ? list.FindByTrailingNumber(name) : list.FindKey(name);
    if (!element)
        ThrowNotExist(name, kind);
    return element;
}

class TSequenceFileReader
{
public:
    /// Returns the number of schedules dropped.
    int Read(CArchive& archive)
    {
        CString key, value;
        while (!ReadRecordLine(archive, key, value)) {
            if (EqualNoCase(key, m_scheduleKey))
                m_record.SetAt(m_scheduleKey, value);
            else if (EqualNoCase(key, kKeyComment) || EqualNoCase(key, kKeyColor) ||
                     EqualNoCase(key, kKeyTime))
                m_record.SetAt(key, value);
            else
                TakeSequenceLine(key, value);
        }
        FinishSchedule();
        return m_dropped;
    }

private:
    void TakeSequenceLine(const char* key, const char* value)
    {
        if (!m_record.IsEmpty()) {
            FinishSchedule();
            StartSchedule();
        }

        if (m_schedule && EqualNoCase(key, m_machineKey))
            m_sequence = m_schedule->FindSequence(ResolveMachineRef(value));
        else if (!m_schedule || !EqualNoCase(key, kKeyOperation))
            Corvu::ThrowMessage(IDS_INVALID_KEYWORD);
        else if (!m_sequence)
            ThrowBadOperation("", EKind::Schedule);
        else
            m_sequence->ReadOper(value);
    }

    void StartSchedule()
    {
        m_schedule = std::make_unique<TSchedule>();
        m_schedule->Read(m_record);
        m_record.RemoveAll();
    }

    void FinishSchedule()
    {
        if (m_schedule && m_schedule->CheckRead())
            Schedules().Add(m_schedule.release());
        else if (m_schedule)
            ++m_dropped;
        m_schedule.reset();
        m_sequence = nullptr;
    }

    const CString m_scheduleKey = TID::GetKindNameOf(EKind::Schedule);
    const CString m_machineKey = TID::GetKindNameOf(EKind::Machine);
    TTokenSet2 m_record;
    std::unique_ptr<TSchedule> m_schedule;
    TSequence* m_sequence = nullptr;
    int m_dropped = 0;
};

} // namespace

TMachine* ResolveMachineRef(const char* value)
{
    const CString reference = value;
    const int separator = reference.Find(GetSimplifiedNames() ? '.' : ';');
    const CString workcenterName = separator < 0 ? reference : reference.Left(separator);
    TWorkcenter* workcenter = FindReferenced(Workcenters(), workcenterName, EKind::Workcenter);
    if (!IsFlexibleMode())
        return workcenter->m_machines[0];

    const char* machineName = separator < 0 ? "" : value + separator + 1;
    CheckID(machineName, EKind::Machine);
    return FindReferenced(workcenter->m_machines, machineName, EKind::Machine);
}

int ReadSequenceFile(CArchive& archive)
{
    return TSequenceFileReader().Read(archive);
}

void SerializeSequenceFile(CArchive& archive)
{
    if (!archive.IsStoring()) {
        ReadSequenceFile(archive);
        return;
    }
    for (const TSchedule* schedule : Schedules())
        schedule->Write(archive);
}
