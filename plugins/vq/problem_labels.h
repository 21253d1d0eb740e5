#pragma once

#include <string_view>

/// The labels of the problem text, the form in which the solver takes a shop. Its readers step over a
/// label by its width, without looking at it.
namespace Vq::Label {

inline constexpr std::string_view kWorkcenter = "Workcenter: ";
inline constexpr std::string_view kWorkcenterTask = "  task:  ";
inline constexpr std::string_view kMachines = "Machines";

inline constexpr std::string_view kBatchSize = "  batch size   : ";
inline constexpr std::string_view kSpeed = "  speed        : ";
inline constexpr std::string_view kMachineTask = "  task         : ";
inline constexpr std::string_view kInitialStatus = "  init status  : ";
inline constexpr std::string_view kAvailability = "  avail. time  : ";
inline constexpr std::string_view kMachineUser = "  user         : ";
inline constexpr std::string_view kSetupDefault = "  setup default: ";
inline constexpr std::string_view kSetupFrom = "        (";
inline constexpr std::string_view kSetupTo = ",";
inline constexpr std::string_view kSetupTime = ")  : ";
inline constexpr std::string_view kMachineEnd = ";";

inline constexpr std::string_view kJob = "Job: ";
inline constexpr std::string_view kRelease = "  release : ";
inline constexpr std::string_view kDueDate = "  duedate : ";
inline constexpr std::string_view kWeight = "  weight  : ";
inline constexpr std::string_view kOperations = "Operations";

inline constexpr std::string_view kProcessingTime = "  process time   : ";
inline constexpr std::string_view kOperationRelease = "  release time   : ";
inline constexpr std::string_view kPriorOperations = "  prior operation: ";
inline constexpr std::string_view kEligibleMachines = "  process machine: ";
inline constexpr std::string_view kStatus = "  machine status : ";
inline constexpr std::string_view kOperationUser = "  user           : ";

/// A machine or an operation begins with "#00012 -- name".
inline constexpr std::string_view kItem = "#";
inline constexpr std::string_view kItemName = " -- ";

} // namespace Vq::Label
