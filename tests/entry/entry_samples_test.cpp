// The command label, adding and dropping samples, IDs and positions.
#include <QMessageBox>
#include <QTextCursor>

#include <span>

#include "document/document_routines.h"
#include "document/menu_state.h"
#include "entry_window_fixture.h"
#include "host/settings.h"
#include "model/sample_table.h"
#include "reply/reply_rtf.h"

namespace kz::test {
namespace {

// The full text the second AUTONEW must raise once every ID up to IDRangeHigh is taken; it is
// compared whole, so any change to the window's wording has to be copied here.
const QString RangeUsedUp = QStringLiteral(
    "ＩＤが尽きました。メインウィンドウ「内容変更」の「割り当てＩＤ」で、出せるＩＤを増やしてください。");

class EntrySamples : public EntryWindowTest {
protected:
    // Copies the table's current IDs into a QList so EXPECT_EQ can compare them with a literal
    // list and print both on failure; the span is read afresh on each call, so it reflects every
    // add and drop made before it.
    QList<Long> IDs()
    {
        // The span only views storage held by samples.Samples, so it is copied at once rather than
        // kept across a later change to the table.
        const std::span<const Long> ids = samples.Samples.ids();
        return {ids.begin(), ids.end()};
    }
};

// With two samples stored, the window opens at position 1, the last one counting from 0: ID 2,
// whose reply begins with its answer 3, and lblMax shows the highest position.
TEST_F(EntrySamples, OpensOnTheLastSample)
{
    StoredSample(1, 1);
    StoredSample(2, 3);
    // Cleared before opening so the final IsModified check sees only what the window did.
    ClearModified(document);
    frmAddData& entry = Open();
    EXPECT_EQ(entry.lblNowDno->text(), QStringLiteral("1"));
    EXPECT_EQ(entry.txtIDno->text(), QStringLiteral("2"));
    EXPECT_EQ(entry.lblMax->text(), QStringLiteral("/ 1"));
    EXPECT_TRUE(entry.txtReply->text().startsWith(QStringLiteral("3-")));
    EXPECT_FALSE(entry.chkChanged->isChecked());
    // Looking through the samples changes nothing.
    entry.lblDno->setCaption(QStringLiteral("0"));
    // Closing after moving to position 0 must leave the document unmodified.
    entry.cmdClose->click();
    EXPECT_FALSE(IsModified(document));
}

// With IDRangeHigh at 2 and ID 1 stored, ResetIDCursor sets the cursor from the stored IDs, so the
// first AUTONEW takes 2 and the second finds no free ID.
TEST_F(EntrySamples, AutoNewTakesTheNextFreeIDUntilTheRangeIsUsedUp)
{
    settings.IDRangeHigh = 2;
    StoredSample(1, 1);
    ResetIDCursor(samples, settings);
    frmAddData& entry = Open();
    // The lblDno caption works as a command channel: writing AUTONEW, NEW, INPUT, ID or a position
    // number makes the window act on it.
    entry.lblDno->setCaption(QStringLiteral("AUTONEW"));
    EXPECT_EQ(IDs(), (QList<Long>{1, 2}));
    EXPECT_EQ(entry.txtIDno->text(), QStringLiteral("2"));
    EXPECT_EQ(entry.lblNowDno->text(), QStringLiteral("1"));
    EXPECT_TRUE(entry.chkChanged->isChecked());

    // The answer for the next message box is queued before the action that raises it, so the box
    // does not block the test.
    script.onMessage(vbOK);
    // The caption is emptied first, because writing the same command twice in a row acts only
    // once.
    entry.lblDno->setCaption(QString());
    entry.lblDno->setCaption(QStringLiteral("AUTONEW"));
    // Exactly one box: the first AUTONEW added ID 2 without any message.
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].text, RangeUsedUp);
    EXPECT_EQ(script.messages()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(entry.stbInput->text(), QStringLiteral("ＩＤが尽きました"));
    // The refused AUTONEW adds no sample.
    EXPECT_EQ(IDs(), (QList<Long>{1, 2}));
}

// With no sample, Delete and the reply box are disabled; two AUTONEWs in a row add only ID 1, and
// only after an empty caption does a third add ID 2.
TEST_F(EntrySamples, ACommandWrittenTwiceActsOnceUnlessEmptiedBetween)
{
    frmAddData& entry = Open();
    EXPECT_FALSE(entry.cmdDelete->isEnabled()) << "no sample yet";
    EXPECT_FALSE(entry.txtReply->isEnabled());
    entry.lblDno->setCaption(QStringLiteral("AUTONEW"));
    entry.lblDno->setCaption(QStringLiteral("AUTONEW"));
    EXPECT_EQ(IDs(), QList<Long>{1});
    EXPECT_TRUE(entry.cmdDelete->isEnabled());
    EXPECT_TRUE(entry.txtReply->isEnabled());
    entry.lblDno->setCaption(QString());
    entry.lblDno->setCaption(QStringLiteral("AUTONEW"));
    EXPECT_EQ(IDs(), (QList<Long>{1, 2}));
    // A position equal to the one in txtDno does nothing either.
    entry.lblDno->setCaption(QStringLiteral("1"));
    // ID 2 already stands at position 1, so writing "1" leaves it shown.
    EXPECT_EQ(entry.lblNowDno->text(), QStringLiteral("1"));
}

// NEW takes the ID typed into txtIDno, here 4, rather than the next free one; INPUT then parses
// txtReply line by line, 3 for Q1 and the choices 1 and 2 for Q2.
TEST_F(EntrySamples, ImportedRecordsAreStoredThroughNewAndInput)
{
    frmAddData& entry = Open();
    entry.txtIDno->setText(QStringLiteral("4"));
    entry.lblDno->setCaption(QStringLiteral("NEW"));
    entry.txtReply->setText(QStringLiteral("3\r\n1 2\r\n"));
    entry.lblDno->setCaption(QStringLiteral("INPUT"));
    EXPECT_EQ(IDs(), QList<Long>{4});
    EXPECT_EQ(Answers(0, 0), QVector<Integer>{3});
    EXPECT_EQ(Answers(0, 1), (QVector<Integer>{1, 2}));
    // An empty status bar means INPUT met no error.
    EXPECT_EQ(entry.stbInput->text(), QString());
}

// ID 3 is already used by the stored sample, so NEW is refused and the warning is also put in the
// status bar; the sample count stays 1.
TEST_F(EntrySamples, NewWithAnIDInUseIsRefusedAndTheNextInputStoresNothing)
{
    StoredSample(3, 2);
    frmAddData& entry = Open();
    script.onMessage(vbOK);
    entry.lblDno->setCaption(QString());
    entry.txtIDno->setText(QStringLiteral("3"));
    entry.lblDno->setCaption(QStringLiteral("NEW"));
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].text.contains(QStringLiteral("ＩＤ3は既に使われています")));
    EXPECT_EQ(entry.stbInput->text(), script.messages()[0].text);
    EXPECT_EQ(SampleCount(samples), 1);

    // After the refused NEW, INPUT raises a second message instead of storing 4, so the sample at
    // position 0 keeps its answer 2.
    script.onMessage(vbOK);
    entry.txtReply->setText(QStringLiteral("4\r\n"));
    entry.lblDno->setCaption(QStringLiteral("INPUT"));
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_EQ(script.messages()[1].text, entry.stbInput->text());
    EXPECT_EQ(Answers(0, 0), QVector<Integer>{2});
}

