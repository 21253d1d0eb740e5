#include "plugins/avq/chain/chain_files.h"

#include "plugins/avq/chain/failure.h"
#include "plugins/common/whole_file.h"

namespace Chain {

namespace {

constexpr std::size_t kMaxLabelLength = 9;
constexpr std::size_t kMaxBaseNameLength = 47;

} // namespace

void CheckLabel(const std::string& label)
{
    CheckLimit(label.size(), kMaxLabelLength, "characters in the label " + label);
}

std::string BaseName(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        throw TFailure("Wrong number of parameters!\n");
    CheckLimit(arguments.front().size(), kMaxBaseNameLength, "characters in the base name");
    return arguments.front();
}

std::ifstream OpenFile(const std::filesystem::path& path, const std::string& message)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw TFailure(message);
    return file;
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    if (!PluginCommon::ReplaceFile(path, text))
        throw TFailure("Cannot write " + path.filename().string() + "!\n");
}

} // namespace Chain
