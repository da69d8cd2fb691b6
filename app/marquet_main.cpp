// MARQUET, the mailing-label program, on the terminal.
#include <cstdio>
#include <string>
#include <vector>

int main(int, char**) {
    // The terminal console is not in this build yet; the program runs on it once it is.
    std::fputs("MARQUET: this build has no terminal console yet.\n", stderr);
    return 1;
}
