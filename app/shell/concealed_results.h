// Results of a questionnaire the lock conceals (level 2) are shown only to
// whoever knows its password, whichever way a result page is opened.
#pragma once

namespace kz {

// Whether a result page of the open questionnaire may be opened now: it is
// not concealed, or the password typed is right (a wrong one is told).
bool ResultPageMayOpen();

}  // namespace kz
