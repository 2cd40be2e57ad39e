/* A tiny Windows program for the launcher's tests: writes its first argument to "game-arg.txt"
   in its working folder, waits two seconds, the way a short game would run, and writes
   "game-done.txt" as it ends. */
#include <stdio.h>
#include <windows.h>

int main(int argc, char** argv) {
    FILE* out = fopen("game-arg.txt", "w");
    if (!out) return 1;
    fputs(argc > 1 ? argv[1] : "", out);
    fclose(out);
    Sleep(2000);
    FILE* done = fopen("game-done.txt", "w");
    if (done) fclose(done);
    return 0;
}
