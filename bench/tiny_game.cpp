// A game for measuring starts: says it runs with one byte on its standard output and ends.

#include <unistd.h>

int main() {
    char running = 'r';
    return ::write(1, &running, 1) == 1 ? 0 : 1;
}
