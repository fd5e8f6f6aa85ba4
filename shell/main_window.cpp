/*
 * Builds the main window model and reports the outcome of each piece of user input. The
 * constructor wires the pages, timers, recorder and cancel check together. userAction wraps each
 * input and tracks how deeply inputs nest, so cancellation and errors are handled once at the
 * outermost level. The preview and the pop-up editor commands read shared state: previewWindow's
 * visibility, design.activeEditor and notFirstPage_.
 */
#include "shell/main_window.h"

#include <system_error>

#include "model/render_pipeline.h"
#include "platform/text/numbers.h"
#include "shell/user_messages.h"

namespace velund {

namespace {

inline constexpr const char* kSetOutlineFirst = "Установите форму!";

}  // namespace

MainWindow::MainWindow(WindowEnvironment environment)
    : env_(std::move(environment)),
      progress_([this](const std::string& text) { StatusBar1.setText(text); }),
      form("Form1", std::string("Velund ") + kVersion,
           outerBounds(kClientWidth, kClientHeight, FrameExtent{}, kMenuHeight), false),
      SpeedButton35("SpeedButton35", "", &previewGroup_),
      Timer1("Timer1", env_.timers, RefreshDelay::kFirstWaitMs),
      Timer2("Timer2", env_.timers, RefreshDelay::kSecondWaitMs),
      Timer3("Timer3", env_.timers, DemoRecorder::kTickMs),
      Timer4("Timer4", env_.timers, DemoRecorder::kPauseMs),
      previewWindow(SpeedButton35, [this] { preview(previewWindow.paintbox1, false); }),
      about(env_.services.opener, (env_.currentFolder / "documentation.htm").string()),
      renderer_(design, texts, render, progress_),
      refresh_(Timer1, Timer2, render, [this] { preview(previewWindow.paintbox1, false); }),
      context_{design,     render,    texts,  env_.services, registry,
               StatusBar1, progress_, random, *this} {
    setDecimalSeparator(env_.decimalSeparator);
    // A cancel request stops work only after the running input has pushed an undo snapshot beyond
    // the count taken when it began. Until then, such as during a plain render, the request is
    // ignored.
    progress_.setCancelCheck(
        [this] { return cancelRequested_ && rasterPage.snapshots().pushes() > pushesAtStart_; });
    vers.setVisible(false);
    registerControls();
    wireCommands();
    titleBoxes();
    Timer4.setEnabled(true);
    rowsPage.recordKey = [this](int editor, char32_t ch) { recorder.keyPress(editor, ch); };
    centerPage.recordKey = [this](int editor, char32_t ch) { recorder.keyPress(editor, ch); };
    rasterPage.onPrint = [this] {
        if (onPrint) onPrint();
    };
    // With no undo history, snapshots are switched off, so pushes() stops growing and cancellation
    // never takes effect.
    if (!env_.undoHistory) rasterPage.snapshots().turnOff();
    if (!env_.views) {
        rasterPage.turnOffView();
        formPage.turnOffSchematic();
        rowParametersPage.turnOffStarSample();
    }
}

void MainWindow::renderSeal(Bitmap& target, bool fullResolution) {
    renderer_.renderer().setPreviewWindowVisible(previewWindow.visible());
    renderer_.render(target, fullResolution);
}

MainWindow::~MainWindow() = default;

void MainWindow::registerControls() {
    registry.addAll(form, StatusBar1, vers, TabbedNotebook1, Panel6, SpeedButton41, SpeedButton39,
                    SpeedButton36, SpeedButton37, SpeedButton38, SpeedButton35, SpeedButton42,
                    Timer1, Timer2, Timer3, Timer4, previewWindow.form, previewWindow.paintbox1);
}

void MainWindow::wireCommands() {
    SpeedButton41.setHint("Создать новую печать");
    SpeedButton39.setHint("Открыть параметры печати");
    SpeedButton36.setHint("Сохранить параметры печати");
    SpeedButton37.setHint("Сохранить рисунок печати");
    SpeedButton38.setHint("Распечатать");
    SpeedButton35.setHint("Предварительный просмотр");
    SpeedButton42.setHint("Вставить печать в документ MS Word");
    SpeedButton35.onClick = [this] { SpeedButton35Click(); };
    SpeedButton41.onClick = [this] { SpeedButton41Click(); };
    SpeedButton39.onClick = [this] { N3Click(); };
    SpeedButton36.onClick = [this] { N1Click(); };
    SpeedButton38.onClick = [this] {
        if (onPrint) onPrint();
    };
    form.setCaption(std::string("Velund ") + kVersion);
    TabbedNotebook1.onChange = [this] { TabbedNotebook1Change(); };
}

// Only the outermost call clears the cancel flag and records the snapshot count. Nested calls
// share that state.
bool MainWindow::userAction(const std::function<void()>& action) {
    if (actionDepth_ == 0) {
        cancelRequested_ = false;
        pushesAtStart_ = rasterPage.snapshots().pushes();
    }
    ++actionDepth_;
    bool ok = true;
    try {
        action();
    } catch (const WorkCancelled&) {
        // The depth is lowered before rethrowing because the throw skips the decrement below. For
        // example, a cancel at depth 2 goes back to depth 1, and only that outer call restores the
        // raster.
        if (actionDepth_ > 1) {
            --actionDepth_;
            throw;  // the outermost piece of input puts the raster back
        }
        // The tool kept a snapshot before it began: the raster goes back.
        ok = false;
        cancelRequested_ = false;
        progress_.clear();
        // The restore runs while actionDepth_ is still 1, so it does not reset the snapshot count.
        // Being wrapped in userAction, a failure inside it is shown as a message rather than
        // thrown.
        userAction([this] { rasterPage.SpeedButton32Click(); });
    } catch (...) {
        ok = false;
        env_.services.messages.show(describeForUser(std::current_exception()));
    }
    --actionDepth_;
    // Once the window has closed, the caption is no longer touched.
    if (!closed_) refreshCaption();
    return ok;
}

void MainWindow::preview(Image& target, bool fullResolution) {
    // The render always runs. The target is invalidated only when the outline can be drawn and
    // either the render is at full resolution or the preview window is showing.
    const bool draws = outlineReady(design) && (fullResolution || previewWindow.visible());
    renderer_.renderer().setPreviewWindowVisible(previewWindow.visible());
    renderer_.render(target.bitmap(), fullResolution);
    if (draws) target.invalidate();
}

void MainWindow::SpeedButton35Click() {
    if (!outlineReady(design)) {
        env_.services.messages.show(kSetOutlineFirst);
        return;
    }
    // When the outline cannot be drawn, the method returns first, so render.previewOn and the
    // window stay as they were.
    render.previewOn = SpeedButton35.down();
    if (render.previewOn) {
        previewWindow.show(form.bounds());
        preview(previewWindow.paintbox1, false);
    } else {
        previewWindow.hide();
    }
}

void MainWindow::FormActivate() {
    about.hide();
}

void MainWindow::FormShow() {
    recorder.FormShow(env_.firstArgument);
}

void MainWindow::FormKeyUp(int key) {
    // Key code 27 is Esc. It sets the render state's Esc flag, which the recorder is given as its
    // Esc flag.
    if (key == 27) render.escPressed = true;
}

void MainWindow::FormClose() {
    // Repeated calls do nothing. closed_ also stops userAction from refreshing the caption and
    // makes FormCloseQuery return true.
    if (closed_) return;
    // The private folder goes with everything in it: the template, the
    // exchange file and the undo snapshots. Errors are passed over.
    temp_.removeFolder();
    closed_ = true;
    previewWindow.hide();
    about.hide();
    form.setVisible(false);
}

void MainWindow::TabbedNotebook1Change() {
    // Page index 0 is "Строки". On any later page the pop-up commands also act on the centre
    // editor.
    notFirstPage_ = TabbedNotebook1.pageIndex() > 0;
    StatusBar1.setText("");
}

bool MainWindow::FormCloseQuery() {
    if (closed_) return true;
    // Asks about both the design and the raster. It returns false only when the user cancels or
    // saving fails.
    return keepWork(true);
}

void MainWindow::N6Click() {
    if (FormCloseQuery()) FormClose();
}

void MainWindow::N9Click() {
    env_.services.opener.open((env_.currentFolder / "documentation.htm").string());
}

void MainWindow::N10Click() {
    about.show(form.bounds());
}

template <class Operation>
void MainWindow::onPopupEditors(Operation operation) {
    // activeEditor 1 picks Editor1 and any other value picks Editor2. For example, with page index
    // 2 and activeEditor 2, the operation runs on Editor2 and then on editorc.
    operation(design.activeEditor == 1 ? Editor1 : Editor2);
    if (notFirstPage_) operation(editorc);
}

void MainWindow::N4Click() {
    onPopupEditors([this](RichEdit& e) { e.cutTo(env_.services.clipboard); });
}

void MainWindow::N11Click() {
    onPopupEditors([this](RichEdit& e) { e.copyTo(env_.services.clipboard); });
}

void MainWindow::N12Click() {
    onPopupEditors([this](RichEdit& e) { e.pasteFrom(env_.services.clipboard); });
}

}  // namespace velund
