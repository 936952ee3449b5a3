// The dialog of a start that cannot use its data folder: in the player's language where the folder tells it.
#include "app/DataFolderDialog.h"

#include <gmock/gmock.h>

#include <fstream>

#include "app/App.h"
#include "engine/core/Resources.h"
#include "playtest/TempDir.h"

namespace zestora {
namespace {

using Reason = DataFolderError::Reason;
using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kEnglishTitle = "Zestora cannot start";
constexpr const char* kFrenchTitle = "Zestora ne peut pas démarrer";

// Takes the app's own default asset folders and no test texts, so a new wording of either title
// has to be followed in the constants above.
DialogWords WordsFor(const DataFolderError& error) {
    return DataFolderDialogWords(error, App::DefaultOptions().engine.assetDirs);
}

TEST(DataFolderDialog, SpeaksTheStoredLanguageElseEnglishAndChangesNothing) {
    struct Case {
        const char* preferences;
        const char* title;
    };
    // One complete file in French, then four ways to fall back to English: no file, JSON cut off
    // in the middle, an unknown language, and a number where a name belongs.
    const Case cases[] = {
        {R"({"ints":{"music":1},"floats":{},"strings":{"language":"French","name":"Ana"}})", kFrenchTitle},
        {nullptr, kEnglishTitle},
        {R"({"strings":{"language":)", kEnglishTitle},
        {R"({"strings":{"language":"Klingon"}})", kEnglishTitle},
        {R"({"strings":{"language":7}})", kEnglishTitle},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.preferences ? test.preferences : "no preferences");
        // A new folder for each case, so that no preferences are left over from the one before.
        const TempDir folder;
        const auto file = folder.Path() / "preferences.json";
        // The stream is a temporary and closes at the end of this statement, so the text is in the
        // file before WordsFor looks for it.
        if (test.preferences) std::ofstream(file) << test.preferences;

        const DialogWords words = WordsFor(DataFolderError(Reason::Taken, folder.Path()));
        EXPECT_EQ(words.title, test.title);
        EXPECT_THAT(words.text, HasSubstr(folder.Path().string()));
        // Another game may be running on the folder.
        EXPECT_EQ(Resources::ReadFile(file),
                  test.preferences ? std::optional<std::string>(test.preferences) : std::nullopt);
    }
}

TEST(DataFolderDialog, NamesTheFolderAndTheSystemsReason) {
    // /dev/null is no folder, so no preferences can lie below it and the title is English.
    const DialogWords unusable = WordsFor(DataFolderError(Reason::Unusable, "/dev/null/saves", "Not a directory"));
    EXPECT_EQ(unusable.title, kEnglishTitle);
    EXPECT_THAT(unusable.text, AllOf(HasSubstr("/dev/null/saves"), HasSubstr("Not a directory")));
    // There is no folder to name here, so the text must mention the option instead.
    EXPECT_THAT(WordsFor(DataFolderError(Reason::NoHome, {})).text, HasSubstr("--data-dir"));
}

}  // namespace
}  // namespace zestora
