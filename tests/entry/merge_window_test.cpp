/*
 * Tests for the import and export window (frmMerge), run through the entry-window fixture. Each
 * test writes its input in code page 932 into a temporary folder and starts an import through the
 * window controller. It queues replies to message boxes with script.onMessage before the click
 * that raises them, then presses the window's buttons. Afterwards it checks the button states, the
 * counters, the preview window and the samples left in samples.Samples. The helpers below read the
 * four buttons in the order Idle uses, and replace or inspect the entry window's reply box.
 */
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QMessageBox>
#include <QSet>
#include <QTextBlock>
#include <QTimer>

#include "entry/frm_merge.h"
#include "entry/frm_preview.h"
#include "entry_window_fixture.h"
#include "host/long_job.h"
#include "host/settings.h"
#include "model/sample_table.h"
#include "runtime/cp932.h"
#include "support/listed_rows.h"
#include "widgets/beep.h"

namespace kz::test {
namespace {

using widgets::Forms;

class MergeWindowTest : public EntryWindowTest {
protected:
    // Encodes text with ToCp932, so file sizes are counted in those bytes, and writes it into the
    // temporary folder, truncating any earlier file of that name. If the file cannot be opened,
    // the test fails but the path is still returned.
    QString WriteFile(const QString& name, const QString& text)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ToCp932(text));
        return path;
    }
    // Starting an import loads the entry window and frmMerge together; the returned reference is
    // the frmMerge that Forms reports as loaded.
    frmMerge& StartImport(const QString& format, const QString& label, const QString& path)
    {
        windows.startImport(format, label, path);
        auto* merge = Forms::loaded<frmMerge>();
        EXPECT_NE(merge, nullptr);
        return *merge;
    }
    // 進む, 一つ戻って進む and 閉じる on, 中止 off.
    const QList<bool> Idle = {true, true, false, true};
    // Reads the buttons in the same order as Idle: go, back, stop, close.
    static QList<bool> Enabled(const frmMerge& merge)
    {
        return {merge.cmdGo->isEnabled(), merge.cmdBack->isEnabled(), merge.cmdStop->isEnabled(),
                merge.cmdClose->isEnabled()};
    }
    // The user replaces the reply in the entry window by typing `keys`
    // ("\r" is Enter, which commits).
    static void Retype(frmAddData& entry, const QString& keys)
    {
        // Ctrl+A selects the whole reply first, so the typed keys replace it rather than add to
        // it.
        entry.txtReply->setFocus();
        QTest::keyClick(entry.txtReply, Qt::Key_A, Qt::ControlModifier);
        Type(entry, keys);
    }
    // The colours the reply box's text is drawn in.
    static QSet<QRgb> TextColours(const frmAddData& entry)
    {
        QSet<QRgb> colours;
        // Visits every fragment of every block; the set keeps each colour once, so a size of 1
        // means the text is drawn in one colour throughout.
        for (QTextBlock block = entry.txtReply->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                colours << it.fragment().charFormat().foreground().color().rgb();
        }
        return colours;
    }

    // Removed with its files when the fixture is destroyed, so each test starts from an empty
    // folder.
    QTemporaryDir folder;
};

