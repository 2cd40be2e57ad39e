#pragma once
// A program folder in /tmp in which a document is made and saved like at a real start and end.

#include <gtest/gtest.h>

#include <memory>

#include "launcher/catalogue/document.h"
#include "tests/support/temp_folder.h"

namespace tovi::test {

inline std::string Reference(const std::string& name) {
    return ReadFile(std::string(TOVI_TEST_DATA) + "/" + name);
}

class CatalogueTest : public testing::Test {
protected:
    std::string Ini() const { return folder / "Tovi.ini"; }
    Document& Open() {
        doc = std::make_unique<Document>(env.services, folder.Executable());
        return *doc;
    }
    // The launcher's end: the settings saved, the document gone.
    void Close() {
        doc->Settings().Save();
        doc.reset();
    }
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
    std::unique_ptr<Document> doc;
};

}  // namespace tovi::test
