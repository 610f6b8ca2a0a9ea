/*
 * Names the table and columns behind the save's flow counters.
 */
#include "Classes/Data/Flow.h"

sFlowSOMapper::sFlowSOMapper() : sStorageObjectMapper("`data`.`flow`", {Text("Tag"), Integer("Count")}) {}
