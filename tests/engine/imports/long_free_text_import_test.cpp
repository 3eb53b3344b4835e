// A free text as long as a data file keeps, and one byte longer, through
// every import: the first is stored and saved, the second refused as the
// entry window refuses a bad record, and every later save still succeeds.
#include <gtest/gtest.h>

#include <QDir>

#include <functional>

#include "files/data_file_load.h"
#include "files/data_file_save.h"
#include "files/file_header.h"
#include "imports/import_entry.h"
#include "imports/network_answer_import.h"
#include "model/sample_table.h"
#include "runtime/cp932.h"
#include "support/import_fixture.h"
#include "support/long_free_texts.h"
#include "support/network_survey.h"
#include "support/scripted_ui.h"

namespace kz::test {
namespace {

// The network questionnaire: Q0 choice 3 takes a free text; one reply line.
class LongFreeTextImport : public ImportFixture {
protected:
    void SetUp() override
    {
        BuildNetworkSurvey(*this);
        document.WWWDistName = QStringLiteral("cafe1");
        settings.IDRangeLow = 1;
        settings.IDRangeHigh = 100;
        csv.noEssay = true;
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("in")));
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("out")));
    }

    // Enters a record as the entry window does for the import window.
    ImportedEntry Enter(std::optional<Long> ID, const QString& reply)
    {
        QString text = reply + QStringLiteral("\r\n");
        return EnterImportedRecord(workspace, settings, ID, text, nullptr);
    }

    // The one record of a delimited or text input file, entered.
    ImportedEntry ImportFile(const QByteArray& bytes, Format format)
    {
        const std::vector<ImportRecord> records = ReadAll(bytes, format);
        EXPECT_EQ(records.size(), 1u);
        if (records.empty() || records[0].kind != ImportRecord::Kind::Sample)
            return {};
        return Enter(records[0].ID, records[0].reply);
    }

    // The one answer of a posted answer file in the answer folder, entered.
    ImportedEntry ImportNetworkAnswer(const QByteArray& bytes)
    {
        const WWWFolders folders{folder.filePath(QStringLiteral("in")), folder.filePath(QStringLiteral("out"))};
        QFile file(QDir(folders.answerDir).filePath(QStringLiteral("answer.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ImportedEntry entry;
        WWWImportView view;
        view.showFile = [](const QString&, qint64) {};
        ImportWWWAnswers(
            workspace, folders, {document.WWWDistName, -1},
            [&](const WWWAnswer& answer) {
                entry = Enter(std::nullopt, WWWReplyText(survey, answer));
                return entry.result == ImportedEntry::Result::Stored ? HandOver::Stored : HandOver::Refused;
            },
            view);
        return entry;
    }

    ScriptedUi ui;
};

TEST_F(LongFreeTextImport, TextsUpToWhatTheFileKeepsAreStoredAndSavedLongerOnesRefused)
{
    const struct {
        const char* name;
        std::function<ImportedEntry(const QString&)> import;
    } imports[] = {
        {"delimited", [this](const QString& text) { return ImportFile(ToCp932("7,3," + text), Format::Delimited); }},
        {"text input",
         [this](const QString& text) { return ImportFile(ToCp932("ID=7\r\n3/" + text + "/-"), Format::TextInput); }},
        {"network answers",
         [this](const QString& text) {
             return ImportNetworkAnswer(ToCp932("KZDSTNCTNNAME=cafe1&KZANSQ0=KZCHQ0C3&KZESQ0C3=" + text + u'&'));
         }},
    };
    const QString path = folder.filePath(QStringLiteral("long.kz"));
    for (const auto& import : imports) {
        for (const LongFreeText& t : FreeTextsAtTheLimit()) {
            SCOPED_TRACE(std::string(import.name) + ", " + t.name);
            samples.Samples.clear();
            const ImportedEntry entry = import.import(t.text);
            if (t.fits) {
                ASSERT_EQ(entry.result, ImportedEntry::Result::Stored) << entry.Status.toStdString();
            } else {
                EXPECT_EQ(entry.result, ImportedEntry::Result::Refused);
                EXPECT_EQ(entry.Status, FreeTextTooLong(1));
            }
            // The save succeeds either way, and keeps the text taken in.
            ASSERT_TRUE(SaveDataFile(workspace, settings, path));
            Workspace loaded;
            Settings computer;
            QString file = path;
            ASSERT_EQ(LoadDataFile(loaded, computer, file, OpenQuestionnaire), 1);
            ASSERT_EQ(SampleCount(loaded.samples), 1);
            EXPECT_EQ(loaded.samples.Samples.texts(0).text(0), t.fits ? t.text : QString());
        }
    }
}

}  // namespace
}  // namespace kz::test
