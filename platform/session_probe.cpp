#include "platform/session_probe.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <poll.h>
#include <sys/select.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using TDescriptors = std::vector<int>;

/// The entries of a folder of /proc that are named by a number. They may vanish at any moment.
std::vector<fs::path> NumberedEntries(const fs::path& folder)
{
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (std::atoi(it->path().filename().c_str()) > 0)
            entries.push_back(it->path());
    }
    return entries;
}

std::string FirstLine(const fs::path& file)
{
    std::string line;
    std::ifstream stream(file);
    std::getline(stream, line);
    return line;
}

struct TTaskStatus
{
    char state = 'X';

    bool IsAlive() const { return state != 'X' && state != 'Z'; }
    bool IsAsleep() const { return state == 'S'; }
};

TTaskStatus ReadStatus(const fs::path& task)
{
    // The fields follow the program's name, which is in parentheses and may itself hold any character.
    const std::string line = FirstLine(task / "stat");
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    TTaskStatus status;
    fields >> status.state;
    return status;
}

std::vector<fs::path> LivingMembers(int session)
{
    std::vector<fs::path> members = NumberedEntries("/proc");
    std::erase_if(members, [session](const fs::path& process) {
        return getsid(std::atoi(process.filename().c_str())) != session || !ReadStatus(process).IsAlive();
    });
    return members;
}

/// An array in the thread's memory; empty when it cannot be read.
template <class T>
std::vector<T> ReadMemory(const fs::path& thread, unsigned long address, unsigned long count)
{
    std::vector<T> values(count);
    std::ifstream memory;
    memory.rdbuf()->pubsetbuf(nullptr, 0);
    memory.open(thread / "mem", std::ios::binary);
    memory.seekg(std::streamoff(address));
    memory.read(reinterpret_cast<char*>(values.data()), std::streamsize(count * sizeof(T)));
    return memory ? values : std::vector<T>();
}

TDescriptors PolledDescriptors(const fs::path& thread, unsigned long address, unsigned long count)
{
    TDescriptors descriptors;
    for (const pollfd& entry :
         ReadMemory<pollfd>(thread, address, std::min<unsigned long>(count, FD_SETSIZE))) {
        if (entry.events & POLLIN)
            descriptors.push_back(entry.fd);
    }
    return descriptors;
}

TDescriptors SelectedDescriptors(const fs::path& thread, unsigned long address, unsigned long count)
{
    constexpr unsigned long kWordBits = 8 * sizeof(unsigned long);
    count = std::min<unsigned long>(count, FD_SETSIZE);
    const auto words = ReadMemory<unsigned long>(thread, address, (count + kWordBits - 1) / kWordBits);

    TDescriptors descriptors;
    for (unsigned long bit = 0; bit < count && !words.empty(); ++bit) {
        if (words[bit / kWordBits] >> (bit % kWordBits) & 1)
            descriptors.push_back(int(bit));
    }
    return descriptors;
}

TDescriptors EpolledDescriptors(const fs::path& thread, unsigned long set)
{
    // One line for each, such as "tfd: 0 events: 19 data: 0".
    TDescriptors descriptors;
    std::ifstream info(thread / "fdinfo" / std::to_string(set));
    for (std::string line; std::getline(info, line);) {
        std::istringstream fields(line);
        std::string key, eventsKey;
        int descriptor = 0;
        unsigned events = 0;
        if (fields >> key >> descriptor >> eventsKey >> std::hex >> events && key == "tfd:" &&
            events & POLLIN)
            descriptors.push_back(descriptor);
    }
    return descriptors;
}

/// The descriptors from which a blocked system call expects input.
TDescriptors AwaitedDescriptors(const fs::path& thread, long call, unsigned long first, unsigned long second)
{
    switch (call) {
    case SYS_read:
    case SYS_readv:
        return {int(first)};
#ifdef SYS_poll
    case SYS_poll:
#endif
    case SYS_ppoll:
        return PolledDescriptors(thread, first, second);
#ifdef SYS_select
    case SYS_select:
#endif
    case SYS_pselect6:
        return SelectedDescriptors(thread, second, first);
#ifdef SYS_epoll_wait
    case SYS_epoll_wait:
#endif
    case SYS_epoll_pwait:
        return EpolledDescriptors(thread, first);
    default:
        return {};
    }
}

EInputWait SleeperInputWait(const fs::path& thread, const std::string& terminalPath)
{
    const std::string line = FirstLine(thread / "syscall");
    if (line.empty())
        return EInputWait::Perhaps;

    std::istringstream fields(line);
    long call = -1;
    unsigned long first = 0, second = 0;
    if (!(fields >> call >> std::hex >> first >> second))
        return EInputWait::No;

    for (const int descriptor : AwaitedDescriptors(thread, call, first, second)) {
        std::error_code error;
        const fs::path source = fs::read_symlink(thread / "fd" / std::to_string(descriptor), error);
        if (source == terminalPath || source == "/dev/tty")
            return EInputWait::Yes;
    }
    return EInputWait::No;
}

} // namespace

bool IsSessionAlive(int session)
{
    return !LivingMembers(session).empty();
}

EInputWait GetSessionInputWait(int session, const std::string& terminalPath)
{
    bool anyAwake = false;
    bool anyUnknown = false;
    for (const fs::path& process : LivingMembers(session)) {
        for (const fs::path& thread : NumberedEntries(process / "task")) {
            if (!ReadStatus(thread).IsAsleep()) {
                anyAwake = true;
                continue;
            }
            const EInputWait wait = SleeperInputWait(thread, terminalPath);
            if (wait == EInputWait::Yes)
                return wait;
            anyUnknown |= wait == EInputWait::Perhaps;
        }
    }
    return anyUnknown && !anyAwake ? EInputWait::Perhaps : EInputWait::No;
}
