// A listing sheet over the opinion questionnaire (tabulation/listing_fixture.h)
// driven as a user drives it: the listing, the tally and the searches beside
// it, the jump from a count, and the answer addition window on its samples.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "entry/frm_answer.h"
#include "entry/frm_merge.h"
#include "entry/frm_search.h"
#include "files/data_file_load.h"
#include "files/file_header.h"
#include "host/settings.h"
#include "model/answer_store.h"
#include "model/sample_table.h"
#include "program/program_windows.h"
#include "program_fixture.h"
#include "shell/shell_ui.h"
#include "tabulation/free_text_listing.h"
#include "tabulation/frm_grid_base.h"
#include "tabulation/frm_total.h"
#include "tabulation/frm_word.h"
#include "tabulation/listing_fixture.h"
#include "tabulation/request_columns.h"
#include "texts/condition_texts.h"
#include "widgets/beep.h"
#include "widgets/forms.h"
#include "window_script.h"

namespace kz {
namespace {

using test::AnyChoice;
using test::ListingOption;
using test::Sex;
using widgets::Forms;

// Each test starts from the opinion questionnaire that SetUp builds through BuildOpinionSurvey.
// Sheets are made through Forms and driven by their menus and grid, while the script answers in
// turn the windows and message boxes they open; finished() tells whether every queued answer was
// used. Members are destroyed in reverse order, so the script goes first and the state guard last.
class ListingSheetTest : public test::WindowTest, public test::ProgramSurvey {
protected:
    void SetUp() override { test::BuildOpinionSurvey(*this); }

    // Runs the request on a new grid form and hands back that form. It stays open, and Forms lists
    // it, until Forms::unload closes it, so a test that needs one sheet at a time unloads the one
    // before.
    frmGridBase& DoTotal(const TotalOptionRec& request)
    {
        frmGridBase& sheet = Forms::createNew<frmGridBase>();
        sheet.DoTotal(request);
        return sheet;
    }

    // Joins the texts of every column of the row with '|'. A listed row of three columns reads
    // "10|良い|速い": the sample's ID, the choice and the free text. Row 0 holds the titles and row 1
    // the question's heading.
    static QString Row(const frmGridBase& sheet, int row)
    {
        QStringList texts;
        for (int col = 0; col < sheet.Grid->cols(); ++col)
            texts << sheet.Grid->textMatrix(row, col);
        return texts.join(u'|');
    }

