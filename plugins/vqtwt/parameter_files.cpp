#include "plugins/vqtwt/parameter_files.h"

#include "plugins/vqtwt/failure.h"
#include "plugins/vqtwt/file_names.h"
#include "plugins/vqtwt/shop.h"
#include "plugins/vqtwt/text_file.h"

#include <sstream>

namespace Vqtwt {
namespace {

constexpr char kOption[] = "Option(0=Heuristic,1=Branch&Bound,2=Local_Search):";
constexpr char kObjective[] = "Objective(0=Makespan,1=Tardiness,2=Completion):";
constexpr char kSize[] = "Size(1->1x1;2->2x2;3->3x3;4->4x4;5->5x5;6->6x6;7->7x7;8->8x8;9->9x9;10->10x10):";
constexpr char kVersion[] = "Version(-1->all):";
constexpr char kInstance[] = "Instance(-1->all):";

constexpr char kOutputFile[] = "Output_File:";
constexpr char kK[] = "K(0.00001->MS;5.0->ATC;99999.0->WSPT;-1->automatic):";
constexpr char kSlack[] = "Slack_Active(0->active):";
constexpr char kLookAhead[] = "Look_Ahead(0->non_delay):";
constexpr const char* kSwitches[] = {
    "Print(1=YES,0=NO):",
    "Animation_Schedule_Machine(1=YES,0=NO):",
    "Animation_Reoptimization(1=YES,0=NO):",
    "Animation_Schedule_Operation(1=YES,0=NO):",
};

constexpr char kClusters[] = "Clusters_Description:";
constexpr char kMainBranches[] = "Number_Branches_Main:";
constexpr char kMainThreshold[] = "Threshold_Main:";
constexpr char kReoptimizations[] = "Number_Reoptimized:";
constexpr char kOracleBranches[] = "Number_Branches_Oracle:";
constexpr char kOracleThreshold[] = "Threshold_Oracle:";

constexpr const char* kBenchmarkNames[] = {"ABZ5", "ABZ6", "LA16", "LA17", "LA18", "LA19", "LA20", "LA21",
                                           "LA22", "LA23", "LA24", "MT10", "ORB1", "ORB2", "ORB3", "ORB4",
                                           "ORB5", "ORB6", "ORB7", "ORB8", "ORB9", "ORB10"};

constexpr int kLargestCount = std::numeric_limits<int>::max() / 2;

std::string GeneralText(int machineCount)
{
    std::ostringstream text;
    text << kOption << "\t0\n";
    text << kObjective << "\t1\n";
    text << kSize << '\t' << machineCount << '\n';
    text << kVersion << "\t\t0\n";
    text << kInstance << "\t\t0\n\n";
    for (std::size_t number = 0; number < std::size(kBenchmarkNames); ++number)
        text << kBenchmarkNames[number] << "\t\t: " << number << '\n';
    return text.str();
}

std::string RestText()
{
    std::ostringstream text;
    text << kOutputFile << "\t\t output \n";
    text << kK << "\t -1 \n";
    text << kSlack << "\t\t0\n";
    text << kLookAhead << "\t\t1500\n";
    for (const char* header : kSwitches)
        text << header << "\t\t0\n";
    return text.str();
}

std::string HeuristicText(int machineCount)
{
    std::ostringstream text;
    text << kClusters << '\n' << machineCount << '\n';
    for (int machine = 0; machine < machineCount; ++machine)
        text << "1\t" << machine << '\n';
    text << kMainBranches << "\t2\n";
    text << kMainThreshold << "\t0.0\n";
    text << kReoptimizations << '\t' << machineCount << '\n';
    text << kOracleBranches << '\t' << machineCount << '\n';
    text << kOracleThreshold << "\t0.0\n";
    text << "Number_Skips_Graph:\t0\n";
    text << "Upper_Bound_Factor:\t-1\n";
    return text.str();
}

void ExpectHeader(TTokenReader& reader, const char* header)
{
    if (reader.Token() != header)
        throw TFailure("ERROR the header is incorrect\n");
}

/// The value after the header, which the file must not leave out.
std::string ReadValue(TTokenReader& reader, const char* header)
{
    ExpectHeader(reader, header);
    std::string value = reader.Token();
    if (value.empty())
        throw TFailure("ERROR there in no paramenter\n");
    return value;
}

template <class TNumber = int>
TNumber ReadParameter(TTokenReader& reader, const char* header)
{
    return reader.ToNumber<TNumber>(ReadValue(reader, header));
}

/// Reads a whole number that must not be negative; `name` is what the message calls it.
int ReadCount(TTokenReader& reader, const char* header, const std::string& name)
{
    const auto count = ReadParameter<TValue>(reader, header);
    if (count < 0 || count > kLargestCount)
        throw TFailure("ERROR: (" + name + " < 0) || (" + name + " > INT_MAX/2) \n");
    return static_cast<int>(count);
}

} // namespace

void WriteParameterFiles(const std::filesystem::path& folder, int machineCount)
{
    WriteTextFile(folder / kHeuristicFile, HeuristicText(machineCount));
    WriteTextFile(folder / kRestFile, RestText());
    WriteTextFile(folder / kGeneralFile, GeneralText(machineCount));
}

const char* ReadGeneralFile(const std::filesystem::path& folder)
{
    TTokenReader reader(folder / kGeneralFile, "Archivo no encontrado\n");
    ReadParameter(reader, kOption);
    ReadParameter(reader, kObjective);
    const int size = ReadParameter(reader, kSize);
    ReadParameter(reader, kVersion);
    ReadParameter(reader, kInstance);

    if (size < 1 || size > kMaxMachines)
        reader.Fail("the size must be 1 to " + std::to_string(kMaxMachines));
    return kHeuristicFile;
}

void ReadRestFile(const std::filesystem::path& folder, TParameters& parameters)
{
    TTokenReader reader(folder / kRestFile, "Archivo par_rest no encontrado\n");
    ReadValue(reader, kOutputFile); // a name that nothing uses

    parameters.k = ReadParameter<double>(reader, kK);
    if (parameters.k <= 0 && parameters.k != kAutomaticK)
        throw TFailure("ERROR: wrong value par_K \n");

    parameters.slack = ReadCount(reader, kSlack, "par_slack_active");
    ReadCount(reader, kLookAhead, "par_look_ahead");
    for (const char* header : kSwitches)
        ReadParameter(reader, header);
}

void ReadHeuristicFile(const std::filesystem::path& path, TParameters& parameters)
{
    TTokenReader reader(path, "Archivo par_name_file_heuristic no encontrado\n");
    parameters.clusterMachines.clear();
    for (int left = ReadParameter(reader, kClusters); left > 0; --left) {
        if (reader.Number() != 1)
            reader.Fail("a cluster must have one machine");
        parameters.clusterMachines.push_back(reader.Number());
    }
    parameters.mainBranches = ReadCount(reader, kMainBranches, "par_max_branches_main");
    parameters.mainThreshold = ReadParameter<double>(reader, kMainThreshold);
    parameters.reoptimizations = ReadCount(reader, kReoptimizations, "par_reoptimization");
    parameters.oracleBranches = ReadCount(reader, kOracleBranches, "par_max_branches_oracle");
    parameters.oracleThreshold = ReadParameter<double>(reader, kOracleThreshold);
}

} // namespace Vqtwt
