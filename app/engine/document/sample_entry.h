// The changes the user makes to the sample table in the entry window: each
// marks the questionnaire modified, and the window only shows the outcome.
#pragma once

#include <QString>

#include "host/settings.h"
#include "model/sample_ids.h"
#include "model/workspace.h"
#include "reply/reply_parse.h"
#include "runtime/vbtypes.h"

namespace kz {

// Whether one more sample would take the sample table to 2^31 bytes.
bool SampleTableFull(const Workspace& ws);

struct AddedSample {
    enum class Result { Added, TableFull, IDInUse };
    Result result = Result::Added;
    Long Dno = -1;  // Added: the new sample's position
};

// A blank sample with the ID at its place; refused, with nothing changed,
// when the table is full or the ID in use.
AddedSample AddBlankSample(Workspace& ws, Long ID);

// Removes the sample at Dno and sets the ID cursor back to the largest ID left
// in this computer's range; false, with nothing changed, for a position
// outside the table.
bool DeleteSampleAt(Workspace& ws, const Settings& computer, Long Dno);

// Whether any answer of the sample has a choice above 0; free texts are not
// looked at.
bool SampleHasAnswer(const Workspace& ws, Long Dno);

// DeleteSampleAt for a sample of the table without an answer; true when it
// was deleted.
bool DropUnansweredSample(Workspace& ws, const Settings& computer, Long Dno);

// ChangeSampleID, the questionnaire marked modified when the sample took the ID.
IDChangeResult ChangeEnteredSampleID(Workspace& ws, Long Dno, const QString& text, const IDRange& range);

// The commit of a typed reply: the questionnaire marked modified, then the
// reply parsed and stored as ParseReply does.
void CommitReplyText(Workspace& ws, Long Dno, QString& Reply, Integer& CursorQ, Integer& CursorN, int& Caret,
                     Integer& CaretQ, QString& Status, ReplyView* view);

}  // namespace kz
