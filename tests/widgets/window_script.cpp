/*
 * Drives the modal windows a window test meets. A ScriptStep only collects actions as closures.
 * WindowScript puts itself in as the modal driver, and each time the program reports a modal
 * window through modalShown it takes the front step, records a message box or checks a form's
 * layout, checks centring, runs the actions while the window stays shown, answers a box and
 * dismisses whatever is still showing. ModalGuard is the driver while no script is active: it
 * fails every reported window and, on a 500 ms timer, catches modal windows that were never
 * reported. Both share one list of reported windows, so the timer leaves those to whoever answers
 * them.
 */
#include "window_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "widgets/forms.h"
#include "widgets/kz_form.h"

namespace kz::test {

namespace {

// Message boxes are told apart by their text and other windows by their object name; every failure
// message here uses this wording.
std::string Describe(const QWidget& window)
{
    if (const auto* box = qobject_cast<const QMessageBox*>(&window))
        return "message box \"" + box->text().toStdString() + "\"";
    return "window \"" + window.objectName().toStdString() + "\"";
}

// The control `name` of the window, of type T; fails the test when missing.
template <class T>
T* Control(QWidget& window, const QString& name)
{
    // findChild searches all descendants by object name and type. On a miss the test fails and
    // null is returned, so each action checks for null and skips its work.
    auto* control = window.findChild<T*>(name);
    if (!control)
        ADD_FAILURE() << Describe(window) << " has no control \"" << name.toStdString() << "\" of that kind";
    return control;
}

// A missing button, such as a box with no default button, gives 0, the same as a button without
// the property.
int ResultOf(const QAbstractButton* button) { return button ? button->property("vbResult").toInt() : 0; }

ShownMessage Record(const QMessageBox& box)
{
    ShownMessage shown{box.text(), box.windowTitle(), box.icon(), {}, ResultOf(box.defaultButton())};
    for (const QAbstractButton* button : box.buttons())
        shown.answers.push_back(ResultOf(button));
    // The answers are sorted ascending, so buttons carrying 7 and 6 are recorded as {6, 7}
    // whatever their order in the box.
    std::sort(shown.answers.begin(), shown.answers.end());
    return shown;
}

void Answer(QMessageBox& box, int answer)
{
    // The first button whose vbResult equals the answer is clicked. With no such button the box is
    // dismissed, so it cannot block the test.
    for (QAbstractButton* button : box.buttons()) {
        if (ResultOf(button) == answer) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << Describe(box) << " has no button answering " << answer;
    Dismiss(box);
}

// The modal windows that passed the program's modal point: their scripts
// answer them, however long the work a step sets off takes.
QList<QPointer<QWidget>>& AnnouncedModals()
{
    // QPointer entries turn null when their window is destroyed; NoteAnnounced drops those before
    // each append, so the list does not grow with dead windows.
    static QList<QPointer<QWidget>> windows;
    return windows;
}

void NoteAnnounced(QWidget& window)
{
    QList<QPointer<QWidget>>& windows = AnnouncedModals();
    windows.removeAll(nullptr);
    windows.push_back(&window);
}

bool WasAnnounced(QWidget* window) { return window && AnnouncedModals().contains(window); }

// A plain holder of controls, whose children its layout places; the
// children of any other widget are its own parts.
bool HoldsControls(const QWidget& widget)
{
    // The class name must match exactly, so a subclass such as QLabel, which derives from QFrame,
    // is not a holder and its children are not checked.
    const char* type = widget.metaObject()->className();
    return widget.isWindow() || qstrcmp(type, "QWidget") == 0 || qstrcmp(type, "QFrame") == 0
           || qstrcmp(type, "QGroupBox") == 0 || qstrcmp(type, "QStackedWidget") == 0;
}

// Where `layout`, or a layout within it, holds `control`: that layout and
// the index of its item.
std::pair<QLayout*, int> PlaceIn(QLayout* layout, const QWidget* control)
{
    // Depth-first search through nested layouts; it gives the innermost layout holding the
    // control. A null layout, or a control found nowhere, gives {nullptr, -1}.
    if (!layout)
        return {nullptr, -1};
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == control)
            return {layout, i};
        if (const std::pair<QLayout*, int> inner = PlaceIn(item->layout(), control); inner.first)
            return inner;
    }
    return {nullptr, -1};
}

// A control that a grid places at an edge of the cells another fills lies
// over that one by design.
bool PlacedOver(const std::pair<QLayout*, int>& a, const std::pair<QLayout*, int>& b)
{
    // Overlap is allowed only for two items of the same grid whose cells intersect and where at
    // least one item has an alignment. For example, "under" at 0,0 and "over" at 0,0 with
    // AlignRight both give cell QRect(0,0,1,1) and pass, while two unaligned items in that cell
    // fail.
    const auto* grid = qobject_cast<const QGridLayout*>(a.first);
    if (!grid || a.first != b.first)
        return false;
    QRect cells[2];
    for (int k = 0; k < 2; ++k) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(k == 0 ? a.second : b.second, &row, &column, &rows, &columns);
        cells[k] = QRect(column, row, columns, rows);
    }
    // An alignment of 0 means the item fills its cells.
    const bool aligned = grid->itemAt(a.second)->alignment() != 0 || grid->itemAt(b.second)->alignment() != 0;
    return aligned && cells[0].intersects(cells[1]);
}

