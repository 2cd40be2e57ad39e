/*
 * Reports a failed check or a stray path on stderr, then aborts.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

namespace tovi::fuzz {

void Require(bool ok, const char* rule) {
    if (ok) return;
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
}

void AbortOnStray(const std::string& path) {
    std::fprintf(stderr, "a path outside the program folder: \"");
    for (unsigned char c : path) {
        // A backslash is escaped too, as \x5c, so an escape is never mistaken for the path's own
        // text.
        if (c >= 0x20 && c < 0x7f && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", c);
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

}  // namespace tovi::fuzz