// cmdNextInput adds an empty ID 2; moving to position 0 drops it, reports the drop in the status
// bar, and sets NextIDCursor back to 1, the highest ID left.
TEST_F(EntrySamples, AnEmptySampleIsDroppedWhenAnotherIsShown)
{
    StoredSample(1, 2);
    frmAddData& entry = Open();
    entry.cmdNextInput->click();
    EXPECT_EQ(IDs(), (QList<Long>{1, 2}));
    entry.lblDno->setCaption(QStringLiteral("0"));
    EXPECT_EQ(IDs(), QList<Long>{1});
    EXPECT_EQ(entry.stbInput->text(), QStringLiteral("空のサンプル(ID=2)を削除しました"));
    EXPECT_EQ(entry.lblNowDno->text(), QStringLiteral("0"));
    EXPECT_EQ(samples.NextIDCursor, 1);
}

// A second cmdNextInput press while the new sample is still empty drops it first, so ID 1 is
// reused and only one sample remains.
TEST_F(EntrySamples, AnEmptySampleIsDroppedWhenTheNextIsAddedAndWhenTheWindowCloses)
{
    frmAddData& entry = Open();
    entry.cmdNextInput->click();
    entry.cmdNextInput->click();
    EXPECT_EQ(IDs(), QList<Long>{1});
    EXPECT_EQ(entry.stbInput->text(), QStringLiteral("空のサンプル(ID=1)を削除しました"));

    // Typing an answer fills ID 1, so the next add keeps it; closing then drops the empty ID 2 and
    // unloads the form.
    Type(entry, "1\r");
    entry.cmdNextInput->click();
    EXPECT_EQ(IDs(), (QList<Long>{1, 2}));
    entry.cmdClose->click();
    EXPECT_EQ(IDs(), QList<Long>{1});
    EXPECT_EQ(widgets::Forms::loaded<frmAddData>(), nullptr);
}

