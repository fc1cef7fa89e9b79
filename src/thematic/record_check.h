#pragma once
// The record-order check of a data load: when the first field of the format
// is a text field, its text in record n is compared with region n's name by
// their check values (the character sums of common/name_check.h). A
// difference means that the data file's records do not follow the map's
// regions: the user is warned once per load and chooses to go on (Enter) or
// to abort the load (Esc).
#include <string_view>

#include "session/session.h"

namespace korvo::thematic {

// Item j of record n read as text t. Returns false when the user aborted the
// load at the warning.
bool checkRecordOrder(Session& session, int j, int n, std::string_view t);

// The warning itself: row 1 kept, the warning over it, the bell, Enter or Esc
// (other keys are dropped), row 1 restored. True for Enter.
bool warnOutOfOrder(Session& session);

}  // namespace korvo::thematic
