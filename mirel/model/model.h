#pragma once

// The one workspace of the process. Documents and views hold only pointers into it, and only the
// user-interface thread touches it.

#include "mirel/model/job.h"
#include "mirel/model/schedule.h"
#include "mirel/model/workcenter.h"

// The lists own their elements, but delete them only when told to.
TJobArray& Jobs();
TWorkcenterArray& Workcenters();
/// The log book.
TScheduleArray& Schedules();

/// Deletes the schedules, jobs and workcenters, and returns every mode to its state at start-up.
void ResetModel();

EShopType GetShopType();
/// A change fits the jobs to the new type, which invalidates the schedules.
void SetShopType(EShopType type);
/// Such as "Flow Shop".
CString GetJobKindName(EShopType type);
/// Does nothing while the machine park is empty.
void FitJobsToShop();
/// Deletes the jobs whose total processing time is 0; true when there were any.
bool RemoveEmptyJobs();
bool AnyJobHasDueDate();

/// True when a workcenter may have any number of machines, and false when it has exactly one.
bool IsFlexibleMode();
/// A change replaces all machines by default ones, which invalidates the schedules.
void SetFlexibleMode(bool flexible);
/// Such as "Flexible Workcenters".
CString GetMachineKindName(bool flexible);
/// Gives its default machine to every ordinary workcenter, and to every flexible one without machines.
void CreateDefaultMachines();
bool HasWorkcenters();
int TotalMachineCount();
bool AnySetupTimes();
bool AnyAvailabilityDates();

/// An environment is a shop type with ordinary or flexible workcenters. They are numbered from 0, "Single
/// Machine", to 5, "Flexible Job Shop".
inline constexpr int kEnvironmentCount = 6;

int GetEnvironment();
CString GetEnvironmentName(int environment);

constexpr bool EnvironmentIsFlexible(int environment)
{
    return environment % 2 != 0;
}

constexpr EShopType EnvironmentShopType(int environment)
{
    return EShopType(environment / 2);
}

/// The objective for which simplified exchange files are being written or read; 0 at all other times.
int GetSimplifiedNames();
/// While the objective is not 0, files have generic names (Wkc000, Wkc000.000, Job000), no comments or
/// colours, and weights only if the objective is weighted. Prefer `TSimplifiedNamesScope`.
void SetSimplifiedNames(int objective);

/// Keeps the simplified-names mode on for a scope, however that is left. Objective 0 leaves it off.
class TSimplifiedNamesScope
{
public:
    explicit TSimplifiedNamesScope(int objective) { SetSimplifiedNames(objective); }
    ~TSimplifiedNamesScope() { SetSimplifiedNames(0); }
    TSimplifiedNamesScope(const TSimplifiedNamesScope&) = delete;
    TSimplifiedNamesScope& operator=(const TSimplifiedNamesScope&) = delete;
};

/// How far the ATCS rule looks ahead.
struct TAtcsParameters
{
    double k1 = 1; ///< scales the slack
    double k2 = 1; ///< scales the setup time
};

TAtcsParameters& AtcsParameters();

/// The running time in seconds of a schedule that is read without one.
int GetDefaultRunningTime();
void SetDefaultRunningTime(int seconds);
