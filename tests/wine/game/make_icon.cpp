// Writes the test program's icon: a 32 and a 16 pixel image of one colour each.
#include <fstream>
#include <iostream>

#include "../icon_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_icon OUT.ico\n";
        return 2;
    }
    using tovi::test::SolidIconImage;
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << tovi::test::IcoFile(
        {{32, SolidIconImage(32, 0xff2080c0)}, {16, SolidIconImage(16, 0xffc08020)}});
    return out ? 0 : 1;
}
