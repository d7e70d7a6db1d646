// Faults found by the fault tests (tests/faults/kill_settings.py), kept as rows.

#include "tests/zini/zinisupport.h"

#include <fstream>
#include <string>

namespace {

// A save killed between creating its temporary file and renaming it leaves that file behind.
// Later saves must still replace the settings file, however many such files there are.
TEST(faultFindings, staleTemporaryFilesDoNotStopSaving) {
    const struct {
        const char *name;
        int staleFiles;
    } rows[] = {
        {"one killed save", 1},
        {"a hundred killed saves", 100},
        {"two hundred killed saves", 200},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        zinitest::temporaryDirectory directory;
        const std::string fileName = directory.file("settings.ini");
        for (int i = 0; i < row.staleFiles; ++i) {
            // fileName.tmp is the name save uses; the numbered names are those an earlier
            // version took when that one was taken.
            std::ofstream(fileName + ".tmp" + (i == 0 ? std::string() : std::to_string(i)))
                << "[main]\nlanguage=en\n";
        }
        zini::iniFile document;
        document["main"]["language"] = "nl";
        ASSERT_NO_THROW(document.save(fileName));
        zini::iniFile loaded;
        loaded.load(fileName);
        EXPECT_EQ(zinitest::dump(loaded), zinitest::dump(document));
    }
}

} // namespace
