// The settings updater. It migrates a settings file of the older layout; until that migration
// is built it changes nothing and says so.

#include <cstdio>

int main() {
    std::fputs("mig110: the settings migration is not available in this build.\n", stderr);
    return 0;
}