// Each case gives the window title and the index of the frameMake frame that should be the only
// one visible; -1 means that no frame is shown and the import panel is shown instead.
TEST_F(MergeWindowTest, TheFormatChoosesTheCaptionAndWhatTheWindowShows)
{
    // Set before the window is created, so txtDir[0] can be compared with it below.
    settings.WWWAnswerDir = QStringLiteral("/answers");
    auto& merge = Forms::instance<frmMerge>();
    merge.show();
    const struct {
        const char* format;
        const char* caption;
        int frame;
    } cases[] = {{"OUTPUT", "CSV書き出し", 2},
                 {"CSV", "取り込み", 2},
                 {"WWWHTML", "ﾈｯﾄﾜｰｸｱﾝｹｰﾄ作成", 0},
                 {"WWWANS", "取り込み", 1},
                 {"TXT", "取り込み", -1}};
    for (const auto& c : cases) {
        // Changing the format label's caption is all it takes to switch the title and the frames;
        // no other call is made.
        merge.lblFormat->setCaption(QString::fromUtf8(c.format));
        EXPECT_EQ(merge.windowTitle(), QString::fromUtf8(c.caption));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(merge.frameMake[size_t(i)]->isVisible(), i == c.frame) << c.format << " frame " << i;
        EXPECT_EQ(merge.importPanel->isVisible(), c.frame < 0) << c.format;
    }
    // One entry per question plus the "(識別しない)" item at index 0.
    EXPECT_EQ(merge.cmbDistQno->count(), survey.QuestionCount + 1);
    EXPECT_EQ(merge.txtDir[0]->text(), settings.WWWAnswerDir);
    EXPECT_EQ(merge.cmbDistQno->itemText(0), "(識別しない)");
    // The settings frame covers the panel until its settings are taken.
    merge.lblFormat->setCaption("CSV");
    // Tab separator, single quote and no essays are chosen here, and csvSettings must report these
    // same choices after cmdConfig.
    merge.optTab->click();
    merge.optSingle->click();
    merge.chkNoEssay->click();
    merge.cmdConfig->click();
    EXPECT_FALSE(merge.frameMake[2]->isVisible());
    EXPECT_TRUE(merge.importPanel->isVisible());
    const CsvSettings csv = merge.csvSettings();
    EXPECT_EQ(csv.separator, u'\t');
    EXPECT_EQ(csv.quote, u'\'');
    EXPECT_TRUE(csv.noEssay);
    // A label's access key needs the box it names, or the "&" shows as it stands.
    for (const QLabel* label : merge.findChildren<QLabel*>()) {
        if (label->text().contains(u'&')) {
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
}

TEST_F(MergeWindowTest, TheImportWindowStaysInFrontOfTheEntryWindowItOpens)
{
    // Each import format opens the entry window. Both forms are unloaded and events are flushed,
    // so the next round starts with no forms loaded.
    for (const char* format : {"TXT", "CSV", "WWWANS"}) {
        frmMerge& merge = StartImport(format, "", WriteFile("input.csv", "1,1\r\n"));
        EXPECT_TRUE(Forms::loaded<frmAddData>()->isVisible() && QTest::qWaitForWindowActive(&merge)) << format;
        Forms::unload(*Forms::loaded<frmAddData>());
        Forms::unload(merge);
        FlushEvents();
    }

    // While it is open, the entry window does not close.
    frmMerge& merge = StartImport("CSV", "区切り形式", WriteFile("input.csv", "1,1\r\n"));
    // The refused close must beep exactly once and show one message that begins with the import
    // window's title.
    const int beeps = widgets::BeepCount();
    script.onMessage(vbOK);
    Forms::loaded<frmAddData>()->cmdClose->click();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].text,
              merge.windowTitle() + QStringLiteral("ウィンドウが開いているうちはこのウィンドウは閉じられません"));
    EXPECT_EQ(widgets::BeepCount(), beeps + 1);
    ASSERT_NE(Forms::loaded<frmAddData>(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&merge)) << "the import window brought forward";
}

