#pragma once

#include "mirel/model/machine.h"
#include "mirel/model/operation.h"
#include "mirel/model/setup_matrix.h"

/// The smallest ready time of an empty queue.
inline constexpr TTime kNeverReady = INT64_MAX;

/// A group of like machines that share their setup times. An ordinary workcenter has exactly one.
class TWorkcenter : public TID, public TRelStat, private TDeletionWatch::TWatched
{
public:
    /// Unnamed and without machines.
    TWorkcenter();
    /// With that many machines in the flexible mode, and with its default machine otherwise.
    TWorkcenter(const TID& id, int machineCount, int release, char status);
    ~TWorkcenter() override;
    TWorkcenter(const TWorkcenter&) = delete;
    TWorkcenter& operator=(const TWorkcenter&) = delete;

    TMachine* FindMachine(const char* name) { return m_machines.FindKey(name); }
    /// Leaves one machine, with the workcenter's name, availability date and status. A first machine that
    /// exists stays the same object, so that the schedules may go on pointing to it.
    TMachine* CreateDefaultMachine();
    /// The base followed by the number, as in "Press.01"; never longer than an ID may be.
    static CString MakeMachineName(const char* base, int number);

    bool IsUsedByJobs() const;
    /// With `withOperations` the jobs' operations follow; otherwise they keep the old name.
    void Rename(const char* newName, bool withOperations);

    /// Works out the average processing and setup times, by which the ATCS rule scales.
    void ComputeAverages();

    /// With the lines of the machines, unless the mode implies them.
    void Write(CArchive& archive) const;
    void Read(const TTokenSet& record);

    TSetupMatrix m_setups;
    TMachineArray m_machines; ///< owned

    // What the dispatcher works on.
    TOperationArray m_queue;
    TTime m_smallestReady = 0;
    double m_averageSetup = 0;
    double m_averageProcessing = 1;
};

using TWorkcenterArray = TIDArray<TWorkcenter>;
