#pragma once
// A program folder in /tmp in which a document is created and destroyed like at a real start.

#include <gtest/gtest.h>

#include <memory>

#include "launcher/catalogue/tovi_doc.h"
#include "tests/support/temp_folder.h"

namespace tovi::test {

inline std::string Reference(const std::string& name) {
    return ReadFile(std::string(TOVI_TEST_DATA) + "/" + name);
}

class CatalogueTest : public testing::Test {
protected:
    std::string Ini() const { return folder / "Tovi.ini"; }
    ToviDoc& Open() {
        doc = std::make_unique<ToviDoc>(env.services, folder.Executable());
        return *doc;
    }
    void Close() { doc.reset(); }
    // The reference catalogue with its group folders and an empty log for every game.
    void InstallSample() {
        WriteFile(Ini(), Reference("sample.ini"));
        MakeDir(folder / "アクション");
        MakeDir(folder / "RPG");
        WriteFile(folder / "アクション/ソフト表示.Log", "");
        WriteFile(folder / "アクション/Disc Game.Log", "");
        WriteFile(folder / "RPG/長い冒険.Log", "");
    }

    TempFolder folder;
    TestEnv env;
    std::unique_ptr<ToviDoc> doc;
};

}  // namespace tovi::test
