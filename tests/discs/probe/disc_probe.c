/* A tiny Windows program for the disc image tests: prints what Windows says of a drive letter,
   its type (GetDriveTypeA), its volume label and serial number (GetVolumeInformationA), and the
   first bytes of a file on it, the checks old games make of their CD. With a third argument it
   writes that to the file it names instead, as a game played by the launcher must. */
#include <stdio.h>
#include <windows.h>

int main(int argc, char** argv) {
    char root[4] = "D:\\";
    char label[MAX_PATH + 1] = "";
    char path[MAX_PATH];
    char bytes[33] = "";
    DWORD serial = 0;
    FILE* file;
    if (argc < 3) return 2;
    if (argc > 3 && !freopen(argv[3], "w", stdout)) return 3;
    root[0] = argv[1][0];
    printf("type=%u\n", GetDriveTypeA(root));
    if (GetVolumeInformationA(root, label, sizeof label, &serial, NULL, NULL, NULL, 0))
        printf("label=%s\nserial=%08lx\n", label, (unsigned long)serial);
    else
        printf("label?=%lu\n", (unsigned long)GetLastError());
    snprintf(path, sizeof path, "%c:\\%s", root[0], argv[2]);
    file = fopen(path, "rb");
    if (file) {
        bytes[fread(bytes, 1, 32, file)] = 0;
        fclose(file);
        printf("file=%s", bytes);
    } else {
        printf("file?\n");
    }
    return 0;
}
