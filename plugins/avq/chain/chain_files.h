#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/// The maximum-tardiness chain: Orvik2A turns a job file into numbers, AVQ schedules them, and A2Orvik
/// puts the names back. Jobs and machines travel as codes counted from 1.
namespace Chain {

inline constexpr char kInstanceFile[] = "data.in";
inline constexpr char kScheduleFile[] = "data.out";
inline constexpr char kJobMapFile[] = "data.j";
inline constexpr char kMachineMapFile[] = "data.m";

/// The first line of the instance file holds this many numbers after the job count; nothing uses them.
inline constexpr int kUnusedHeaderNumbers = 8;

/// The converters' limits. The solver's own are tighter.
inline constexpr std::size_t kMaxJobs = 100;
inline constexpr std::size_t kMaxMachines = 50;
inline constexpr std::size_t kMaxRouteLength = 50;

/// Fails on a job or machine label that is too long for the mapping files.
void CheckLabel(const std::string& label);

/// A converter's only argument, the base name of the exchange files. Fails on any other command line.
std::string BaseName(const std::vector<std::string>& arguments);

/// Opens a file for reading, or fails with the message.
std::ifstream OpenFile(const std::filesystem::path& path, const std::string& message);

/// Replaces a file by the text, all at once, or fails and leaves it as it was.
void WriteFile(const std::filesystem::path& path, const std::string& text);

} // namespace Chain