// After the table is replaced by a new file with its own empty sample, ID 7, at the same position,
// unloading the window must not drop that sample.
TEST_F(EntrySamples, AnUnloadAfterTheTableWasReplacedDropsNothing)
{
    frmAddData& entry = Open();
    entry.cmdNextInput->click();  // an empty sample is shown
    // A file opened meanwhile has its own empty sample at that position.
    InitNewFile(workspace, settings);
    AppendSampleRec(workspace, 7);
    widgets::Forms::unload(entry);
    EXPECT_EQ(IDs(), QList<Long>{7});
}

// ID 1 is left empty at position 0; asking for position 2 (ID 3) drops ID 1 first, so ID 3 moves
// to position 1 and is still the one shown.
TEST_F(EntrySamples, DroppingASampleBeforeTheOneAskedForStillShowsThatOne)
{
    frmAddData& entry = Open();
    entry.cmdNextInput->click();  // ID 1, left empty
    StoredSample(2, 3);
    StoredSample(3, 4);
    entry.lblDno->setCaption(QStringLiteral("2"));
    EXPECT_EQ(IDs(), (QList<Long>{2, 3}));
    EXPECT_EQ(entry.txtIDno->text(), QStringLiteral("3"));
    EXPECT_EQ(entry.lblNowDno->text(), QStringLiteral("1"));
}

TEST_F(EntrySamples, DeletingASampleShowsThePreviousOneWithoutTheDeletedOnesChoices)
{
    StoredSample(1, 1);
    StoredSample(2, 2);
    frmAddData& entry = Open();
    entry.cmdNextInput->click();
    Type(entry, "3\r");  // the new sample stands at Q1, whose choices are listed
    ASSERT_EQ(entry.lstChoices->count(), 5);
    ASSERT_EQ(entry.txtDno->text(), QStringLiteral("2"));

    script.onMessage(vbOK);
    // Deleting position 2 (ID 3) asks first, then shows position 1 (ID 2), whose reply begins with
    // its answer 2.
    entry.cmdDelete->click();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].text, QStringLiteral("サンプル2を消去します"));
    EXPECT_EQ(IDs(), (QList<Long>{1, 2}));
    EXPECT_EQ(entry.txtDno->text(), QStringLiteral("1"));
    EXPECT_EQ(entry.txtIDno->text(), QStringLiteral("2"));
    EXPECT_TRUE(entry.txtReply->text().startsWith(QStringLiteral("2-")));
    // The shown sample is whole: no question of it is next.
    EXPECT_EQ(entry.lstChoices->count(), 0);
}

// Positions run from 0 to 1, so 7 raises a message naming that range, and both boxes go back to
// position 1 and ID 2.
TEST_F(EntrySamples, APositionOutsideTheTableRestoresThePreviousOne)
{
    StoredSample(1, 1);
    StoredSample(2, 2);
    frmAddData& entry = Open();
    script.onMessage(vbOK);
    entry.lblDno->setCaption(QStringLiteral("7"));
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].text, QStringLiteral("番号は現在0から1までです。"));
    EXPECT_EQ(entry.txtDno->text(), QStringLiteral("1"));
    EXPECT_EQ(entry.txtIDno->text(), QStringLiteral("2"));
}