// The windows that open in the middle of the screen; the others open over
// the window they were asked from or where they were left.
bool OpensCentred(const QWidget& window)
{
    static const QStringList centred = {"frmAbout", "frmAsk",       "frmAutoQ", "frmCollect", "frmKey",
                                        "frmLimit", "frmOther",     "frmQAnum", "frmQBox",    "frmQuestion",
                                        "frmQuota", "frmParagraph", "frmWord"};
    return centred.contains(window.objectName());
}

void ExpectCentred(const QWidget& window)
{
    // The frame centre is compared with the screen centre. An offset of 8,6 passes, but 9 on
    // either axis fails.
    const QPoint offset = window.frameGeometry().center() - window.screen()->geometry().center();
    if (std::abs(offset.x()) > 8 || std::abs(offset.y()) > 8)
        ADD_FAILURE() << Describe(window) << " opens " << offset.x() << "," << offset.y()
                      << " away from the middle of the screen";
}

std::string Name(const QWidget& control)
{
    return "\"" + control.objectName().toStdString() + "\" (" + control.metaObject()->className() + ")";
}

void ExpectControlsApartIn(const QWidget& holder, const std::string& window)
{
    // Only direct, visible, non-window children count here. Qt's own parts are named with "qt_"
    // and are skipped; deeper levels are reached by the recursion below.
    QList<const QWidget*> shown;
    for (const QObject* child : holder.children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control && !control->isWindow() && control->isVisible() && !control->objectName().startsWith("qt_"))
            shown.push_back(control);
    }
    QLayout* layout = holder.layout();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const std::pair<QLayout*, int> place = PlaceIn(layout, shown[i]);
        // When the holder has no layout, this check is skipped. PlaceIn then finds no place for
        // any control, so every overlap is reported. A window's menu bar sits in the layout's
        // menu-bar slot, not among its items, so it is exempt.
        if (layout && !place.first && shown[i] != layout->menuBar())
            ADD_FAILURE() << window << ": control " << Name(*shown[i]) << " is in no layout";
        // Child geometry is in the holder's coordinates, and rect() starts at 0,0, so the two
        // compare directly.
        if (!holder.rect().contains(shown[i]->geometry()))
            ADD_FAILURE() << window << ": control " << Name(*shown[i]) << " reaches outside its holder";
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->geometry().intersects(shown[j]->geometry())
                && !PlacedOver(place, PlaceIn(layout, shown[j])))
                ADD_FAILURE() << window << ": controls " << Name(*shown[i]) << " and " << Name(*shown[j])
                              << " cover each other";
        }
        // Holders are checked in turn under the same window label, so a fault deep in a group box
        // still names the window.
        if (HoldsControls(*shown[i]))
            ExpectControlsApartIn(*shown[i], window);
    }
}

// Fails every modal window while no script runs, and any modal window left
// waiting unanswered (one that never passed the modal point).
class ModalGuard : public widgets::ModalDriver {
public:
    ModalGuard()
    {
        // Polling every 500 ms; a window must be seen on two ticks in a row, so an unreported
        // modal is caught within about one second.
        timer_.setInterval(500);
        QObject::connect(&timer_, &QTimer::timeout, [this] { watch(); });
        timer_.start();
    }
    void modalShown(QWidget& window) override
    {
        // Noting the window first keeps the timer from reporting it a second time while it is
        // dismissed.
        NoteAnnounced(window);
        ADD_FAILURE() << "unexpected modal " << Describe(window) << " (no WindowScript)";
        Dismiss(window);
    }

private:
    void watch()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A reported window belongs to its script for as long as its step runs, however long that
        // takes.
        if (WasAnnounced(modal))
            modal = nullptr;
        if (modal && modal == lastSeen_) {
            ADD_FAILURE() << "modal " << Describe(*modal) << " left waiting unanswered";
            Dismiss(*modal);
            modal = nullptr;
        }
        // lastSeen_ is a QPointer, so a window closed between ticks is not mistaken for the next
        // one.
        lastSeen_ = modal;
    }

    QTimer timer_;
    QPointer<QWidget> lastSeen_;
};

}  // namespace

