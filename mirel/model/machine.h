#pragma once

#include "mirel/model/deletion_watch.h"
#include "mirel/model/id.h"
#include "mirel/model/id_array.h"
#include "mirel/model/rel_stat.h"

class TOperation;
class TWorkcenter;

/// A machine of a workcenter, which owns it once it is added to the workcenter's machines.
class TMachine : public TID, public TRelStat, private TDeletionWatch::TWatched
{
public:
    /// Unnamed, with the workcenter's availability date and status.
    explicit TMachine(TWorkcenter* workcenter);
    TMachine(TWorkcenter* workcenter, const char* name, int release, char status);

    /// Takes the machine out of its workcenter and deletes it.
    void RemoveFromWorkcenter();

    /// The job's operation on this machine's workcenter. Throws `CExcMessage` when there is no such job or
    /// operation.
    TOperation* FindJobOperation(const char* jobName) const;

    void Write(CArchive& archive) const;
    void Read(const TTokenSet& record);

    TWorkcenter* m_workcenter;
};

using TMachineArray = TIDArray<TMachine>;
