/*
 * Checks Forms, the registry of KzForm windows. A shared instance is created and loaded on first
 * use, createNew makes separate windows, and unloading asks the window, then hides it, forgets it
 * and deletes it later. Esc, Enter and the frame reach a box's Cancel and default buttons.
 * frmProbe counts its handlers and can refuse to unload or close, frmSheet has no handlers, and
 * frmCancellable wires the two buttons. FormsTest resets frmProbe's creation count before each
 * test.
 */
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

#include "widgets/forms.h"
#include "window_script.h"

namespace kz::widgets {
namespace {

// A window that records its handlers and can refuse to unload.
class frmProbe : public KzForm {
public:
    // The static count spans all instances, so a test can tell a fresh window from a reused one.
    frmProbe() : KzForm(QStringLiteral("frmProbe")) { ++created; }
    static inline int created = 0;
    int loads = 0;
    bool sawItselfLoaded = false;
    int unloads = 0;
    bool refuseUnload = false;
    bool refuseClose = false;

protected:
    void formLoad() override
    {
        ++loads;
        // Read inside formLoad: the registry must already hold the instance when its load handler
        // runs, or this would compare against null.
        sawItselfLoaded = Forms::loaded<frmProbe>() == this;
    }
    void formUnload(bool& cancel) override
    {
        ++unloads;
        // Setting cancel keeps the window loaded and visible, and unload then returns false.
        cancel = refuseUnload;
    }
    // Asked first when the frame closes; refusing here means formUnload never runs.
    void formQueryClose(bool& cancel) override { cancel = refuseClose; }
};

class frmSheet : public KzForm {
public:
    frmSheet() : KzForm(QStringLiteral("frmSheet")) {}
};

// A box whose Cancel button Esc and the frame press.
class frmCancellable : public KzForm {
public:
    frmCancellable() : KzForm(QStringLiteral("frmCancellable"))
    {
        cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
        cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
        // Cancel only hides the window and counts the press; unloading is left to the caller, as
        // the test at 568 expects.
        connect(cmdCancel, &QPushButton::clicked, this, [this] {
            ++cancels;
            hide();
        });
        // Ties Esc and the frame's close to this button, so both end up in the handler above.
        setCancelButton(cmdCancel);
        cmdOK = new QPushButton(QStringLiteral("OK"), this);
        connect(cmdOK, &QPushButton::clicked, this, [this] { ++confirms; });
        // Ties Return and Enter to this button.
        setDefaultButton(cmdOK);
        auto* buttons = new QHBoxLayout(this);
        buttons->addWidget(cmdOK);
        buttons->addWidget(cmdCancel);
    }
    QPushButton* cmdCancel;
    QPushButton* cmdOK;
    int cancels = 0;
    int confirms = 0;
};

class FormsTest : public test::WindowTest {
protected:
    // The count is static, so without this reset a test would see the windows made by earlier
    // tests.
    void SetUp() override { frmProbe::created = 0; }
};

TEST_F(FormsTest, SharedInstanceIsCreatedAndLoadedOnceAfterItIsRegistered)
{
    EXPECT_EQ(Forms::loaded<frmProbe>(), nullptr);
    frmProbe& first = Forms::instance<frmProbe>();
    frmProbe& again = Forms::instance<frmProbe>();
    EXPECT_EQ(&first, &again);
    // Two instance() calls construct once and load once.
    EXPECT_EQ(frmProbe::created, 1);
    EXPECT_EQ(first.loads, 1);
    EXPECT_TRUE(first.sawItselfLoaded);
    EXPECT_EQ(first.objectName(), "frmProbe");
}

TEST_F(FormsTest, CreateNewGivesASeparateWindowEachTime)
{
    frmSheet& a = Forms::createNew<frmSheet>();
    frmSheet& b = Forms::createNew<frmSheet>();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(Forms::loaded<frmSheet>(), nullptr);  // not the shared instance
    // createNew windows are not the class's shared instance, yet openForms lists them, in creation
    // order.
    EXPECT_EQ(Forms::openForms(), (QList<KzForm*>{&a, &b}));
}

TEST_F(FormsTest, UnloadHidesForgetsAndDeletesLater)
{
    frmProbe& form = Forms::instance<frmProbe>();
    form.show();
    QPointer<frmProbe> guard(&form);
    EXPECT_TRUE(Forms::unload(form));
    EXPECT_EQ(form.unloads, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Forms::loaded<frmProbe>(), nullptr);
    // Deletion is deferred, so the window still exists when unload returns; FlushEvents runs the
    // deferred delete.
    EXPECT_TRUE(guard);  // not deleted inside the call
    test::FlushEvents();
    EXPECT_FALSE(guard);
    // The next use loads a fresh window.
    EXPECT_EQ(Forms::instance<frmProbe>().loads, 1);
    // A second construction, since the unloaded window was forgotten rather than reused.
    EXPECT_EQ(frmProbe::created, 2);
}

TEST_F(FormsTest, RefusedUnloadKeepsTheWindow)
{
    frmProbe& form = Forms::instance<frmProbe>();
    form.refuseUnload = true;
    form.show();
    EXPECT_FALSE(Forms::unload(form));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Forms::loaded<frmProbe>(), &form);
}

TEST_F(FormsTest, FrameCloseAsksTheWindowThenUnloadsIt)
{
    frmProbe& form = Forms::instance<frmProbe>();
    form.show();
    form.refuseClose = true;
    // The refused query close leaves the window shown, and the unload handler is never reached.
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.unloads, 0);
    form.refuseClose = false;
    form.close();
    EXPECT_EQ(form.unloads, 1);
    EXPECT_EQ(Forms::loaded<frmProbe>(), nullptr);
}