ScriptStep& ScriptStep::click(const QString& name)
{
    actions_.push_back([name](QWidget& window) {
        if (auto* button = Control<QAbstractButton>(window, name)) {
            // A disabled button fails the test and is not clicked, since a user could not press it
            // either.
            if (!button->isEnabled())
                ADD_FAILURE() << "button \"" << name.toStdString() << "\" is disabled";
            else
                button->click();
        }
    });
    return *this;
}

ScriptStep& ScriptStep::setText(const QString& name, const QString& text)
{
    actions_.push_back([name, text](QWidget& window) {
        if (auto* edit = Control<QLineEdit>(window, name))
            edit->setText(text);
    });
    return *this;
}

ScriptStep& ScriptStep::typeKeys(const QString& name, const QString& keys)
{
    actions_.push_back([name, keys](QWidget& window) {
        // A key may close or delete the control, so it is held by QPointer and checked before each
        // character. Focus is set again each time because a key may move it.
        QPointer<QWidget> control = Control<QWidget>(window, name);
        for (const QChar c : keys) {
            if (!control || !control->isVisible())
                return;
            control->setFocus();
            switch (c.unicode()) {
            case '\r':
                QTest::keyClick(control, Qt::Key_Return);
                break;
            case '\b':
                QTest::keyClick(control, Qt::Key_Backspace);
                break;
            case 0x1b:
                QTest::keyClick(control, Qt::Key_Escape);
                break;
            default:
                // Any other character is typed as text. "Pw1\r", for example, types three
                // characters and then presses Return.
                QTest::keyClicks(control, QString(c));
            }
        }
    });
    return *this;
}

ScriptStep& ScriptStep::paste(const QString& name, const QString& text)
{
    actions_.push_back([name, text](QWidget& window) {
        if (auto* edit = Control<QLineEdit>(window, name))
            edit->insert(text);
    });
    return *this;
}

ScriptStep& ScriptStep::select(const QString& name, int row)
{
    actions_.push_back([name, row](QWidget& window) {
        if (auto* list = Control<QListWidget>(window, name))
            list->setCurrentRow(row);
    });
    return *this;
}

ScriptStep& ScriptStep::selectRows(const QString& name, std::vector<int> rows)
{
    actions_.push_back([name, wanted = std::move(rows)](QWidget& window) {
        if (auto* list = Control<QListWidget>(window, name)) {
            // The selection is cleared first, so only the listed rows end up selected. A row that
            // does not exist fails the test, but the others are still selected.
            list->clearSelection();
            for (int row : wanted) {
                if (QListWidgetItem* item = list->item(row))
                    item->setSelected(true);
                else
                    ADD_FAILURE() << "list \"" << name.toStdString() << "\" has no row " << row;
            }
        }
    });
    return *this;
}

