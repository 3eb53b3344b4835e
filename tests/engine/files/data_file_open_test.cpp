// Opening a data file: what counts as missing, why a file that is there
// cannot be read, and whether the questionnaire open before is still whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <optional>
#include <sys/stat.h>

#include "document/menu_state.h"
#include "files/data_file_load.h"
#include "files/data_file_save.h"
#include "files/file_header.h"
#include "runtime/file_errors.h"
#include "runtime/large_blocks.h"
#include "support/data_file_builder.h"
#include "support/scripted_ui.h"
#include "support/survey_fixture.h"

namespace kz {
namespace {

// Each test gets a fresh temporary folder and a UI that records boxes and answers them from a
// script.
class DataFileOpenTest : public test::SurveyFixture {
protected:
    QTemporaryDir dir_;
    test::ScriptedUi ui_;
};

TEST_F(DataFileOpenTest, OnlyANameTheOpenCannotFindIsMissing)
{
    ASSERT_TRUE(test::WriteBytes(dir_.filePath("a.kz"), "data"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.kz"));
    // A name that does not exist, a folder, and a path under a regular file are all reported as
    // not found.
    for (const char* name : {"none.kz", "folder.kz", "a.kz/b.kz"}) {
        QString path = dir_.filePath(name);
        ui_.expectBox(vbOK);
        EXPECT_EQ(LoadDataFile(workspace, settings, path, OpenQuestionnaire), NothingLoaded);
        EXPECT_EQ(ui_.boxes().back().prompt, path + QStringLiteral("が見つかりません"));
        EXPECT_EQ(ui_.boxes().back().style, vbCritical);
    }
}

TEST_F(DataFileOpenTest, AFailureTellsWhetherTheOpenQuestionnaireIsStillWhole)
{
    const QString previous = dir_.filePath("previous.kz");
    ASSERT_TRUE(test::WriteDataFile(previous, test::RichDataFile(1003)));
    const QString pipe = dir_.filePath("pipe.kz");
    // A FIFO, which the load must refuse before it can block on it.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    test::DataFileFixture cut = test::RichDataFile(1003);
    // The sample count says 4 while the tail is removed, so reading runs past the end.
    cut.SampleCountField = 4;
    cut.Tail.reset();
    const QString damaged = dir_.filePath("damaged.kz");
    ASSERT_TRUE(test::WriteDataFile(damaged, cut));
    const struct {
        const char* what;
        QString path;
        QString reason;
        bool discarded;  // the open questionnaire was gone when the failure came
        // The index of the large block to refuse, or -1 for none; 0 makes loading the previous
        // file fail for memory.
        long refusedBlock = -1;
    } cases[] = {
        {"a pipe", pipe, FileErrorText(ENODEV), false},
        {"a device", QStringLiteral("/dev/zero"), FileErrorText(ENODEV), false},
        // A file that opens but fails every read from its start.
        {"a file that cannot be read", QStringLiteral("/proc/self/mem"),
         QStringLiteral("ファイルの読み書きでエラーが発生しました。(エラー番号 5)"), false},
        {"a file cut short", damaged, QStringLiteral("ファイルの終わりを越えて読み込もうとしました"), true},
        {"a file larger than the memory left", previous, QStringLiteral("メモリが足りません。"), true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString path = previous;
        // Reloads the previous file and marks it modified, so every case starts from the same
        // unsaved document.
        ASSERT_EQ(LoadDataFile(workspace, settings, path, OpenQuestionnaire), DataFileLoaded);
        SetModified(document);
        ui_.expectBox(vbOK);
        path = c.path;
        {
            // The refusal lives only for this load, so the next case's reload is not refused.
            const std::optional<LargeBlockRefusal> refusal =
                c.refusedBlock < 0 ? std::nullopt : std::make_optional<LargeBlockRefusal>(c.refusedBlock);
            EXPECT_EQ(LoadDataFile(workspace, settings, path, OpenQuestionnaire), NothingLoaded);
        }
        // Added only when the failure came after the open questionnaire was discarded.
        const QString destroyed =
            QStringLiteral("\r\n今まで扱っていたデータも破壊されているので保存はしないで下さい。");
        EXPECT_EQ(
            ui_.boxes().back().prompt,
            c.reason + QStringLiteral("\r\n") + c.path
                + QStringLiteral("\r\n** "
                                 "ファイル関係のエラーの場合、ディスク接続不良・破損、データ破損、またはデータがK"
                                 "elvorzun用でない可能性があります。")
                + (c.discarded ? destroyed : QString()));
        EXPECT_EQ(ui_.boxes().back().style, vbExclamation);
        // A discarded questionnaire must be blocked from saving; an untouched one must not.
        EXPECT_EQ(IsUnsavable(document), c.discarded);
        if (!c.discarded) {
            // Untouched, with its changes, and it saves.
            EXPECT_EQ(survey.Title, QStringLiteral("顧客満足度調査"));
            EXPECT_EQ(SampleCount(samples), 3);
            EXPECT_TRUE(IsModified(document));
            EXPECT_EQ(document.CurrentFilePath, previous);
            // Saving back to its own path proves the untouched questionnaire is still whole.
            EXPECT_TRUE(SaveDataFile(workspace, settings, document.CurrentFilePath));
        }
    }
}

}  // namespace
}  // namespace kz
