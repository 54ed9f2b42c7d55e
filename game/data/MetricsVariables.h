#pragma once

// The declaration of every variable of the metrics store's Variables table,
// with the value a new game starts with. The store brings the table in line
// with it at every start: a new name is inserted with its value here, a stored
// value is kept, and a stored name missing here is deleted. So every name the
// game reads or writes must be listed.

#include <vector>

#include "game/data/DataVariable.h"

// Schema version of the metrics record types. Raise it whenever a metrics
// record type changes: the next start then rebuilds the tables, keeping the
// values of every column that remains.
inline constexpr int kMetricsDataBaseVersion = 1;

std::vector<DataVariableInitializer> MetricsVariablesDeclaration();
