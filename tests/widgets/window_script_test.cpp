/*
 * Tests the window harness on a one-field form. The tests cover a script driving it by control
 * names; each way a script can fail, caught as exactly one non-fatal failure with its message; the
 * watchdog ending a dialog that was never reported; and the layout check, whose failures are
 * collected rather than counted against the test.
 */
#include <gtest/gtest-spi.h>

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/forms.h"
#include "window_script.h"

namespace kz::test {
namespace {

// A box with a text and OK; OK hides it.
class frmTiny : public widgets::KzForm {
public:
    // Hiding the form on OK answers it, which ends showModal.
    frmTiny() : KzForm(QStringLiteral("frmTiny"))
    {
        txt = new QLineEdit(this);
        txt->setObjectName(QStringLiteral("txt"));
        cmdOK = new QPushButton(QStringLiteral("OK"), this);
        cmdOK->setObjectName(QStringLiteral("cmdOK"));
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(txt);
        layout->addWidget(cmdOK);
        connect(cmdOK, &QPushButton::clicked, this, &QWidget::hide);
    }
    QLineEdit* txt;
    QPushButton* cmdOK;
};

using WindowScriptTest = WindowTest;

TEST_F(WindowScriptTest, ScriptedStepDrivesTheWindowByControlNames)
{
    WindowScript script;
    script.on("frmTiny").setText("txt", "abc").click("cmdOK");
    auto& box = widgets::Forms::instance<frmTiny>();
    box.showModal();
    // showModal returns only after the step ran, so the script's text is in place and its single
    // step is used.
    EXPECT_EQ(box.txt->text(), "abc");
    EXPECT_TRUE(script.finished());
}

TEST_F(WindowScriptTest, UnexpectedModalWindowFailsAndIsClosed)
{
    auto& box = widgets::Forms::instance<frmTiny>();
    EXPECT_NONFATAL_FAILURE(
        {
            WindowScript script;
            box.showModal();
        },
        "unexpected modal window \"frmTiny\"");
    EXPECT_FALSE(box.isVisible());
}

TEST_F(WindowScriptTest, WindowStillShownAfterItsStepFailsAndIsClosed)
{
    auto& box = widgets::Forms::instance<frmTiny>();
    EXPECT_NONFATAL_FAILURE(
        {
            WindowScript script;
            script.on("frmTiny").setText("txt", "x");
            box.showModal();
        },
        "still shown after its script");
    EXPECT_FALSE(box.isVisible());
}

TEST_F(WindowScriptTest, StepForAnotherWindowFails)
{
    auto& box = widgets::Forms::instance<frmTiny>();
    EXPECT_NONFATAL_FAILURE(
        {
            WindowScript script;
            script.on("frmAsk").click("cmdOK");
            box.showModal();
        },
        "scripted: frmAsk");
}

TEST_F(WindowScriptTest, UnusedStepFailsWhenTheScriptEnds)
{
    EXPECT_NONFATAL_FAILURE(
        {
            WindowScript script;
            script.on("frmTiny").click("cmdOK");
        },
        "frmTiny never shown");
}

TEST_F(WindowScriptTest, ModalWindowWithoutAScriptFailsInsteadOfHanging)
{
    auto& box = widgets::Forms::instance<frmTiny>();
    // No script exists, so the guard installed by the harness's main takes the window.
    EXPECT_NONFATAL_FAILURE(box.showModal(), "no WindowScript");
    EXPECT_FALSE(box.isVisible());
}

TEST_F(WindowScriptTest, WatchdogClosesAModalDialogThatBypassedTheModalPoint)
{
    QDialog plain;
    plain.setObjectName(QStringLiteral("plain"));
    // exec() never passes the modal point, so the timer finds the dialog on two ticks and rejects
    // it, which ends exec with Rejected.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(plain.exec(), QDialog::Rejected), "left waiting unanswered");
}

// What ExpectControlsApart finds wrong with the window, one line each.
QStringList LayoutFaults(const QWidget& window)
{
    ::testing::TestPartResultArray results;
    {
        // The failures are collected instead of reported, so the test itself does not fail. Each
        // message keeps only the text after its first colon, dropping the window's description.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        ExpectControlsApart(window);
    }
    QStringList faults;
    for (int i = 0; i < results.size(); ++i)
        faults << QString::fromStdString(results.GetTestPartResult(i).message()).section(u':', 1).trimmed();
    return faults;
}

// A control left out of the window's layout lies over the others, and so
// does one put into a grid's cell taken; one put at an edge of the cell
// lies over the other by design.
TEST_F(WindowScriptTest, ControlsLeftOutOfTheLayoutFail)
{
    auto& box = widgets::Forms::instance<frmTiny>();
    auto* grid = new QGridLayout;
    static_cast<QHBoxLayout*>(box.layout())->addLayout(grid);
    // Both buttons share cell 0,0; "over" is aligned right, so their overlap is allowed and no
    // fault is expected.
    grid->addWidget(new QPushButton(QStringLiteral("under"), &box), 0, 0);
    grid->addWidget(new QPushButton(QStringLiteral("over"), &box), 0, 0, Qt::AlignRight);
    box.show();
    EXPECT_EQ(LayoutFaults(box), QStringList{});
    auto* third = new QPushButton(QStringLiteral("third"), &box);
    third->setObjectName(QStringLiteral("cmdThird"));
    // The third button also fills cell 0,0 without alignment. It is reported against the unnamed
    // "under" but not against the aligned "over".
    grid->addWidget(third, 0, 0);
    third->show();
    // The layout is activated so the geometries are up to date before the check.
    box.layout()->activate();
    EXPECT_EQ(LayoutFaults(box),
              QStringList{"controls \"\" (QPushButton) and \"cmdThird\" (QPushButton) cover each other"})
        << "filling a cell taken, it covers the control there";
    delete third;

    auto* left = new QPushButton(QStringLiteral("left out"), &box);
    left->setObjectName(QStringLiteral("cmdLeft"));
    left->show();
    const QString outOfLayout = QStringLiteral("control \"cmdLeft\" (QPushButton) is in no layout");
    // Lying over the line edit, the button is reported first as covering it, found while the line
    // edit's pairs are checked, and then as out of any layout.
    left->setGeometry(box.txt->geometry());
    EXPECT_EQ(
        LayoutFaults(box),
        (QStringList{"controls \"txt\" (QLineEdit) and \"cmdLeft\" (QPushButton) cover each other", outOfLayout}));
    // Moved to x equal to the form's width, it no longer covers anything but starts outside the
    // form's rectangle.
    left->move(box.width(), 0);
    EXPECT_EQ(LayoutFaults(box),
              (QStringList{outOfLayout, "control \"cmdLeft\" (QPushButton) reaches outside its holder"}));
    delete left;
}

}  // namespace
}  // namespace kz::test
