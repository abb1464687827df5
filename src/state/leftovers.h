#pragma once

#include "state/documents_folder.h"
#include "state/local_database.h"

namespace kob {

/// Deletes what a run that was cut short leaves in the documents folder, before anything else is shown: the
/// payload files, which are written anew for each attempt, and the photos that no stored record names, such
/// as one taken for a form that was never saved. If the records cannot all be read, nothing goes.
void removeLeftovers(const DocumentsFolder& documents, const LocalDatabase& database);

} // namespace kob
