// SPDX-License-Identifier: GPL-3.0-or-later
// Swaps two names in a folder, over and over for the seconds given, as a
// second user on the machine might while another user's program walks a
// path through one of them: swapnames FOLDER NAME OTHER SECONDS.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fputs("usage: swapnames FOLDER NAME OTHER SECONDS\n", stderr);
        return 2;
    }
    const int folder = ::open(argv[1], O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        std::perror(argv[1]);
        return 1;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[4]));
    long swaps = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::renameat2(folder, argv[2], folder, argv[3], RENAME_EXCHANGE) != 0) {
            std::perror("renameat2");
            return 1;
        }
        ++swaps;
    }
    std::printf("%ld\n", swaps);
    ::close(folder);
    return 0;
}