TEST_F(EntrySamples, ARefusedReplyStopsTheScrollBarAtTheShownSample)
{
    // Four samples, so the window opens at position 3.
    for (Long id = 1; id <= 4; ++id)
        StoredSample(id, 1);
    frmAddData& entry = Open();
    entry.txtReply->moveCursor(QTextCursor::End);
    // "/abc" leaves a free-text reply unclosed, so storing it must fail.
    Type(entry, "/abc");
    const QString typed = entry.txtReply->text();
    // One press on the left arrow; the box takes the mouse, so the release
    // never reaches the bar.
    const QPoint arrow(4, entry.scrDno->height() / 2);
    script.onMessage(vbOK);
    QTest::mousePress(entry.scrDno, Qt::LeftButton, {}, arrow);
    // The wait gives the bar time to auto-repeat; the single message shows no second step was
    // tried while the box was up.
    QTest::qWait(900);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].text, QStringLiteral("記述回答文が//でくくれていません。"));
    // The refused store keeps the bar, both position displays and the typed text at sample 3.
    EXPECT_EQ(entry.scrDno->value(), 3);
    EXPECT_EQ(entry.lblNowDno->text(), QStringLiteral("3"));
    EXPECT_EQ(entry.txtDno->text(), QStringLiteral("3"));
    EXPECT_EQ(entry.txtReply->text(), typed);
    // The release is sent by hand to end the press the message box swallowed.
    QTest::mouseRelease(entry.scrDno, Qt::LeftButton, {}, arrow);

    // Corrected, the reply is stored and the bar takes its one step.
    entry.txtReply->selectAll();
    // The whole reply is replaced by "2", so the next click stores it at position 3 and steps the
    // bar to 2.
    Type(entry, "2");
    QTest::mouseClick(entry.scrDno, Qt::LeftButton, {}, arrow);
    EXPECT_EQ(Answers(3, 0), QVector<Integer>{2});
    EXPECT_EQ(entry.lblNowDno->text(), QStringLiteral("2"));
}

TEST_F(EntrySamples, AtItsSmallestTheWindowKeepsEveryControlUsable)
{
    StoredSample(1, 1);
    frmAddData& entry = Open();
    // Shrinking to 1 by 1 leaves the window at its minimum size; processEvents applies the resize
    // and the layout.
    entry.resize(1, 1);
    QApplication::processEvents();
    const QFontMetrics reply = entry.txtReply->fontMetrics();
    // At that size the reply box must still fit 30 average characters by 6 lines, and the choice
    // list 4 lines.
    EXPECT_GE(entry.txtReply->viewport()->width(), 30 * reply.averageCharWidth());
    EXPECT_GE(entry.txtReply->viewport()->height(), 6 * reply.lineSpacing());
    EXPECT_GE(entry.lstChoices->viewport()->height(), 4 * entry.lstChoices->fontMetrics().lineSpacing());
    for (QWidget* control : entry.findChildren<QWidget*>()) {
        // Hidden controls and the menu bar's children are skipped; every other control must keep
        // at least its minimumSizeHint.
        if (!control->isVisible() || control->parentWidget() == entry.menuBar)
            continue;
        EXPECT_GE(control->width(), control->minimumSizeHint().width()) << control->objectName().toStdString();
        EXPECT_GE(control->height(), control->minimumSizeHint().height()) << control->objectName().toStdString();
    }
}

TEST_F(EntrySamples, AnIDTypedIntoTheIDBoxShowsItsSample)
{
    StoredSample(1, 1);
    StoredSample(5, 2);
    frmAddData& entry = Open();
    entry.txtIDno->setText(QStringLiteral("1"));
    // The ID command shows the sample with the typed ID, here 1 at position 0.
    entry.lblDno->setCaption(QStringLiteral("ID"));
    EXPECT_EQ(entry.lblNowDno->text(), QStringLiteral("0"));

    script.onMessage(vbOK);
    entry.txtIDno->setText(QStringLiteral("3"));
    entry.lblDno->setCaption(QString());
    entry.lblDno->setCaption(QStringLiteral("ID"));
    script.onMessage(vbOK);
    // 99999999999 is beyond the 32-bit range named in the second message; after both refusals
    // txtIDno returns to 1.
    entry.txtIDno->setText(QStringLiteral("99999999999"));
    entry.lblDno->setCaption(QString());
    entry.lblDno->setCaption(QStringLiteral("ID"));
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_EQ(script.messages()[0].text, QStringLiteral("指定のＩＤが見つかりません。"));
    EXPECT_EQ(script.messages()[1].text, QStringLiteral("探す番号は-2147483648から2147483647です。"));
    EXPECT_EQ(entry.txtIDno->text(), QStringLiteral("1"));

    // Typed, a position or ID stands out until it is shown; Up and Down in
    // the ID box show the next and the previous sample.
    QApplication::setActiveWindow(&entry);
    // The window must be active for the key clicks to reach the focused box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&entry));
    for (QLineEdit* box : {entry.txtDno, entry.txtIDno}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        // Replacing the last digit turns "1" into "01", which stays bold until Return shows it and
        // rewrites it as "1".
        QTest::keyClicks(box, QStringLiteral("01"));
        EXPECT_TRUE(box->font().bold()) << box->objectName().toStdString();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(box->font().bold()) << box->objectName().toStdString();
        EXPECT_EQ(box->text(), QStringLiteral("1")) << "shown as the number it is";
    }
    EXPECT_EQ(entry.lblNowDno->text(), QStringLiteral("0"));
    // Up in the ID box shows the next sample (ID 5) and Down the previous one (ID 1).
    QTest::keyClick(entry.txtIDno, Qt::Key_Up);
    EXPECT_EQ(entry.txtIDno->text(), QStringLiteral("5"));
    QTest::keyClick(entry.txtIDno, Qt::Key_Down);
    EXPECT_EQ(entry.txtIDno->text(), QStringLiteral("1"));
}

