#pragma once

#include "plugins/vq/arrays.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Vq {

inline constexpr int kMaxMachines = 1000;

/// The machine park is larger than the solver supports. The message is meant for the user.
class TMachineLimitError : public std::runtime_error
{
public:
    TMachineLimitError();
};

/// Translates between the workbench's exchange files, which count from 0, and the solver's problem and
/// result texts, which number workcenters, machines, jobs and operations from 1 across the whole shop.
///
/// Call the three functions once each, in their order here. They throw a `std::exception` for a file that
/// cannot be read or written, or does not describe a shop.
class TExchange
{
public:
    explicit TExchange(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// Appends the workcenters of `_user.mch` and returns whether any has setup times.
    /// Throws `TMachineLimitError` for more than `kMaxMachines`.
    bool ConvertMachines(std::string& out);
    /// Appends the jobs of `_user.job`.
    void ConvertJobs(std::string& out);
    /// Writes `_user.seq`, whole or not at all.
    void WriteSequenceFile(const std::string& resultText, const std::string& objectiveName) const;

private:
    class TRecordReader;

    void ConvertMachine(TRecordReader& file, const std::string& setupLines, std::string& out);
    void ConvertOperation(const char* value, int job, std::string& out);

    std::filesystem::path m_folder;
    TArrayL m_firstMachine{1};        ///< by workcenter index; ends with the next free machine number
    TArrayL m_workcenterOfMachine{0}; ///< by machine number
    TArrayL m_jobOfOperation{0};      ///< by operation number
};

} // namespace Vq