TEST_F(MergeWindowTest, ARefusedRecordWaitsForItsCorrectionAndIsReadAgainWithoutTrippingOverItself)
{
    Open();
    // Records are separated by blank lines. Record 2's "9/" opens an essay answer that is never
    // closed, which the entry window refuses. The last record has no ID line.
    const QString path = WriteFile("input.txt", "ID=1\r\n1\r\n23\r\n1\r\n\r\nID=2\r\n9/\r\n\r\n3\r\n/x/\r\n2\r\n");
    frmMerge& merge = StartImport("TXT", "Kelvorzun入力形式", path);
    // The size is counted in bytes of the written file, not in characters of the text.
    EXPECT_EQ(merge.lblFileLen->text(), QString::number(QFileInfo(path).size()));
    auto& entry = *Forms::loaded<frmAddData>();
    const QString unclosed = QStringLiteral("記述回答文が//でくくれていません。");

    script.onMessage(vbOK);  // the entry window refuses record 2
    merge.cmdGo->click();
    EXPECT_EQ(entry.stbInput->text(), unclosed);
    // While a refused record waits for correction, only 中止 is enabled.
    EXPECT_EQ(Enabled(merge), (QList<bool>{false, false, true, false}));
    EXPECT_EQ(merge.lblInportNum->text(), "1");
    // Record 2 is already stored, empty, while it waits.
    EXPECT_GE(FindSamplePos(samples.Samples, 2), 0);

    // Stopped with the record left empty: it goes.
    merge.cmdStop->click();
    EXPECT_EQ(FindSamplePos(samples.Samples, 2), -1);
    EXPECT_EQ(Enabled(merge), (QList<bool>{true, true, false, true}));

    // Read again: refused for what it says, not for its ID, and shown whole,
    // as typed, for the user to correct.
    script.onMessage(vbOK);
    merge.cmdBack->click();
    EXPECT_EQ(entry.stbInput->text(), unclosed);
    // The reply is shown as the file had it, with CR LF line ends, and in a single colour.
    EXPECT_EQ(entry.txtReply->text(), "9/\r\n\r\n\r\n");
    EXPECT_EQ(TextColours(entry).size(), 1);
    // Each "\r" is Enter, so the three answers are typed and committed one after another.
    Retype(entry, "2\r1\r1\r");
    EXPECT_TRUE(entry.stbInput->text().isEmpty());
    // Corrected, it stays and counts.
    merge.cmdStop->click();
    EXPECT_EQ(Answers(FindSamplePos(samples.Samples, 2), 0), QVector<Integer>{2});
    EXPECT_EQ(merge.lblInportNum->text(), "2");

    // The end of the run raises two messages. Cancel on the second keeps the window open, but with
    // every button disabled.
    script.onMessage(vbOK);      // "終了しました"
    script.onMessage(vbCancel);  // "取り込みを終了ます": stay
    merge.cmdGo->click();
    ASSERT_EQ(script.messages().size(), 4);
    EXPECT_EQ(script.messages()[2].text, "終了しました");
    EXPECT_EQ(script.messages()[2].icon, QMessageBox::Information);
    EXPECT_EQ(script.messages()[3].text, "取り込みを終了ます");
    EXPECT_EQ(script.messages()[3].icon, QMessageBox::Warning);
    EXPECT_EQ(Enabled(merge), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(merge.lblInportNum->text(), "3");
    // lblSeek reaching the file's size shows that the whole file was read.
    EXPECT_EQ(merge.lblSeek->text(), QString::number(QFileInfo(path).size()));
    const Long first = FindSamplePos(samples.Samples, 1);
    // The line "23" gives question 1 the two choices 2 and 3, so each digit is a separate choice.
    EXPECT_EQ(Answers(first, 1), (QVector<Integer>{2, 3}));
    EXPECT_EQ(Answers(first, 2), QVector<Integer>{1});
    // The record without an ID line took the next free one.
    const Long third = FindSamplePos(samples.Samples, 3);
    ASSERT_GE(third, 0);
    EXPECT_EQ(Answers(third, 1), QVector<Integer>{4});
    EXPECT_EQ(Text(third, 1, 0), "x");
}

TEST_F(MergeWindowTest, StopEndsTheRunAfterTheRecordInHandAndLeavesTheOtherButtonsToTheUser)
{
    Open();
    const QString first = QStringLiteral("ID=1\r\n1\r\n\r\n");
    const QString path = WriteFile("input.txt", first + "ID=2\r\n2\r\n\r\nID=3\r\n3\r\n");
    frmMerge& merge = StartImport("TXT", "Kelvorzun入力形式", path);
    EXPECT_EQ(merge.lblSeek->text(), "0");
    // Stop is pressed while the first record's turn lets events in.
    const LongJobPacing everyStep(0);
    QTimer::singleShot(0, merge.cmdStop, &QPushButton::click);
    merge.cmdGo->click();
    EXPECT_EQ(Enabled(merge), (QList<bool>{true, true, false, true}));
    EXPECT_EQ(merge.lblInportNum->text(), "1");
    // The text is ASCII, so its character count equals the bytes read for the first record.
    EXPECT_EQ(merge.lblSeek->text(), QString::number(first.size()));
    EXPECT_GE(FindSamplePos(samples.Samples, 1), 0);
    // The run stops before record 2 is read, so that sample is never created.
    EXPECT_EQ(FindSamplePos(samples.Samples, 2), -1);
}

TEST_F(MergeWindowTest, ClosingTheWindowDropsARefusedRecordLeftEmptyAndKeepsACorrectedOne)
{
    auto& entry = Open();
    const QString path = WriteFile("input.txt", "ID=1\r\n9/\r\n\r\nID=2\r\n1\r\n");
    // The same refused record is imported twice. Left empty, closing the window drops it;
    // corrected, closing keeps it.
    for (const bool corrected : {false, true}) {
        SCOPED_TRACE(corrected ? "corrected" : "left empty");
        frmMerge& merge = StartImport("TXT", "Kelvorzun入力形式", path);
        script.onMessage(vbOK);  // the entry window refuses the record
        merge.cmdGo->click();
        ASSERT_GE(FindSamplePos(samples.Samples, 1), 0);
        // The refused reply is there to be corrected, laid out.
        EXPECT_TRUE(entry.txtReply->text().startsWith("9/"));
        // A non-empty document size shows that the reply has been laid out for display, not only
        // set.
        EXPECT_FALSE(entry.txtReply->document()->documentLayout()->documentSize().isEmpty());
        // Typed but not committed, the correction still counts.
        if (corrected)
            Retype(entry, "2");
        merge.close();
        // Unloading on close is completed by the event loop, so events are flushed before
        // checking.
        FlushEvents();
        EXPECT_EQ(Forms::loaded<frmMerge>(), nullptr);
        EXPECT_EQ(FindSamplePos(samples.Samples, 1) >= 0, corrected);
        // The run was waiting on record 1, so record 2 is never read.
        EXPECT_EQ(FindSamplePos(samples.Samples, 2), -1);
    }
    // Only the corrected round left sample 1, holding the typed answer 2.
    EXPECT_EQ(Answers(FindSamplePos(samples.Samples, 1), 0), QVector<Integer>{2});
}

TEST_F(MergeWindowTest, StoredRecordsAreShownAtThePaceTheRunLetsEventsIn)
{
    auto& entry = Open();
    QString records;
    // ID % 4 + 1 gives the answers 2, 3, 4, 1, 2 for IDs 1 to 5, so the last record shown, ID 5,
    // has the reply that starts "2-".
    for (int ID = 1; ID <= 5; ++ID)
        records += QStringLiteral("ID=%1\r\n%2\r\n\r\n").arg(ID).arg(ID % 4 + 1);
    const QString path = WriteFile("input.txt", records);
    QStringList shownIDs;
    // Records every ID the entry window shows, so the test can see when events were let in.
    QObject::connect(entry.txtIDno, &QLineEdit::textChanged, [&shownIDs](const QString& ID) { shownIDs << ID; });
    // A pacing of 1,000,000 ms lets no events in during the run, only at the closing message, so
    // just ID 5 is seen. A pacing of 0 lets them in after each record.
    for (const qint64 intervalMs : {qint64{1'000'000}, qint64{0}}) {
        SCOPED_TRACE(intervalMs);
        // Cleared so that each round imports all five samples anew.
        samples.Samples.clear();
        frmMerge& merge = StartImport("TXT", "Kelvorzun入力形式", path);
        const LongJobPacing pacing(intervalMs);
        shownIDs.clear();
        script.onMessage(vbOK);      // "終了しました"
        script.onMessage(vbCancel);  // "取り込みを終了ます": stay
        merge.cmdGo->click();
        // Events come in between records at the job's pace, at each one or
        // not at all during so short a run, and at the closing message:
        // the record stored last is shown by then.
        if (intervalMs == 0)
            EXPECT_EQ(shownIDs, (QStringList{"1", "2", "3", "4", "5"}));
        else
            EXPECT_EQ(shownIDs, QStringList{"5"});
        EXPECT_TRUE(entry.txtReply->text().startsWith("2-")) << entry.txtReply->text().toStdString();
        EXPECT_EQ(SampleCount(samples), 5);
        Forms::unload(merge);
        FlushEvents();
    }
}

TEST_F(MergeWindowTest, TheClosingMessageCountsTheRecordsTheChecksCorrected)
{
    Open();
    // Q0 has no choice 9, and Q1 no choice 7.
    const QString path = WriteFile("input.txt", "ID=1\r\n9\r\n1\r\n1\r\n\r\nID=2\r\n1\r\n\r\nID=3\r\n2\r\n7\r\n");
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "findings shown" : "findings silent");
        samples.Samples.clear();
        frmMerge& merge = StartImport("TXT", "Kelvorzun入力形式", path);
        // When findings are shown, each of the two corrected records raises its own message,
        // answered by the two extra replies.
        merge.chkNoMessage->setChecked(shown);
        if (shown) {
            script.onMessage(vbOK);
            script.onMessage(vbOK);
        }
        script.onMessage(vbOK);  // "終了しました"
        script.onMessage(vbOK);  // "取り込みを終了ます"
        merge.cmdGo->click();
        FlushEvents();
        ASSERT_GE(script.messages().size(), 2);
        EXPECT_EQ(script.messages()[script.messages().size() - 2].text,
                  "終了しました\r\n回答を修正したサンプルが2件あります(ID 1, 3)。");
        // The out-of-range choice is replaced by 0.
        EXPECT_EQ(Answers(FindSamplePos(samples.Samples, 1), 0), QVector<Integer>{0});
        EXPECT_EQ(Answers(FindSamplePos(samples.Samples, 3), 1), QVector<Integer>{0});
    }
    // The silent round raises 2 messages and the shown round 4, for 6 in all.
    EXPECT_EQ(script.messages().size(), 6);
}

