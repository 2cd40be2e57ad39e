/* A game's own small launcher for the launcher's tests: starts "game.exe" beside it with its own
   arguments and exits at once, the way many games start their real program. */
#include <string.h>
#include <windows.h>

int main(void) {
    char line[MAX_PATH + 1024] = "game.exe";
    const char* own = GetCommandLineA();
    /* The arguments follow the program's name, quoted or not. */
    if (*own == '"') {
        own = strchr(own + 1, '"');
        own = own ? own + 1 : "";
    } else {
        while (*own && *own != ' ') ++own;
    }
    strncat(line, own, sizeof line - strlen(line) - 1);
    STARTUPINFOA startup = {sizeof startup};
    PROCESS_INFORMATION started;
    if (!CreateProcessA(NULL, line, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &started)) return 1;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}
