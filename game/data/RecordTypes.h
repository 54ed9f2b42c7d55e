#pragma once

// Registers the record types of the three databases (DictTypes, MetricsTypes,
// L10nTypes) with the record registry, each namespace in declaration order.
// Safe to call any number of times; the data store calls it before it looks a
// type up, and it also runs when the program starts.
void RegisterRecordTypes();