ScriptStep& ScriptStep::doubleClick(const QString& name, int row)
{
    actions_.push_back([name, row](QWidget& window) {
        auto* list = Control<QListWidget>(window, name);
        if (!list)
            return;
        QListWidgetItem* item = list->item(row);
        if (!item) {
            ADD_FAILURE() << "list \"" << name.toStdString() << "\" has no row " << row;
            return;
        }
        // The item is scrolled into view so its rectangle lies in the viewport, which takes the
        // mouse events. A single click comes before the double click.
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    return *this;
}

ScriptStep& ScriptStep::closeFrame()
{
    // close() sends a close event, which the window may ignore; modalShown then reports it as
    // still shown.
    actions_.push_back([](QWidget& window) { window.close(); });
    return *this;
}

ScriptStep& ScriptStep::pressEscape()
{
    actions_.push_back([](QWidget& window) {
        // The key goes to the focused control if there is one, since that is where a user's key
        // press would land.
        QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClick(target, Qt::Key_Escape);
    });
    return *this;
}

ScriptStep& ScriptStep::inspect(Action action)
{
    actions_.push_back(std::move(action));
    return *this;
}

// The driver in place before is saved and put back by the destructor, so scripts must end in the
// reverse order they began; the harness guard returns once the last one ends.
WindowScript::WindowScript() : previous_(widgets::modalDriver()) { widgets::setModalDriver(this); }

WindowScript::~WindowScript()
{
    widgets::setModalDriver(previous_);
    // Each unused step fails on its own; an empty window name marks a message-box step.
    for (const auto& step : steps_)
        ADD_FAILURE() << "scripted "
                      << (step->window_.isEmpty() ? std::string("message box") : step->window_.toStdString())
                      << " never shown";
}

ScriptStep& WindowScript::on(const QString& window)
{
    // Steps are added at the back and taken from the front, in the order the windows are expected
    // to appear.
    steps_.push_back(std::make_unique<ScriptStep>());
    steps_.back()->window_ = window;
    return *steps_.back();
}

ScriptStep& WindowScript::onMessage(int answer)
{
    steps_.push_back(std::make_unique<ScriptStep>());
    steps_.back()->answer_ = answer;
    return *steps_.back();
}

void WindowScript::modalShown(QWidget& window)
{
    NoteAnnounced(window);
    auto* box = qobject_cast<QMessageBox*>(&window);
    const bool matches =
        !steps_.empty()
        && (steps_.front()->window_.isEmpty() ? box != nullptr : window.objectName() == steps_.front()->window_);
    if (!matches) {
        ADD_FAILURE() << "unexpected modal " << Describe(window)
                      << (steps_.empty()
                              ? std::string(" (nothing scripted)")
                              : " (scripted: "
                                    + (steps_.front()->window_.isEmpty() ? std::string("a message box")
                                                                         : steps_.front()->window_.toStdString())
                                    + ")");
        // The order is off: the step is spent as well.
        if (!steps_.empty())
            steps_.pop_front();
        Dismiss(window);
        return;
    }
    // The step is taken off the queue before its actions run, so a modal window opened from one of
    // its actions re-enters here and takes the next step.
    const std::unique_ptr<ScriptStep> step = std::move(steps_.front());
    steps_.pop_front();
    // An action may delete the window, so it is only reached through this guard.
    QPointer<QWidget> guard(&window);
    // The box is recorded before any action or answer changes it. Other windows have their layout
    // checked as they are first shown.
    if (box)
        messages_.push_back(Record(*box));
    else
        ExpectControlsApart(window);
    if (OpensCentred(window))
        ExpectCentred(window);
    for (const ScriptStep::Action& action : step->actions_) {
        if (!guard || !guard->isVisible()) {
            ADD_FAILURE() << "window \"" << step->window_.toStdString() << "\" closed before its script ended";
            return;
        }
        action(*guard);
    }
    // A box is answered only if no action already closed it.
    if (box && guard && guard->isVisible())
        Answer(*box, step->answer_);
    if (guard && guard->isVisible()) {
        ADD_FAILURE() << Describe(*guard) << " still shown after its script";
        Dismiss(*guard);
    }
}

void ChooseFontSizeNext(WindowScript& script, int pointSize)
{
    script.on("CMDialog").inspect([pointSize](QWidget& w) {
        // The window named CMDialog is taken to be a QFontDialog. Only the point size changes,
        // keeping the family and style it offers, and accept() hides it so the step ends answered.
        auto& dialog = static_cast<QFontDialog&>(w);
        QFont font = dialog.currentFont();
        font.setPointSize(pointSize);
        dialog.setCurrentFont(font);
        dialog.accept();
    });
}

void Dismiss(QWidget& window)
{
    // Closing may delete the window, so it is checked through a guard. A window that ignores its
    // close or reject is hidden by force, so a modal loop still ends.
    QPointer<QWidget> guard(&window);
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        if (QAbstractButton* escape = box->escapeButton())
            escape->click();
        else
            box->reject();
    } else if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        dialog->reject();
    } else {
        window.close();
    }
    if (guard && guard->isVisible())
        guard->hide();
}

void FlushEvents()
{
    // Deferred deletions are run explicitly before and after pending events, since processing
    // events may post new deleteLater calls, for example from windows being closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ExpectControlsApart(const QWidget& window)
{
    // Our own windows; the file and colour dialogs are Qt's.
    if (qobject_cast<const widgets::KzForm*>(&window))
        ExpectControlsApartIn(window, Describe(window));
}

void WindowTest::TearDown()
{
    // Visible forms are checked once more at the end of each test. All forms are then discarded
    // and events flushed, so the next test starts with no windows.
    for (const widgets::KzForm* form : widgets::Forms::openForms())
        if (form->isVisible())
            ExpectControlsApart(*form);
    widgets::Forms::discardAll();
    FlushEvents();
}

void InstallModalGuard()
{
    // The guard lives for the whole run; each WindowScript saves it as the previous driver and
    // puts it back when the script ends.
    static ModalGuard guard;
    widgets::setModalDriver(&guard);
}

}  // namespace kz::test
