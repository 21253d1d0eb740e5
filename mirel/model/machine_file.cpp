#include "mirel/model/workspace_files.h"

#include "mirel/model/model.h"
#include "mirel/model/record/record_line.h"
#include "mirel/model/record_gatherer.h"

#include "corvu/foundation/text/exc_message.h"
#include "corvu/foundation/text/messages.h"
#include "mirel/res/model_texts.h"
#include "platform/archive.h"

#include <memory>

namespace {

constexpr char kKeyFlexible[] = "Flexible";
constexpr char kKeyOrdinary[] = "Ordinary";
constexpr char kKeyOrdinaryAlias[] = "Single";

bool IsOrdinaryKey(const char* key)
{
    return EqualNoCase(key, kKeyOrdinary) || EqualNoCase(key, kKeyOrdinaryAlias);
}

class TMachineFileReader : TRecordGatherer
{
public:
    void Read(CArchive& archive) { ReadLines(archive); }

private:
    void TakeLine(const char* key, const char* value) override
    {
        if (EqualNoCase(key, kKeyFlexible))
            SetFlexibleMode(true);
        else if (IsOrdinaryKey(key))
            SetFlexibleMode(false);
        else if (EqualNoCase(key, m_workcenterKey) || EqualNoCase(key, m_workcenterAlias))
            StartRecord(m_workcenterKey, value);
        else if (EqualNoCase(key, m_machineKey))
            StartRecord(m_machineKey, value);
        else
            m_record.SetAt(key, value);
    }

    void TakeRecord() override
    {
        if (m_record.HasKey(m_workcenterKey))
            AddWorkcenter();
        else if (m_record.HasKey(m_machineKey))
            AddMachine();
    }

    void AddWorkcenter() const
    {
        auto workcenter = std::make_unique<TWorkcenter>();
        workcenter->Read(m_record);
        Workcenters().Add(workcenter.release());
    }

    /// An ordinary workcenter implies its machine, so there the record is only checked.
    void AddMachine() const
    {
        if (!HasWorkcenters())
            Corvu::ThrowMessage(IDS_INVALID_MACHINE);
        TWorkcenter* workcenter = Workcenters()[Workcenters().GetSize() - 1];
        auto machine = std::make_unique<TMachine>(workcenter);
        machine->Read(m_record);
        if (IsFlexibleMode())
            workcenter->m_machines.Add(machine.release());
    }

    const CString m_workcenterKey = TID::GetKindNameOf(EKind::Workcenter);
    const CString m_workcenterAlias = Corvu::AfxString(IDS_WORD_WORKSTATION);
    const CString m_machineKey = TID::GetKindNameOf(EKind::Machine);
};

void ReadMachinePark(CArchive& archive)
{
    try {
        TMachineFileReader().Read(archive);
    } catch (...) {
        CreateDefaultMachines();
        throw;
    }
    CreateDefaultMachines();
}

void WriteMachinePark(CArchive& archive)
{
    WriteRecordLine(archive, 0, IsFlexibleMode() ? kKeyFlexible : kKeyOrdinary);
    for (const TWorkcenter* workcenter : Workcenters()) {
        workcenter->Write(archive);
        WriteRecordEnd(archive);
    }
}

} // namespace

void SerializeMachineFile(CArchive& archive)
{
    if (archive.IsStoring())
        WriteMachinePark(archive);
    else
        ReadMachinePark(archive);
}

bool DeclaresOrdinaryPark(CArchive& archive)
{
    for (CString key, value; !ReadRecordLine(archive, key, value);) {
        if (IsOrdinaryKey(key))
            return true;
    }
    return false;
}
