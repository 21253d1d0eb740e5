#pragma once

#include <string_view>
#include <vector>

namespace Vq {

class TJobList;
class TWorkcenterList;

/// The numbers of the machines that may process an operation.
struct TEligibility
{
    int operation = 0;
    std::vector<int> machines;
};

/// Replaces the list by the workcenter records of a problem text.
void ReadWorkcenterList(std::string_view text, TWorkcenterList& workcenters);

/// Replaces the list by the job records of a problem text, and returns the machines that each operation
/// names. A record that is cut short keeps its complete operations, without links.
std::vector<TEligibility> ReadJobList(std::string_view text, TJobList& jobs);

} // namespace Vq