TEST_F(FormsTest, NoWindowClosesByItsFrameWhileALongJobRuns)
{
    frmProbe& form = Forms::instance<frmProbe>();
    form.show();
    // While the flag is set, the frame's close is ignored for the probe. It must be cleared at the
    // end, since the registry keeps it beyond this test.
    Forms::setLongJobRunning(true);
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.unloads, 0);
    // A box asked during the job still answers Cancel to its frame, as to Esc.
    frmCancellable& box = Forms::instance<frmCancellable>();
    box.show();
    box.close();
    EXPECT_EQ(box.cancels, 1);
    EXPECT_FALSE(box.isVisible());
    Forms::setLongJobRunning(false);
}

TEST_F(FormsTest, EscAndFrameClosePressTheCancelButton)
{
    frmCancellable& box = Forms::instance<frmCancellable>();
    box.show();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_EQ(box.cancels, 1);
    EXPECT_FALSE(box.isVisible());
    box.show();
    box.close();
    EXPECT_EQ(box.cancels, 2);
    EXPECT_EQ(Forms::loaded<frmCancellable>(), &box);  // Cancel hides; the caller unloads

    // Held with a modifier, or with its button disabled, Esc does nothing.
    box.show();
    // Shift+Esc and Esc with the button disabled both leave the count at 2 and the box shown.
    QTest::keyClick(&box, Qt::Key_Escape, Qt::ShiftModifier);
    box.cmdCancel->setEnabled(false);
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_EQ(box.cancels, 2);
    EXPECT_TRUE(box.isVisible());
}

TEST_F(FormsTest, EnterPressesTheDefaultButton)
{
    frmCancellable& box = Forms::instance<frmCancellable>();
    box.show();
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter);
    EXPECT_EQ(box.confirms, 2);
    // Ctrl+Return and Return with OK disabled do not press it, and Enter never reaches Cancel.
    QTest::keyClick(&box, Qt::Key_Return, Qt::ControlModifier);
    box.cmdOK->setEnabled(false);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.confirms, 2);
    EXPECT_EQ(box.cancels, 0);
}

TEST_F(FormsTest, ShowModalWaitsUntilTheWindowHides)
{
    test::WindowScript script;
    // The script acts once the box is shown: it checks that the box is the active modal widget,
    // then clicks Cancel, whose hide ends showModal's wait. Modality is restored to NonModal
    // afterwards.
    script.on("frmCancellable")
        .inspect([](QWidget& w) {
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), &w);
        })
        .click("cmdCancel");
    frmCancellable& box = Forms::instance<frmCancellable>();
    box.showModal();
    EXPECT_EQ(box.cancels, 1);
    EXPECT_FALSE(box.isShownModally());
    EXPECT_EQ(box.windowModality(), Qt::NonModal);
}

TEST_F(FormsTest, ShowModalEndsWhenTheWindowIsUnloadedDuringTheWait)
{
    test::WindowScript script;
    // Unloading during the wait also ends showModal; the window is gone only after the deferred
    // delete is flushed.
    script.on("frmProbe").inspect([](QWidget& w) { Forms::unload(static_cast<KzForm&>(w)); });
    QPointer<frmProbe> form(&Forms::instance<frmProbe>());
    form->showModal();
    test::FlushEvents();
    EXPECT_FALSE(form);
}

TEST_F(FormsTest, WindowUnloadingItselfFromItsOwnButtonSurvivesTheHandler)
{
    frmCancellable& box = Forms::instance<frmCancellable>();
    // This handler is connected after the box's own one, so unload runs inside the button's click;
    // the deferred delete is what lets the click return.
    QObject::connect(box.cmdCancel, &QPushButton::clicked, &box, [&box] { Forms::unload(box); });
    box.show();
    box.cmdCancel->click();  // would crash if deleted inside the handler
    EXPECT_EQ(Forms::loaded<frmCancellable>(), nullptr);
}

TEST_F(FormsTest, DiscardAllEndsWindowsWithoutTheirHandlers)
{
    frmProbe& form = Forms::instance<frmProbe>();
    // discardAll ends the window even though it would refuse an unload, and its handlers are
    // skipped.
    form.refuseUnload = true;
    QPointer<frmProbe> guard(&form);
    Forms::discardAll();
    EXPECT_TRUE(Forms::openForms().isEmpty());
    test::FlushEvents();
    EXPECT_FALSE(guard);
}

}  // namespace
}  // namespace kz::widgets
