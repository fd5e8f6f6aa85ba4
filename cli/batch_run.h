// velund-render --merge: many seals from one design and a table, one per row.
//
//  1. The table is read and the design opened once with the options, to
//     refuse placeholders that name no column and to warn once;
//  2. the plan gives every selected row its file and refuses bad names;
//  3. the rows are drawn, each in a window of its own opened anew from the
//     design, in this process or (-j N) in N worker processes, each with
//     its own fonts and window models; a row that fails is reported with
//     its number and the others go on;
//  4. a progress bar shows the rows done on a terminal.
#pragma once

#include "cli/batch_plan.h"
#include "cli/options.h"

namespace velund::cli {

// Runs the batch; returns the exit status: 0 when every selected row was
// written, 1 when some failed, 2 for a usage error (nothing written).
int runBatch(const Options& options);

// Draws one row of the table into its file. Throws RowError, UsageError,
// IoError or another exception naming what failed.
void drawRow(const Options& options, const CsvTable& table, const RowJob& job);

}  // namespace velund::cli
