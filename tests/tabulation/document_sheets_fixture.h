// Result sheets over the document the main window has open: a data file of
// the main-window tests' survey with a free text to list, at a lock level of
// choice, and sheets counting and listing it, beside the program's windows.
#pragma once

#include "main_window_fixture.h"
#include "program/program_windows.h"
#include "tabulation/free_text_condition.h"
#include "tabulation/frm_grid_base.h"

namespace kz::test {

class DocumentSheetsTest : public MainWindowTest {
protected:
    // `name` locked at `level`: sample `firstId` answered Q1 その他 with the
    // free text "自営業", the next one Q1 男 and Q2 読書, 旅行.
    QString WriteListedSample(const QString& name, Integer level = 0, Long firstId = 101)
    {
        DataFileFixture fixture =
            SurveyFile({{firstId, {{3}, {0}}, {{0, QStringLiteral("自営業")}}}, {firstId + 1, {{1}, {1, 2}}, {}}});
        fixture.ProtectLevel = level;
        const QString path = dataPath(name);
        EXPECT_TRUE(WriteDataFile(path, fixture));
        return path;
    }
    // Starts with a.kz, unlocked.
    frmMain& StartWithListedSample()
    {
        SetCommandLine(WriteListedSample(QStringLiteral("a.kz")));
        return Start();
    }

    static frmGridBase& NewSheet(const TotalOptionRec& request)
    {
        frmGridBase& sheet = widgets::Forms::createNew<frmGridBase>();
        sheet.DoTotal(request);
        return sheet;
    }
    // Q1 and Q2 counted in one column.
    static frmGridBase& CountSheet()
    {
        TotalOptionRec request;
        request.ToQno = 1;
        return NewSheet(request);
    }
    // The free texts of Q1 その他.
    static frmGridBase& ListingSheet()
    {
        TotalOptionRec request;
        request.Kind = TotalFreeTexts;
        request.XQno = 3;
        request.CrossMode = WithText;
        return NewSheet(request);
    }

    static int OpenSheets()
    {
        FlushEvents();
        int sheets = 0;
        for (widgets::KzForm* form : widgets::Forms::openForms())
            sheets += qobject_cast<frmGridBase*>(form) ? 1 : 0;
        return sheets;
    }

    ProgramWindows windows_;
};

}  // namespace kz::test
