/*
 * Tests which questions a sample is asked. A condition is built from question q's stored
 * QuestionLimit rows and evaluated with DoLimit on the sample.
 */
#include "model/reply_conditions.h"

#include "model/condition_arrays.h"
#include "model/limit_eval.h"
#include "model/survey.h"

namespace kz {

Condition QuestionCondition(const Survey& questionnaire, Integer q)
{
    // Starting from a cleared condition means only question q's own rows and code are tested.
    Condition cond{};
    Integer pos = 0;
    ClearCondition(cond, pos);
    AppendCondition(cond, pos, questionnaire.QuestionLimit, q);
    return cond;
}

bool QuestionApplies(const Workspace& ws, Long sample, Integer q)
{
    return DoLimit(ws, sample, QuestionCondition(ws.survey, q));
}

Integer FirstApplyingQuestion(const Workspace& ws, Long sample, Integer from)
{
    Integer q = from;
    // Questions are tried one by one from `from`.
    while (q < ws.survey.QuestionCount && !QuestionApplies(ws, sample, q))
        ++q;
    return q;
}

}  // namespace kz
