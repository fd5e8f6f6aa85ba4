/*
 * Runs a --merge batch. First the table and the -o placeholders are checked, and one prototype
 * design is opened to check the texts' placeholders, the outline and the warnings. planBatch then
 * picks the rows, and the output folder is created. Rows are drawn one after another in this
 * process, or split among forked workers that report each row as a line through one pipe.
 * BatchReport counts the results, shows a bar on a terminal and turns failures and refusals into
 * the exit status: 2 for a bad table or usage, 1 for drawing or setup failures.
 */
#include "cli/batch_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

#include "cli/progress_bar.h"
#include "cli/seal_run.h"
#include "cli/warnings.h"
#include "edgetext/row_glyphs.h"
#include "model/render_pipeline.h"
#include "platform/system/exit_cleanup.h"
#include "platform/system/io_error.h"
#include "platform/system/message_text.h"
#include "platform/system/run_budget.h"

namespace velund::cli {

namespace {

constexpr const char* kProgram = "velund-render";

// The texts of the design that may hold placeholders, with their names.
std::vector<std::pair<RichEdit*, const char*>> designTexts(MainWindow& w) {
    // Only these three editors are checked for placeholders and filled with row fields.
    return {{&w.Editor1, "the upper lines"},
            {&w.Editor2, "the lower lines"},
            {&w.editorc, "the centre lines"}};
}

// Refuses a filled line the rows would cut: a row lays at most
// kMaxLineGlyphs characters.
void checkLineLengths(const RichTextDocument& document, const char* what) {
    for (std::size_t i = 0; i < document.lineCount(); ++i) {
        // A line is measured by the size of lineText. A line longer than kMaxLineGlyphs refuses
        // the row instead of being cut when drawn.
        const std::size_t length = document.lineText(i).size();
        if (length > static_cast<std::size_t>(kMaxLineGlyphs))
            throw RowError("line " + std::to_string(i + 1) + " of " + what + " has " +
                           std::to_string(length) + " characters; a line holds at most " +
                           std::to_string(kMaxLineGlyphs));
    }
}

// What a failed row's exception says.
template <typename Draw>
std::optional<std::string> failureOf(Draw&& draw) {
    // An IoError is described by describe() rather than what(), and any other std::exception gives
    // what(). Exceptions of other types pass through.
    try {
        draw();
        return std::nullopt;
    } catch (const IoError& e) {
        return e.describe();
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

void printError(const std::string& message) {
    // Messages can carry table fields, so control characters are escaped before printing.
    std::fprintf(stderr, "%s: %s\n", kProgram, escapeControls(message).c_str());
}

// The terminal's view of the batch: the bar and the failures as they come.
class BatchReport {
  public:
    BatchReport(const Options& options, std::size_t total) : total_(total) {
        // The bar appears only when quiet is not set and stderr is a terminal; otherwise only
        // failures and the closing line are written.
        if (!options.quiet && isatty(STDERR_FILENO)) bar_.emplace(stderr);
    }

    void done(std::size_t row, const std::optional<std::string>& failure) {
        ++done_;
        if (failure) {
            ++failed_;
            // The bar is finished before a failure is printed and shown again below it, so the
            // message is not written into the bar.
            if (bar_) bar_->finish();
            printError("row " + std::to_string(row) + ": " + *failure);
        }
        if (bar_) {
            // The percentage uses integer division, so 3 of 8 rows shows 37%. total_ is not zero
            // here, because done is called only for planned jobs.
            bar_->show("Печати " + std::to_string(done_) + " из " + std::to_string(total_) + ": " +
                       std::to_string(done_ * 100 / total_) + "%");
        }
    }

    // The exit status, after a closing line when some rows failed.
    int finish(std::size_t refused, std::size_t selected) {
        if (bar_) bar_->finish();
        // Refused rows count as failures, and the closing line puts them against the size of the
        // selected slice.
        const std::size_t failed = failed_ + refused;
        if (failed == 0) return 0;
        std::fprintf(stderr, "%s: %zu of %zu rows failed\n", kProgram, failed, selected);
        return 1;
    }

  private:
    std::size_t total_, done_ = 0, failed_ = 0;
    std::optional<ProgressBar> bar_;
};

// Writes all of `text` to `fd`.
void writeAll(int fd, const std::string& text) {
    std::size_t at = 0;
    // Retries after an interrupted write and continues after a short one. Any other error, or a
    // zero-byte write, leaves the rest unwritten.
    while (at < text.size()) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        at += static_cast<std::size_t>(n);
    }
}

// A worker's report of one row: "ROW\tMESSAGE\n", MESSAGE empty when the row
// was written. Kept below PIPE_BUF, so the workers' lines never mix.
std::string resultLine(std::size_t row, const std::optional<std::string>& failure) {
    std::string message = failure.value_or("");
    // An empty message means success, so a failure without text is reported as "failed". Newlines
    // and tabs are blanked so the line splits at its one tab and ends at its one newline, and the
    // 3000-byte cut keeps it to one pipe write.
    if (failure && message.empty()) message = "failed";
    for (char& c : message)
        if (c == '\n' || c == '\t') c = ' ';
    if (message.size() > 3000) message.resize(3000);
    return std::to_string(row) + "\t" + message + "\n";
}

// Draws every n-th job from `first` on and reports each through `fd`.
[[noreturn]] void workerMain(const Options& options, const CsvTable& table,
                             const std::vector<RowJob>& jobs, std::size_t first, std::size_t n,
                             int fd) {
    // With 3 workers, worker 1 draws jobs 1, 4, 7 and so on. _exit ends the child without
    // returning into the parent's code or running its exit handlers.
    for (std::size_t j = first; j < jobs.size(); j += n) {
        const auto failure = failureOf([&] { drawRow(options, table, jobs[j]); });
        writeAll(fd, resultLine(jobs[j].row, failure));
    }
    ::_exit(0);
}

// Draws the jobs in `workers` processes and hands each result to `report`.
void runWorkers(const Options& options, const CsvTable& table, const std::vector<RowJob>& jobs,
                std::size_t workers, BatchReport& report) {
    int fds[2];
    // Close-on-exec keeps the pipe ends from being inherited across an exec.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("cannot start workers: ") + std::strerror(errno));
    // Flushed before forking, so output buffered in the parent is not written again by each child.
    std::fflush(stdout);
    std::fflush(stderr);
    // Static so that the capture-less lambda installed below as the signal action can reach it; it
    // is filled before that action is installed.
    static std::vector<pid_t> pids;  // read by the signal thread
    for (std::size_t k = 0; k < workers; ++k) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            // The child installs plain exit-signal handling, not the parent's forwarding to
            // workers.
            installExitSignals();
            workerMain(options, table, jobs, k, workers, fds[1]);
        }
        // A failed fork stops starting workers. The started ones keep their share of the jobs, so
        // the jobs of missing workers are never reported and get marked below.
        if (pid < 0) break;
        pids.push_back(pid);
    }
    ::close(fds[1]);
    // A signal to this process stops the workers too; each removes what it
    // was writing.
    installExitSignals([](int signal) {
        // Passes the received signal on to every worker.
        for (const pid_t pid : pids)
            ::kill(pid, signal);
    });