TEST_F(MergeWindowTest, EveryKindOfLineEndImportsLikeCrLf)
{
    auto& entry = Open();
    // Records of samples %1 and %2, lines ended by "|".
    const struct {
        const char* format;
        const char* label;
        const char* records;
    } files[] = {{"TXT", "Kelvorzun入力形式", "ID=%1|1|23|1||ID=%2|3|/x/|2|"},
                 {"CSV", "区切り形式", "%1,1,2,,3,,0,,1|%2,3,4,x,0,,0,,2|"}};
    Long ID = 0;
    for (const auto& file : files) {
        for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
            // The label is "LF" when the first character is '\n', "CR LF" when a second character
            // follows, and "CR" otherwise.
            SCOPED_TRACE(std::string(file.format) + (lineEnd[0] == '\n' ? " LF" : lineEnd[1] ? " CR LF" : " CR"));
            // IDs keep rising across the six rounds (1 and 2, then 3 and 4, up to 11 and 12), so
            // every round creates new samples.
            const Long first = ++ID;
            const Long second = ++ID;
            const QString records =
                QString::fromUtf8(file.records).arg(first).arg(second).replace(u'|', QString::fromLatin1(lineEnd));
            frmMerge& merge = StartImport(file.format, file.label, WriteFile("records", records));
            // Only the delimited format shows the settings frame, and it must be confirmed before
            // the run can start.
            if (merge.frameMake[2]->isVisible()) {
                merge.chkNoEssay->click();
                merge.cmdConfig->click();
            }
            script.onMessage(vbOK);  // "終了しました"
            script.onMessage(vbOK);  // "取り込みを終了ます"
            merge.cmdGo->click();
            FlushEvents();
            // OK on the closing message unloads the window.
            EXPECT_EQ(Forms::loaded<frmMerge>(), nullptr);
            const Long Dno = FindSamplePos(samples.Samples, first);
            ASSERT_GE(Dno, 0);
            EXPECT_EQ(Answers(Dno, 1), (QVector<Integer>{2, 3}));
            EXPECT_EQ(Answers(Dno, 2), QVector<Integer>{1});
            const Long next = FindSamplePos(samples.Samples, second);
            ASSERT_GE(next, 0);
            EXPECT_EQ(Answers(next, 0), QVector<Integer>{3});
            EXPECT_EQ(Text(next, 1, 0), "x");
            // The last record stays shown, laid out.
            EXPECT_FALSE(entry.txtReply->document()->documentLayout()->documentSize().isEmpty());
        }
    }
}