    test::ProgramStateGuard state;
    ShellUi shellUi;
    ProgramWindows programWindows;
    test::WindowScript script;
};

TEST_F(ListingSheetTest, ListingTallyAndSearchesStandSideBySide)
{
    // The listing's rows: 0 titles, 1 heading, 2 the overall limit, listed answers from 4, and a
    // footer in the last row. The footer counts listed answers, so five answers give のべ5人, and
    // nothing is cut, so cmdNext stays off.
    frmGridBase& sheet = DoTotal(ListingOption(AnyChoice, 1));
    EXPECT_EQ(Row(sheet, 0), "ＩＤ|選択肢|記述文");
    EXPECT_TRUE(Row(sheet, 1).startsWith("意見 ご意見をどうぞ。"));
    EXPECT_TRUE(Row(sheet, 2).startsWith("[全体の限定]|"));
    EXPECT_EQ(Row(sheet, 4), "10|良い|速い");
    EXPECT_EQ(Row(sheet, 6), "20|悪い|遅い とても") << "the tab is a blank, the cells stay";
    EXPECT_EQ(Row(sheet, sheet.Grid->rows() - 1), "のべ5人|平均 |100");
    EXPECT_EQ(sheet.EssayDnoCount(), 5);
    EXPECT_FALSE(sheet.cmdNext->isEnabled());
    // A listed row shows its sample; the footer is no sample.
    sheet.Grid->setCol(0);
    sheet.Grid->setRow(sheet.Grid->rows() - 1);
    EXPECT_EQ(Forms::loaded<frmAnswer>(), nullptr);
    // Row 4 is sample 10's answer, so choosing it loads the answer window on ID 10.
    sheet.Grid->setRow(4);
    ASSERT_NE(Forms::loaded<frmAnswer>(), nullptr);
    EXPECT_EQ(Forms::loaded<frmAnswer>()->lblIDno->text(), "10");
    // A listing has no counts to show as percentages or to sort.
    for (QAction* item : {sheet.mnuPercent[0], sheet.mnuPercent[2], sheet.mnuSort, sheet.mnuGoEssay})
        EXPECT_FALSE(item->isVisible()) << item->objectName().toStdString();
    EXPECT_TRUE(sheet.mnuEssayTotal->isVisible());

    // The tally puts three columns after the listing's three, so the count goes from 3 to 6: row 3
    // reads the rank 1位, the count 2 and the text 速い.
    sheet.mnuEssayTotal->trigger();
    EXPECT_EQ(sheet.Grid->cols(), 6);
    EXPECT_EQ(sheet.Grid->textMatrix(3, 3), "1位");
    EXPECT_EQ(sheet.Grid->textMatrix(3, 4), "2");
    EXPECT_EQ(sheet.Grid->textMatrix(3, 5), "速い");

    // Cancelled by the close box: nothing is added.
    script.on("frmWord").closeFrame();
    sheet.mnuSearchLetter->trigger();
    EXPECT_EQ(sheet.Grid->cols(), 6);

    // 本店 is added as a line, then 遅 is typed and cmdDo searches. That adds two columns, 6 to 8:
    // column 6 is headed 文字の検索 in row 1 and marks rows 6 and 8, and column 7 gives the total in
    // row 5.
    script.on("frmWord").paste("txtWord", "本店").click("cmdAdd").paste("txtWord", "遅").click("cmdDo");
    sheet.mnuSearchLetter->trigger();
    ASSERT_EQ(sheet.Grid->cols(), 8);
    EXPECT_EQ(sheet.Grid->textMatrix(1, 6), "文字の検索");
    EXPECT_EQ(sheet.Grid->textMatrix(6, 6), "■■");
    EXPECT_EQ(sheet.Grid->textMatrix(8, 6), "■■");
    EXPECT_EQ(sheet.Grid->textMatrix(5, 7), "--- 計2人 ---");

    // The number search asks twice, and the two input boxes are answered in the order queued. Its
    // column starts at 9, and row 3 shows 500.
    script.on("frmInput").setText("txtInput", "1000").click("cmdOK");
    script.on("frmInput").setText("txtInput", "100").click("cmdOK");
    sheet.mnuSearchNumber->trigger();
    EXPECT_EQ(sheet.Grid->textMatrix(3, 9), "500");
    EXPECT_TRUE(script.finished());

    // One sample is listed too.
    samples.Samples.resize(1);
    frmGridBase& one = DoTotal(ListingOption(AnyChoice, 1));
    EXPECT_EQ(Row(one, 4), "10|良い|速い");
    EXPECT_EQ(Row(one, one.Grid->rows() - 1).section(u'|', 0, 0), "のべ2人");
}

// The words to search for are kept, edited line by line (a line clicked is
// shown to edit, Enter opens the next one, 16 at most) and handed back
// without the empty lines; Cancel keeps them as they were.
TEST_F(ListingSheetTest, TheSearchWordsAreEditedLineByLine)
{
    // Reads every line of the word list as shown in the window.
    const auto lines = [](QWidget& w) {
        QStringList texts;
        for (int i = 0; i < static_cast<frmWord&>(w).lstWord->count(); ++i)
            texts << static_cast<frmWord&>(w).lstWord->item(i)->text();
        return texts;
    };
    QStringList words = {"本店", "遅い"};
    script.on("frmWord")
        .inspect([&](QWidget& w) {
            auto& box = static_cast<frmWord&>(w);
            EXPECT_EQ(lines(w), words);
            EXPECT_EQ(box.lstWord->currentRow(), 0);
            EXPECT_EQ(box.txtWord->text(), "本店");
            QTest::mouseClick(box.lstWord->viewport(), Qt::LeftButton, {},
                              box.lstWord->visualItemRect(box.lstWord->item(1)).center());
            EXPECT_EQ(box.txtWord->text(), "遅い");
        })
        .click("cmdDel")
        .inspect([&](QWidget& w) {
            EXPECT_EQ(lines(w), QStringList{"本店"});
            EXPECT_TRUE(static_cast<frmWord&>(w).txtWord->text().isEmpty());
        })
        .typeKeys("txtWord", "\r")
        .paste("txtWord", "駅")
        .click("cmdDo");
    // cmdDo hands back true. cmdDel had removed 遅い, and Enter had opened the line that 駅 filled,
    // giving 本店 and 駅.
    EXPECT_TRUE(AskSearchWords(words));
    EXPECT_EQ(words, (QStringList{"本店", "駅"}));

    // After cmdAllDel and typing a, twenty clicks of cmdAdd stop at 16 lines. Only the first holds
    // a, so the words handed back are just a.
    script.on("frmWord").click("cmdAllDel").typeKeys("txtWord", "a").inspect([&](QWidget& w) {
        for (int i = 0; i < 20; ++i)
            static_cast<frmWord&>(w).cmdAdd->click();
        EXPECT_EQ(lines(w).size(), 16);
        EXPECT_EQ(lines(w).first(), "a");
        static_cast<frmWord&>(w).cmdDo->click();
    });
    EXPECT_TRUE(AskSearchWords(words));
    EXPECT_EQ(words, QStringList{"a"});

    // Cancel hands back false even with b typed, and the words are left as they were.
    script.on("frmWord").typeKeys("txtWord", "b").click("cmdCancel");
    EXPECT_FALSE(AskSearchWords(words));
    EXPECT_EQ(words, QStringList{"a"});
}

// 5000 samples of two listed answers each: cut after the sample at position 4996.
TEST_F(ListingSheetTest, ACutListingShowsItsRowsBeforeItsMessage)
{
    // Sample IDs are positions + 1. Each sample lists two answers, so a cut after position 4996
    // leaves 4997 samples, which is 9994 listed answers.
    samples.Samples.clear();
    for (Long s = 0; s < 5000; ++s) {
        AddSample(s + 1);
        test::StoreAnswers(workspace, s, test::Opinion, {test::Good, test::Bad},
                           {QStringLiteral("a"), QStringLiteral("b")});
    }
    frmGridBase& sheet = Forms::createNew<frmGridBase>();
    // The inspection runs while the message box is up, so the grid must already redraw and show
    // its footer.
    script.onMessage(vbOK).inspect([&sheet](QWidget&) {
        EXPECT_TRUE(sheet.Grid->redraw());
        EXPECT_EQ(Row(sheet, sheet.Grid->rows() - 1), "のべ9994人|平均 |0");
    });
    sheet.DoTotal(ListingOption(AnyChoice, 5));
    EXPECT_TRUE(script.messages().value(0).text.startsWith(QStringLiteral("人数が多くて4996番まで")));
    ASSERT_TRUE(sheet.cmdNext->isEnabled());

    // A request run afresh starts from the first sample again.
    script.onMessage(vbOK);
    // Running the request again shows the cut message a second time, which makes two, and the
    // listing starts from ID 1.
    sheet.DoTotal(ListingOption(AnyChoice, 5));
    EXPECT_EQ(Row(sheet, ListingFirstRow).section(u'|', 0, 0), "1");
    EXPECT_EQ(script.messages().size(), 2);

    // The continuation offers the next sample and lists the rest.
    script.on("frmInput")
        .inspect([](QWidget& w) { EXPECT_EQ(w.findChild<QLineEdit*>("txtInput")->text(), "4997"); })
        .click("cmdOK");
    sheet.cmdNext->click();
    EXPECT_EQ(Row(sheet, ListingFirstRow).section(u'|', 0, 0), "4998");
    EXPECT_EQ(Row(sheet, sheet.Grid->rows() - 1).section(u'|', 0, 0), "のべ6人");
    EXPECT_FALSE(sheet.cmdNext->isEnabled());
    EXPECT_TRUE(script.finished());
}

TEST_F(ListingSheetTest, AListingPageReopensWithItsReferencedQuestions)
{
    struct Case {
        std::vector<int> refs;  // the questions marked in the choice of referenced questions
        bool tally;             // a tally beside the referenced columns
    };
    const Case cases[] = {
        {{}, false},
        {{}, true},
        {{test::Opinion}, false},
        {{Sex}, true},
        {{test::Opinion, Sex}, false},
        {{test::Opinion, Sex}, true},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listing.kzp"));
    for (const Case& c : cases) {
        const auto what = [&c] { return testing::Message() << c.refs.size() << " referenced, tally " << c.tally; };
        frmGridBase& listing = DoTotal(ListingOption(AnyChoice, 1));
        if (!c.refs.empty()) {
            script.on("frmQBox").selectRows("lstQno(1)", c.refs).click("cmdOK");
            listing.mnuRefQno->trigger();
        }
        // The listing's fixed columns plus one for each referenced question. This is checked
        // before the tally adds its columns.
        const int columns = ListingFixedColumns + static_cast<int>(c.refs.size());
        ASSERT_EQ(listing.Grid->cols(), columns) << what();
        if (c.tally)
            listing.mnuEssayTotal->trigger();
        // The page is written to the path shown in lblInfo2, the path PageLoad then reads.
        listing.lblInfo2->setText(path);
        listing.SheetCommand(QStringLiteral("Save Page"));
        // Only the first `columns` cells are kept. The reopened page must have exactly that many
        // columns, so a tally's columns do not come back with it.
        const QString titles = Row(listing, 0).section(u'|', 0, columns - 1);
        const QString headings = Row(listing, 1).section(u'|', 0, columns - 1);
        Forms::unload(listing);

        frmGridBase& reopened = Forms::createNew<frmGridBase>();
        ASSERT_TRUE(reopened.PageLoad(path)) << what();
        EXPECT_EQ(reopened.Grid->cols(), columns) << what();
        EXPECT_EQ(Row(reopened, 0), titles) << what();
        EXPECT_EQ(Row(reopened, 1), headings) << what();
        Forms::unload(reopened);
    }
    EXPECT_TRUE(script.finished());
}

TEST_F(ListingSheetTest, GoingFromACountListsItsRespondentsAndOtherCellsBeep)
{
    TotalOptionRec count;
    count.Qno = test::Opinion;
    count.ToQno = test::Opinion;
    frmGridBase& sheet = DoTotal(count);
    const int beeps = widgets::BeepCount();
    // Row 0 holds the titles, which give no count: going from there beeps and leaves only the
    // count sheet open.
    sheet.Grid->setRow(0);
    sheet.mnuGoEssay->trigger();
    EXPECT_EQ(widgets::BeepCount(), beeps + 1);
    EXPECT_EQ(Forms::openForms().size(), 1);

    // Column 1 of the 良い row opens a listing as the newest form. It lists samples 10 and 40 and
    // ends with のべ3人.
    sheet.Grid->setRow(4);  // 良い
    sheet.Grid->setCol(1);
    sheet.mnuGoEssay->trigger();
    auto* listing = dynamic_cast<frmGridBase*>(Forms::openForms().back());
    ASSERT_TRUE(listing && listing != &sheet);
    EXPECT_TRUE(listing->isListing());
    EXPECT_EQ(Row(*listing, 4), "10|良い|速い");
    EXPECT_EQ(Row(*listing, 5), "40|良い|");
    EXPECT_EQ(Row(*listing, 7), "のべ3人|平均 |0");
    // From a listing there is no count to go from.
    const qsizetype forms = Forms::openForms().size();
    // A listing is no count, so going from it beeps again and opens no form.
    listing->mnuGoEssay->trigger();
    EXPECT_EQ(widgets::BeepCount(), beeps + 2);
    EXPECT_EQ(Forms::openForms().size(), forms);
}

TEST_F(ListingSheetTest, GoingFromACountStatesTheListingInTheTabulationWindow)
{
    // Q1 counted in the columns 男性, 女性, 無回答 of Q2, each with counts and
    // percentages: grid column 1 counts 男性, column 3 女性; row 1 is the
    // block's heading.
    struct Case {
        const char* name;
        int row;
        int col;
        Integer choice;
        Integer criterion;
        QStringList rows;
    };
    const Case cases[] = {
        {"a choice's count lists who gave it", 4, 3, test::Good, NoTextCondition, {"40|良い|", "のべ1人|平均 |0"}},
        {"the heading lists every answer with a text",
         1,
         1,
         AnyChoice,
         WithText,
         {"10|良い|速い", "10|金額|500", "50|良い|速い", "50|店|B2:本店", "のべ4人|平均 |125"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TotalOptionRec count;
        count.Qno = test::Opinion;
        count.ToQno = test::Opinion;
        // CrossByQuestion spreads the count over the choices of Sex, and that gives the grid
        // columns described above.
        CrossByQuestion(count, survey, Sex);
        frmGridBase& sheet = DoTotal(count);
        sheet.Grid->setRow(c.row);
        sheet.Grid->setCol(c.col);
        sheet.mnuGoEssay->trigger();

        // Going from a cell opens the tabulation window on the new listing, which becomes its
        // ParentGrid.
        auto* total = Forms::loaded<frmTotal>();
        ASSERT_TRUE(total && total->isVisible());
        auto* listing = qobject_cast<frmGridBase*>(total->ParentGrid());
        ASSERT_TRUE(listing && listing != &sheet && listing->isListing());
        EXPECT_EQ(total->tabTotal->currentIndex(), 1) << "the free-text page";
        EXPECT_EQ(total->cmbEQno->currentIndex(), test::Opinion);
        EXPECT_EQ(total->cmbECno->currentIndex(), c.choice);
        EXPECT_TRUE(total->optCon[c.criterion]->isChecked());
        const TotalOptionRec& listed = listing->result().SheetOption;
        EXPECT_EQ(listed.XQno, c.choice);
        EXPECT_EQ(listed.CrossMode, c.criterion);
        // The limit label shows the text of the listing's first limit, which the cell's column
        // carried over.
        EXPECT_EQ(total->lblExLimit[1]->text(), ConditionText(survey, listed.Limits[0], false));
        QStringList rows;
        // Collects the listed rows from ListingFirstRow down to the footer.
        for (int row = ListingFirstRow; row < listing->Grid->rows(); ++row)
            rows << Row(*listing, row);
        EXPECT_EQ(rows, c.rows);
        Forms::unload(*listing);
        Forms::unload(sheet);
    }
}

TEST_F(ListingSheetTest, ListingColumnWidthsComeFromAndGoBackToTheSettings)
{
    struct Case {
        const char* name;
        bool tallied;  // the tally's columns give the listing a fourth column
    };
    const Case cases[] = {
        {"three columns leave the fourth slot alone", false},
        {"a fourth column is stored", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The grid's font is fixed the same way for both cases before the run.
        settings.FontRecs[FontSlot::ResultGrid].Name = QApplication::font().family();
        settings.FontRecs[FontSlot::ResultGrid].Size = 9.75f;
        settings.ColumnWidths[ColumnSlot::ListID] = 900;
        settings.ColumnWidths[ColumnSlot::ListChoice] = 700;
        settings.ColumnWidths[ColumnSlot::ListFreeText] = 2000;
        settings.ColumnWidths[ColumnSlot::ListReferences] = 1111;
        // The widths stored in the three listing slots are applied to columns 0, 1 and 2.
        frmGridBase& sheet = DoTotal(ListingOption(AnyChoice, 1));
        EXPECT_EQ(sheet.Grid->colWidth(0), 900);
        EXPECT_EQ(sheet.Grid->colWidth(1), 700);
        EXPECT_EQ(sheet.Grid->colWidth(2), 2000);
        EXPECT_EQ(settings.ColumnWidths[ColumnSlot::ListID], 900) << "the placeholders are not stored";

        // A new run keeps what the user made of the columns.
        sheet.Grid->setColWidth(2, 3000);
        sheet.SheetCommand(QStringLiteral("Do Total"));
        EXPECT_EQ(sheet.Grid->colWidth(2), 3000);
        EXPECT_EQ(settings.ColumnWidths[ColumnSlot::ListFreeText], 3000);

        // The tally gives the listing a fourth column, and its width is the one the ListReferences
        // slot receives.
        if (c.tallied) {
            sheet.mnuEssayTotal->trigger();
            sheet.Grid->setColWidth(3, 1500);
        }
        sheet.Grid->setColWidth(0, 1200);
        const Long fourthSlot = c.tallied ? 1500 : settings.ColumnWidths[ColumnSlot::ListReferences];
        // Unloading writes the current widths back. Without the tally, the fourth slot keeps the
        // value it had.
        ASSERT_TRUE(Forms::unload(sheet));
        EXPECT_EQ(settings.ColumnWidths[ColumnSlot::ListID], 1200);
        EXPECT_EQ(settings.ColumnWidths[ColumnSlot::ListChoice], 700);
        EXPECT_EQ(settings.ColumnWidths[ColumnSlot::ListReferences], fourthSlot);
    }
}

// The listed samples are written in the format chosen: a data file of
// them, or the export window on the sheet; nothing when the choice is
// cancelled.
TEST_F(ListingSheetTest, TheListedSamplesAreWrittenInTheFormatChosen)
{
    // A shell that answers any file dialog with the path set in `chosen`.
    class ChosenFile : public ShellUi {
    public:
        QString fileDialog(const QString&, const QString&, bool) override { return chosen; }
        QString chosen;
    } chooser;
    QTemporaryDir folder;
    chooser.chosen = folder.filePath(QStringLiteral("listed.kz"));
    frmGridBase& sheet = DoTotal(ListingOption(test::Good, 5));
    // Cancelling the choice of format writes no file and opens no export window.
    script.on("frmAsk").click("cmdCancel");
    sheet.mnuOutput->trigger();
    EXPECT_FALSE(QFile::exists(chooser.chosen));
    EXPECT_EQ(Forms::loaded<frmMerge>(), nullptr);

    // cmdFunc1 writes a data file of the listed samples to the chosen path. Reading it back gives
    // 10, 40 and 50, the samples listed for test::Good.
    script.on("frmAsk").click("cmdFunc1");
    sheet.mnuOutput->trigger();
    Workspace written;
    Settings computer;
    QString path = chooser.chosen;
    ASSERT_NE(LoadDataFile(written, computer, path, OpenQuestionnaire), NothingLoaded);
    const std::span<const Long> ids = written.samples.Samples.ids();
    EXPECT_EQ(std::vector<Long>(ids.begin(), ids.end()), (std::vector<Long>{10, 40, 50}));

    // cmdFunc2 opens the export window on this sheet.
    script.on("frmAsk").click("cmdFunc2");
    sheet.mnuOutput->trigger();
    auto* exporter = Forms::loaded<frmMerge>();
    ASSERT_NE(exporter, nullptr);
    EXPECT_TRUE(exporter->isVisible());
    EXPECT_EQ(exporter->ParentGrid, &sheet);
    EXPECT_TRUE(script.finished());
}

TEST_F(ListingSheetTest, TheAnswerWindowOpenedLaterWorksOnTheSheetActivatedLast)
{
    frmGridBase& sheet = DoTotal(ListingOption(test::Good, 5));
    QApplication::setActiveWindow(&sheet);
    // The answer addition window looks at the sheet activated last, so activation has to have
    // happened before it opens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    ASSERT_FALSE(Forms::loaded<frmSearch>());
    windows().showAddAnswers();
    auto* search = Forms::loaded<frmSearch>();
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->cmdAdd[1]->isEnabled());

    Forms::unload(*search);
    Forms::unload(sheet);
    // Events are flushed so that the sheet's closing has gone through before the window opens
    // again.
    test::FlushEvents();
    windows().showAddAnswers();
    search = Forms::loaded<frmSearch>();
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->cmdAdd[1]->isEnabled()) << "the sheet has closed";
}

TEST_F(ListingSheetTest, AListingRunAgainAsACountTakesNoAnswers)
{
    frmGridBase& sheet = DoTotal(ListingOption(test::Good, 5));
    sheet.mnuSearch->trigger();
    auto* search = Forms::loaded<frmSearch>();
    ASSERT_TRUE(search && search->cmdAdd[1]->isEnabled());

    TotalOptionRec count;
    count.Qno = test::Opinion;
    count.ToQno = test::Opinion;
    // Running the same sheet as a count leaves the open window with no listing to add to.
    sheet.DoTotal(count);
    const int beeps = widgets::BeepCount();
    // The click only beeps and switches both add buttons off.
    search->cmdAdd[1]->click();
    EXPECT_EQ(widgets::BeepCount(), beeps + 1);
    EXPECT_FALSE(search->cmdAdd[0]->isEnabled());
    EXPECT_FALSE(search->cmdAdd[1]->isEnabled());
    EXPECT_TRUE(script.finished()) << "no warning, no options box";
}

// Another question's answers copied to the listed samples, their choice
// numbers shifted by the number typed.
TEST_F(ListingSheetTest, CopiedAnswersAreShiftedByTheNumberTyped)
{
    frmGridBase& sheet = DoTotal(ListingOption(test::Good, 5));
    sheet.mnuSearch->trigger();
    auto* search = Forms::loaded<frmSearch>();
    ASSERT_TRUE(search && search->cmdAdd[1]->isEnabled());
    // The answers of Sex are copied to Opinion, shifted by the 1 typed in txtAlpha.
    search->cmbAddQno->setCurrentIndex(Sex);
    search->txtAlpha->setFocus();
    search->txtAlpha->clear();
    QTest::keyClicks(search->txtAlpha, QStringLiteral("1"));
    EXPECT_TRUE(search->optCopyCno->isChecked()) << "typing the shift chooses the copy";
    script.onMessage(vbOK);
    script.on("frmCollect").click("cmdOK");
    search->cmdAdd[1]->click();
    EXPECT_TRUE(script.finished());
    // Sample 40 is female (2) and gets 3; samples 10 and 50 are male (1) and get 2.
    for (const Long id : {10, 40, 50}) {
        Integer n = 0;
        QVector<Integer> codes;
        PopQuestionAnswers(workspace, FindSamplePos(samples.Samples, id), test::Opinion, n, codes);
        codes.resize(n);
        EXPECT_TRUE(codes.contains(id == 40 ? 3 : 2)) << id << ": 性別 " << (id == 40 ? 2 : 1) << " + 1";
    }
}

TEST_F(ListingSheetTest, AddingAnswersReachesTheListedSamplesOnlyWhileTheirSheetIsOpen)
{
    // From the entry window before any listing: nothing to add to, until a
    // listing sheet is activated.
    windows().showAddAnswers();
    // With no listing active, both add buttons are off and both questions are at index 0.
    auto* search = Forms::loaded<frmSearch>();
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->cmdAdd[0]->isEnabled());
    EXPECT_FALSE(search->cmdAdd[1]->isEnabled());
    EXPECT_EQ(search->cmbQno->currentIndex(), 0);
    EXPECT_EQ(search->cmbAddQno->currentIndex(), 0);

    // Activating a listing switches both add buttons on in the window already open.
    frmGridBase& sheet = DoTotal(ListingOption(test::Good, 5));
    QApplication::setActiveWindow(&sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    EXPECT_TRUE(search->cmdAdd[0]->isEnabled());
    ASSERT_TRUE(search->cmdAdd[1]->isEnabled());
    search->cmbQno->setCurrentIndex(Sex);
    search->cmbCno->setCurrentIndex(2);
    script.onMessage(vbOK);
    script.on("frmCollect").click("cmdOK");
    // Each listed sample gets choice 2 of Sex, and a message and the options box are answered on
    // the way.
    search->cmdAdd[1]->click();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(Forms::loaded<frmSearch>(), nullptr) << "done, the window goes";
    // Unlisted samples keep their own answer: an odd tens digit gives 1 and an even one 2, so 30
    // keeps 1 and 20 keeps 2.
    for (Long id : {10, 20, 30, 40, 50}) {
        Integer n = 0;
        QVector<Integer> codes;
        PopQuestionAnswers(workspace, FindSamplePos(samples.Samples, id), Sex, n, codes);
        const bool listed = id == 10 || id == 40 || id == 50;
        EXPECT_EQ(codes.value(0), listed ? 2 : (id / 10) % 2 == 1 ? 1 : 2) << id;
    }

    // The sheet closes under the open window: its add buttons reach no sheet.
    sheet.mnuSearch->trigger();
    search = Forms::loaded<frmSearch>();
    ASSERT_TRUE(search);
    // The sheet closes while the window stays open, and the flush lets the window see that.
    Forms::unload(sheet);
    test::FlushEvents();
    // With no sheet to reach, the click switches both buttons off and shows nothing.
    search->cmdAdd[1]->click();
    EXPECT_FALSE(search->cmdAdd[0]->isEnabled());
    EXPECT_FALSE(search->cmdAdd[1]->isEnabled());
    EXPECT_TRUE(script.finished()) << "no warning, no options box";
}

}  // namespace
}  // namespace kz