    // The parent's write end is already closed, so the read loop ends once every worker has
    // exited.
    std::set<std::size_t> reported;
    std::string buffer;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        buffer.append(chunk, static_cast<std::size_t>(n));
        // Whole lines are taken from the buffer; a line split across reads waits there until its
        // newline arrives.
        for (std::size_t end = buffer.find('\n'); end != std::string::npos;
             end = buffer.find('\n')) {
            const std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            const std::size_t tab = line.find('\t');
            const std::size_t row = std::stoul(line.substr(0, tab));
            const std::string message = line.substr(tab + 1);
            reported.insert(row);
            report.done(row, message.empty() ? std::nullopt : std::optional(message));
        }
    }
    ::close(fds[0]);
    std::string ended;
    // Every worker is reaped, retrying on EINTR. If several were killed by signals, the signal of
    // the last one is named.
    for (const pid_t pid : pids) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFSIGNALED(status))
            ended = "its worker process was ended by signal " + std::to_string(WTERMSIG(status));
    }
    // When no worker was killed, missing reports are put down to a worker that never started. Each
    // job without a line then counts as failed for that reason.
    if (ended.empty()) ended = "its worker process could not be started";
    for (const RowJob& job : jobs)
        if (!reported.count(job.row)) report.done(job.row, "not drawn: " + ended);
}

}  // namespace