TEST_F(EntrySamples, ChangingAnIDMovesTheSampleAndRefusesBadValues)
{
    StoredSample(2, 0);  // empty, but not the one shown
    StoredSample(4, 2);
    frmAddData& entry = Open();  // shows ID 4
    // Its own value and Cancel change nothing; nothing is asked after them.
    script.on("frmInput").setText("txtInput", "4").click("cmdOK");
    script.on("frmInput").click("cmdCancel");
    // Out of range, also a value no Long holds, however typed, and an ID in use.
    for (const char* outside : {"9", "1e20", "99999999999"}) {
        script.on("frmInput").setText("txtInput", outside).click("cmdOK");
        script.onMessage(vbOK);
    }
    script.on("frmInput").setText("txtInput", "2").click("cmdOK");
    script.onMessage(vbOK);
    for (int i = 0; i < 6; ++i)
        entry.cmdChangeID->click();
    ASSERT_EQ(script.messages().size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(script.messages()[i].text, QStringLiteral("IDが割り当て外です"));
    EXPECT_EQ(script.messages()[3].text, QStringLiteral("IDが重複しています"));
    EXPECT_EQ(IDs(), (QList<Long>{2, 4}));

    // A free ID below the other sample's moves the shown sample before it;
    // the empty sample that takes its old place is not dropped for it.
    script.on("frmInput").setText("txtInput", "1").click("cmdOK");
    // Changing ID 4 to 1 puts the shown sample at position 0, before ID 2, and its answer 2 moves
    // with it.
    entry.cmdChangeID->click();
    EXPECT_EQ(IDs(), (QList<Long>{1, 2}));
    EXPECT_EQ(entry.lblNowDno->text(), QStringLiteral("0"));
    EXPECT_EQ(entry.txtIDno->text(), QStringLiteral("1"));
    EXPECT_EQ(Answers(0, 0), QVector<Integer>{2});
}

// Deleting asks first, then shows the sample before the deleted one (the
// first stays first); with none left, nothing can be shown or deleted.
TEST_F(EntrySamples, DeletingAsksAndThenShowsTheSampleBefore)
{
    // Three samples with answers 1, 2 and 3; a Cancelled delete removes nothing and leaves the
    // document unmodified.
    for (Long id = 1; id <= 3; ++id)
        StoredSample(id, static_cast<Integer>(id));
    samples.NextIDCursor = 3;
    frmAddData& entry = Open();
    ClearModified(document);
    script.onMessage(vbCancel);
    entry.cmdDelete->click();
    EXPECT_EQ(IDs(), (QList<Long>{1, 2, 3}));
    EXPECT_FALSE(IsModified(document));

    const struct {
        const char* shown;
        QList<Long> left;
        const char* then;  // the position shown after
        const char* max;
    } steps[] = {{"2", {1, 2}, "1", "/ 1"}, {"0", {2}, "0", "/ 0"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        entry.lblDno->setCaption(QString::fromLatin1(step.shown));
        script.onMessage(vbOK);
        entry.cmdDelete->click();
        EXPECT_EQ(script.messages().back().text, QStringLiteral("サンプル%1を消去します").arg(step.shown));
        EXPECT_EQ(script.messages().back().icon, QMessageBox::Warning);
        EXPECT_EQ(IDs(), step.left);
        EXPECT_EQ(entry.lblNowDno->text(), QString::fromLatin1(step.then));
        // txtIDno shows the ID at the position shown after each delete.
        EXPECT_EQ(entry.txtIDno->text(), QString::number(step.left[QString::fromLatin1(step.then).toInt()]));
        EXPECT_EQ(entry.lblMax->text(), QString::fromLatin1(step.max));
        EXPECT_EQ(entry.scrDno->maximum(), step.left.size() - 1);
        EXPECT_TRUE(IsModified(document));
        // Focus moves to cmdNextInput after each delete.
        EXPECT_EQ(entry.focusWidget(), entry.cmdNextInput);
    }
    EXPECT_EQ(samples.NextIDCursor, 2) << "the cursor follows the IDs left";
    // The remaining ID 2 shows its answer 2 with empty lines for the other questions.
    EXPECT_EQ(entry.txtReply->text(), QStringLiteral("2-\r\n0-\r\n0-\r\n"));

    script.onMessage(vbOK);
    // Deleting the last sample disables every control that needs one.
    entry.cmdDelete->click();
    EXPECT_TRUE(IDs().isEmpty());
    for (QWidget* control : {static_cast<QWidget*>(entry.txtDno), static_cast<QWidget*>(entry.txtIDno),
                             static_cast<QWidget*>(entry.cmdDelete), static_cast<QWidget*>(entry.txtReply),
                             static_cast<QWidget*>(entry.scrDno)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

// The display marks come from the settings and go back to them as they are
// toggled; the ID question on adding comes from the questionnaire's
// options and goes back when the window closes.
TEST_F(EntrySamples, TheMarksAndTheIDQuestionComeFromTheSettingsAndGoBack)
{
    StoredSample(1, 2);
    // The display flags start with names shown, so the reply contains bracketed names;
    // CheckOptions bit 16 sets chkInputID.
    settings.ColourTable[ColourSlot::DisplayFlags] = ReplyShowNames;
    survey.CheckOptions = 16 | 4;
    frmAddData& entry = Open();
    EXPECT_TRUE(entry.mnuQDisp->isChecked());
    EXPECT_FALSE(entry.mnuShowReturn->isChecked());
    EXPECT_TRUE(entry.chkInputID->isChecked());
    const QString withNames = entry.txtReply->text();
    EXPECT_TRUE(withNames.contains(u'['));

    // Each menu toggle writes its flag back into the settings at once, so after both are off the
    // flags are 0 and the reply is bare.
    entry.mnuShowReturn->trigger();
    EXPECT_EQ(settings.ColourTable[ColourSlot::DisplayFlags], ReplyShowNames | ReplyShowReturns);
    EXPECT_TRUE(entry.txtReply->text().contains(QStringLiteral("¶")));
    entry.mnuQDisp->trigger();
    entry.mnuShowReturn->trigger();
    EXPECT_EQ(settings.ColourTable[ColourSlot::DisplayFlags], 0);
    EXPECT_EQ(entry.txtReply->text(), QStringLiteral("2-\r\n0-\r\n0-\r\n"));

    entry.chkInputID->setChecked(false);
    // Closing writes chkInputID back into bit 16 of CheckOptions, leaving 4; reopening reads it
    // again, and setting it restores 16 | 4.
    entry.cmdClose->click();
    EXPECT_EQ(survey.CheckOptions, 4);
    frmAddData& again = Open();
    EXPECT_FALSE(again.mnuQDisp->isChecked());
    EXPECT_FALSE(again.chkInputID->isChecked());
    again.chkInputID->setChecked(true);
    again.cmdClose->click();
    EXPECT_EQ(survey.CheckOptions, 16 | 4);
}

TEST_F(EntrySamples, TheSaveReminderOffersToSaveAfterTheInterval)
{
    // The interval is counted in days: 30 / 1440 is 30 minutes, and the last save was a whole day
    // ago.
    settings.SaveInterval = 30.0 / 1440;
    samples.LastSaveTime = NowAsDayCount() - 1;
    frmAddData& entry = Open();
    script.onMessage(vbNo);
    // Adding a sample raises the reminder; answering No saves nothing, yet resets LastSaveTime to
    // now, within 0.001 day (about 86 seconds).
    entry.cmdNextInput->click();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].text, QStringLiteral("最後に保存した時刻から30分経過しました。保存しますか？"));
    EXPECT_EQ(script.messages()[0].icon, QMessageBox::Question);
    EXPECT_GT(samples.LastSaveTime, NowAsDayCount() - 0.001);
    EXPECT_EQ(samples.SavedSampleCount, 0);
    EXPECT_EQ(SampleCount(samples), 1);
    // Just saved (in effect): no question for the next sample.
    Type(entry, "1\r");
    // The reset LastSaveTime keeps the next add from asking again.
    entry.cmdNextInput->click();
    EXPECT_EQ(script.messages().size(), 1);
}

}  // namespace
}  // namespace kz::test
