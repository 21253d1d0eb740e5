// Prints a prompt and waits for its standard input, in the way that the argument names.

#include <cstdlib>
#include <string_view>

#include <poll.h>
#include <sys/epoll.h>
#include <sys/prctl.h>
#include <sys/select.h>
#include <unistd.h>

namespace {

bool Wait(std::string_view way)
{
    if (way == "select") {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(STDIN_FILENO, &set);
        return select(STDIN_FILENO + 1, &set, nullptr, nullptr, nullptr) == 1;
    }
    if (way == "poll") {
        pollfd entry = {STDIN_FILENO, POLLIN, 0};
        return poll(&entry, 1, -1) == 1;
    }
    if (way == "epoll") {
        const int set = epoll_create1(0);
        epoll_event event = {EPOLLIN, {}};
        return epoll_ctl(set, EPOLL_CTL_ADD, STDIN_FILENO, &event) == 0 &&
               epoll_wait(set, &event, 1, -1) == 1;
    }
    char character = 0;
    return read(STDIN_FILENO, &character, 1) == 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view way = argc > 1 ? argv[1] : "";
    if (way == "secretly")
        prctl(PR_SET_DUMPABLE, 0);
    return write(STDOUT_FILENO, "?", 1) == 1 && Wait(way) ? EXIT_SUCCESS : EXIT_FAILURE;
}
