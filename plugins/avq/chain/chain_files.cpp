#include "plugins/avq/chain/chain_files.h"

#include "plugins/avq/chain/failure.h"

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
    std::filesystem::path draft = path;
    draft += ".tmp";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();

    std::error_code error;
    if (file)
        std::filesystem::rename(draft, path, error);
    if (!file || error) {
        std::filesystem::remove(draft, error);
        throw TFailure("Cannot write " + path.filename().string() + "!\n");
    }
}

} // namespace Chain