void drawRow(const Options& options, const CsvTable& table, const RowJob& job) {
    // Each row works on its own copy of the options and opens the design afresh, so one row's
    // filled texts never carry over to the next.
    Options o = options;
    o.outputPath = job.outputPath;
    RunBudget budget;
    SealRun run(o);
    run.openDesign(o);
    const FieldLookup field = [&](std::string_view name) -> const std::string& {
        return rowField(table, job.row, name);
    };
    for (const auto& [editor, what] : designTexts(run.window())) {
        // Editors without placeholders keep their text. The others get a filled copy that is
        // length-checked before it replaces the editor's document, so a refused line throws before
        // anything is written.
        if (findPlaceholders(editor->document().text()).empty()) continue;
        RichTextDocument filled = editor->document();
        fillPlaceholders(filled, field);
        checkLineLengths(filled, what);
        editor->setDocument(std::move(filled));
    }
    writeSeal(o, run, nullptr);
}

int runBatch(const Options& options) {
    CsvTable table;
    try {
        // Table and -o problems are usage errors with exit status 2, reported before any design is
        // opened.
        table = readCsvTable(options.merge.tablePath);
        checkPlaceholders(table, placeholderNames(options.outputPath), "-o");
    } catch (const TableError& e) {
        printError(e.what());
        return 2;
    } catch (const UsageError& e) {
        printError(e.what());
        return 2;
    }

    // The design with the options, once: its placeholders must name columns.
    try {
        RunBudget budget;
        // The prototype is opened once with the unfilled texts. Placeholders that name no column
        // are usage errors, a missing outline ends with status 1, and warnings are printed once
        // rather than for every row.
        SealRun prototype(options);
        prototype.openDesign(options);
        for (const auto& [editor, what] : designTexts(prototype.window()))
            checkPlaceholders(table, placeholderNames(editor->document().text()), what);
        if (!outlineReady(prototype.window().design)) {
            printError("Установите форму!");
            return 1;
        }
        if (!options.quiet) {
            for (const std::string& warning : designWarnings(prototype.window()))
                std::fprintf(stderr, "%s: warning: %s\n", kProgram, warning.c_str());
        }
    } catch (const UsageError& e) {
        printError(e.what());
        return 2;
    } catch (const std::exception& e) {
        printError(e.what());
        return 1;
    }

    BatchPlan plan;
    try {
        plan = planBatch(table, options.merge, options.outputPath);
    } catch (const UsageError& e) {
        printError(e.what());
        return 2;
    }
    // Refused rows are printed before drawing starts, and they count as failures in the final
    // status.
    for (const RowFailure& f : plan.refused)
        printError("row " + std::to_string(f.row) + ": " + f.message);

    // The output folder is made when missing, as a user would make it.
    if (const std::string folder = fixedFolderOf(options.outputPath);
        !folder.empty() && !plan.jobs.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            printError("cannot make the output folder " + folder + ": " + error.message());
            return 1;
        }
    }

    BatchReport report(options, plan.jobs.size());
    // The worker count is capped at the number of jobs. With one worker or a single job, the rows
    // are drawn in this process.
    const std::size_t workers =
        std::min(static_cast<std::size_t>(options.merge.jobs), plan.jobs.size());
    if (workers > 1) {
        try {
            runWorkers(options, table, plan.jobs, workers, report);
        } catch (const std::exception& e) {
            printError(e.what());
            return 1;
        }
    } else {
        installExitSignals();
        for (const RowJob& job : plan.jobs)
            report.done(job.row, failureOf([&] { drawRow(options, table, job); }));
    }
    // The exit status is 0 only when no drawn row failed and no row was refused.
    return report.finish(plan.refused.size(), plan.selected);
}

}  // namespace velund::cli