TEST_F(MergeWindowTest, ADelimitedFileIsPreviewedAndImportedWithTheChosenSettings)
{
    Open();
    // Tab-separated with double-quoted essays, which is why optTab and optDouble are chosen below.
    const QString path = WriteFile("answers.csv", "1\t3\t4\t\"他\"\t0\t\"\"\t0\t\"\"\t2\r\n"
                                                  "2\t1\t1\t\"\"\t2\t\"\"\t0\t\"\"\t1\r\n");
    frmMerge& merge = StartImport("CSV", "区切り形式", path);
    auto* preview = Forms::loaded<frmPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->txtPreview->toPlainText().startsWith("1\t3\t4\t\"他\""));
    EXPECT_TRUE(merge.frameMake[2]->isVisible());
    merge.optTab->click();
    merge.optDouble->click();
    merge.chkNoEssay->click();
    merge.cmdConfig->click();
    script.onMessage(vbOK);  // "終了しました"
    script.onMessage(vbOK);  // "取り込みを終了ます"
    merge.cmdGo->click();
    // During the run the preview is retitled and shows the line being read. After the run it still
    // holds the last line, without its line end.
    EXPECT_EQ(preview->windowTitle(), "現在読み込んでいる行");
    EXPECT_EQ(preview->txtPreview->toPlainText(), "2\t1\t1\t\"\"\t2\t\"\"\t0\t\"\"\t1");
    FlushEvents();
    EXPECT_EQ(Forms::loaded<frmMerge>(), nullptr);
    EXPECT_EQ(Forms::loaded<frmPreview>(), nullptr);
    EXPECT_EQ(Answers(FindSamplePos(samples.Samples, 1), 1), QVector<Integer>{4});
    EXPECT_EQ(Text(FindSamplePos(samples.Samples, 1), 1, 0), "他");
    EXPECT_EQ(Answers(FindSamplePos(samples.Samples, 2), 1), (QVector<Integer>{1, 2}));
    EXPECT_EQ(Answers(FindSamplePos(samples.Samples, 2), 2), QVector<Integer>{1});
}

