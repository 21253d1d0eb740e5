#include "tests/support/program_run.h"

#include "tests/support/scratch_folder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace Testing {

std::string ProgramPath(const std::string& name)
{
    return ORVIK_PROGRAM_DIR "/" + name;
}

std::string SourcePath(const std::string& name)
{
    return ORVIK_SOURCE_DIR "/" + name;
}

TProgramResult RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                          const std::string& input)
{
    const TScratchFolder streams;
    const std::string inputPath = streams.Write("input", input);
    const std::string outputPath = streams.Write("output", "");

    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        setsid();
        dup2(open(inputPath.c_str(), O_RDONLY | O_CLOEXEC), STDIN_FILENO);
        dup2(open(outputPath.c_str(), O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
        dup2(STDOUT_FILENO, STDERR_FILENO);
        if (chdir(folder.c_str()) == 0)
            execvp(argv[0], argv.data());
        _exit(127);
    }

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), streams.Read("output")};
}

} // namespace Testing