TEST_F(MergeWindowTest, ThePreviewShowsTheFirstTenThousandBytes)
{
    // The 12,000 ASCII characters make 12,000 bytes, and only the first 10,000 appear in the
    // preview.
    StartImport("CSV", "区切り形式", WriteFile("long.csv", QString(12'000, u'7')));
    auto* preview = Forms::loaded<frmPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), "ファイルの中身");
    EXPECT_EQ(preview->txtPreview->toPlainText(), QString(10'000, u'7'));
    EXPECT_TRUE(preview->txtPreview->isReadOnly());
}

TEST_F(MergeWindowTest, ADeviceIsNoFileToImport)
{
    Open();
    const QString notRegular = QStringLiteral("通常のファイルではありません(装置やパイプなどは読み込めません)。");
    // Queued before StartImport, because the preview opens during the start and reports the device
    // first.
    script.onMessage(vbOK);  // the preview's
    frmMerge& merge = StartImport("CSV", "区切り形式", "/dev/zero");
    // Go after config raises a second message that begins with the same text.
    merge.cmdConfig->click();
    script.onMessage(vbOK);
    merge.cmdGo->click();
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_EQ(script.messages()[0].text, notRegular);
    EXPECT_TRUE(script.messages()[1].text.startsWith(notRegular)) << script.messages()[1].text.toStdString();
    EXPECT_EQ(SampleCount(samples), 0);
    // After the failure, nothing is imported and the buttons return to their idle state.
    EXPECT_EQ(Enabled(merge), Idle);
}

TEST_F(MergeWindowTest, AnswerCheckMessagesWaitForTheReportOptionWhileTheWindowIsShown)
{
    // With no import window shown, answer reports are wanted. Creating the window does not change
    // that; showing it does, until chkNoMessage is checked.
    EXPECT_TRUE(windows.answerReportsWanted());
    auto& merge = Forms::instance<frmMerge>();
    EXPECT_TRUE(windows.answerReportsWanted());
    merge.show();
    EXPECT_FALSE(windows.answerReportsWanted());
    EXPECT_TRUE(windows.importWindowOpen());
    merge.chkNoMessage->setChecked(true);
    EXPECT_TRUE(windows.answerReportsWanted());
}

// A listing sheet's window.
class Sheet : public QObject, public ListedRows {
public:
    using ListedRows::ListedRows;
};

// The sheet lists the positions {1, 0}, so the sample with ID 3 is written before the sample with
// ID 1, matching the expected file.
TEST_F(MergeWindowTest, TheExportWritesTheSheetsSamplesAndDoesNothingOnceTheSheetIsGone)
{
    StoredSample(1, 2);
    StoredSample(3, 4);
    Sheet sheet({1, 0});
    windows.exportListedSamples(&sheet);
    frmMerge* merge = Forms::loaded<frmMerge>();
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->windowTitle(), "CSV書き出し");
    const QString path = folder.filePath("out.csv");
    // frmAsk is scripted to click cmdFunc1, and the file chooser is set to return path.
    script.on("frmAsk").click("cmdFunc1");
    ChooseFileNext(path);
    script.onMessage(vbOK);
    merge->chkNoEssay->click();
    merge->cmdConfig->click();
    EXPECT_EQ(script.messages().back().text, "書き出しが終わりました");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "3,4,0,,0,,0,,0\r\n1,2,0,,0,,0,,0\r\n");
    FlushEvents();
    EXPECT_EQ(Forms::loaded<frmMerge>(), nullptr);

    // The sheet is destroyed before cmdConfig is pressed. The count stays at the single message
    // from the first export, so nothing is written or reported.
    auto gone = std::make_unique<Sheet>(QVector<Long>{0});
    windows.exportListedSamples(gone.get());
    gone.reset();
    Forms::loaded<frmMerge>()->cmdConfig->click();
    EXPECT_EQ(script.messages().size(), 1);
}

}  // namespace
}  // namespace kz::test
