// MainWindow: the model of the program's main window, headless.
//
// It owns the one design, the seal's texts, the render state, every control
// (in its registry, by name), the timers, the private temporary folder and
// the preview and About windows; the pages in the subsystem folders own
// their controls and handlers, and this class composes them. The Qt window,
// the recorder, the command line and the tests all drive it through its
// controls, exactly as a user would.
//
// Life cycle:
//  1. construct with the host's environment (services, timers, screen);
//  2. FormCreate(): the start-up sequence, every default set through the
//     controls whose handlers store it;
//  3. user input: write controls (through userAction(), which reports
//     failures as the event loop does), click buttons, run commands;
//  4. FormClose() (or N6Click): the temporary files and folder go.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "center/center_page.h"
#include "center/sub_picture_group.h"
#include "controls/entry_box.h"
#include "controls/form.h"
#include "controls/image.h"
#include "controls/notebook.h"
#include "controls/panel.h"
#include "controls/registry.h"
#include "controls/rich_edit.h"
#include "controls/speed_button.h"
#include "controls/timer_control.h"
#include "edgetext/row_parameters_page.h"
#include "edgetext/rows_page.h"
#include "model/builtin_pictures.h"
#include "model/page_context.h"
#include "model/refresh_delay.h"
#include "model/render_state.h"
#include "model/seal_design.h"
#include "model/seal_texts.h"
#include "outline/form_page.h"
#include "paramfile/parameter_target.h"
#include "platform/system/progress.h"
#include "platform/system/random.h"
#include "platform/system/temp_folder.h"
#include "raster/raster_page.h"
#include "recorder/demo_recorder.h"
#include "shell/about_window.h"
#include "shell/preview_window.h"
#include "shell/seal_renderer.h"
#include "shell/window_environment.h"

namespace velund {

class MainWindow : public PageHost {
    // First, for the members below that are made from them.
    WindowEnvironment env_;
    ProgressReporter progress_;
    ButtonGroup previewGroup_{true};
    TempFolder temp_{TempFolder::Owner::Recorded};

  public:
    static constexpr const char* kVersion = "0.84";
    static constexpr int kClientWidth = 504;
    static constexpr int kClientHeight = 408;
    static constexpr int kMenuHeight = 20;

    // The tab pages, in order.
    enum Page { Rows = 0, RowParameters = 1, Center = 2, Outline = 3, Raster = 4 };

    explicit MainWindow(WindowEnvironment environment);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The start-up sequence.
    void FormCreate();

    // The design, with the built-in frame picture the window is made with.
    TSealDesign design = [] {
        TSealDesign d;
        d.framePicture = builtinFramePicture();
        return d;
    }();
    TSealTexts texts;
    TRenderState render;
    ControlRegistry registry;
    RandomGenerator random;

    Form form;
    StatusBar StatusBar1{"StatusBar1"};
    Label vers{"vers"};  // hidden; the version text
    Notebook TabbedNotebook1{
        "TabbedNotebook1",
        {"Строки", "Параметры строк", "Центр", "Форма", "Создание и редактирование"}};

    // The toolbar.
    Panel Panel6{"Panel6"};
    SpeedButton SpeedButton41{"SpeedButton41"};
    SpeedButton SpeedButton39{"SpeedButton39"};
    SpeedButton SpeedButton36{"SpeedButton36"};
    SpeedButton SpeedButton37{"SpeedButton37"};
    SpeedButton SpeedButton38{"SpeedButton38"};
    SpeedButton SpeedButton35;  // the preview switch
    SpeedButton SpeedButton42{"SpeedButton42", "W"};

    TimerControl Timer1;
    TimerControl Timer2;
    TimerControl Timer3;  // the demonstration recorder's tick, 80 ms
    TimerControl Timer4;  // the end of a pause in a demonstration, 2000 ms

    PreviewWindow previewWindow;
    AboutWindow about;

    Services& services() { return env_.services; }
    // What a parameter file is written from and read into.
    ParameterTarget parameterTarget();
    // The design file last saved or opened; empty for a new seal.
    const std::string& designFile() const { return designFile_; }
    const TempFolder& tempFolder() const { return temp_; }
    PageContext& pageContext() { return context_; }
    SealRenderer& renderer() { return renderer_; }

    // Runs one piece of user input; a failure is shown as a message box.
    // A finishing tool stopped with cancelWork() gives the raster back as
    // it was before the tool (its undo snapshot) and shows no message.
    bool userAction(const std::function<void()>& action);
    // Asks the long work that runs to stop at its next progress step (Esc
    // while it runs). Work that changed no raster yet (a render) goes on.
    void cancelWork() { cancelRequested_ = true; }

    // Render pipeline and preview.
    void showr() override {
        ++designEdits_;
        refresh_.showr();
    }
    // The pages' full render: the pipeline with every layer, the preview
    // window's visibility as it stands.
    void renderSeal(Bitmap& target, bool fullResolution) override;
    void preview(Image& target, bool fullResolution);
    void SpeedButton35Click();
    void Timer1Timer() { refresh_.Timer1Timer(); }
    void Timer2Timer() { refresh_.Timer2Timer(); }

    // Window events.
    void FormActivate();
    // Shown for the first time: the start-up argument may start the
    // demonstration recorder or player.
    void FormShow();
    void FormKeyUp(int key);
    void FormClose();
    bool closed() const { return closed_; }
    // Before the window closes: asks whether to save a changed design and an
    // unsaved raster; false when the user cancelled (the window stays).
    bool FormCloseQuery();

    // Pages.
    void TabbedNotebook1Change();
    bool notFirstPage() const { return notFirstPage_; }

    // Menu commands.
    void SpeedButton41Click();  // "Создать новую печать": reads the template
    void N1Click();  // "Сохранить параметры": to the current file once there is one
    void SaveAsClick();  // "Сохранить как…": always asks for the name
    void N3Click();      // "Открыть параметры"
    // Opens this design file as "Открыть параметры" opens a chosen one (the
    // command line's design, a recent file).
    void openDesignFile(const std::string& path);
    // Opens this design file as a new seal ("Образцы…"): "Создать новую
    // печать", then the file read over it, so the window has no file name,
    // the title shows it unsaved and saving asks for a name. Throws what
    // reading the file throws.
    void openAsNewDesign(const std::string& path);
    void N6Click();   // "Выход"
    void N9Click();   // "Документация"
    void N10Click();  // "О программе"

    // Commands whose work belongs to the window that shows this model:
    // "Распечатать" (toolbar and page button).
    std::function<void()> onPrint;
    // Called with the design file's path whenever a design has been saved to
    // or opened from a file.
    std::function<void(const std::string&)> onDesignFile;
    // "Сохранить рисунок печати", asked for by the question before an
    // unsaved raster is lost: true when the picture was saved.
    std::function<bool()> onSavePicture;

    // Unsaved work. The design has changed when what it would write into its
    // parameter file differs from what it last wrote or read (a new seal
    // compares with the start-up design); the raster is unsaved when one was
    // rendered and it differs from the last one saved as a picture.
    bool designChanged();
    bool rasterUnsaved() const;
    // The raster as it is now went into a picture file.
    void pictureSaved();
    // The name the title and the questions give the design: its file's name,
    // or "новая печать".
    std::string designName() const;
    // Asks "Сохранить изменения в «name»?" when the design has changed and,
    // with `raster`, "Сохранить рисунок печати?" when the raster is unsaved.
    // Сохранить saves (a failure raises its error, which ends the command),
    // Не сохранять goes on; false when the user answered Отмена.
    bool keepWork(bool raster);
    // Brings the "*" of the title in step with the design: after every piece
    // of input that changed it.
    void refreshCaption();

    // The editors' pop-up menu: cut, copy, paste on the active edge editor,
    // and also on the centre editor off the first page.
    void N4Click();
    void N11Click();
    void N12Click();

  private:
    void afterParametersRead();
    void setDesignFile(std::string path);
    void markDesignSaved();
    // After a file was read: the preview window shown exactly when the
    // preview button it stores is down (and the outline can be drawn).
    void showPreviewAsStored();
    bool saveDesign(bool askName);
    void loadDesignFile(const std::string& file);
    void registerControls();
    void wireCommands();
    void titleBoxes();
    template <class Operation>
    void onPopupEditors(Operation operation);

    SealRenderer renderer_;
    RefreshDelay refresh_;
    PageContext context_;
    bool notFirstPage_ = false;
    bool closed_ = false;
    std::string designFile_;
    std::string savedBytes_;     // the design as last written or read
    Bitmap savedPicture_;        // the raster as last saved as a picture
    unsigned designEdits_ = 0;   // showr() calls
    unsigned editsSeen_ = 0;     // designEdits_ at the last check
    bool changedShown_ = false;  // the title carries "*"
    bool cancelRequested_ = false;
    long pushesAtStart_ = 0;  // undo snapshots pushed before the running input
    int actionDepth_ = 0;

  public:
    // The pages, made over the context above. The sub-picture group sits on
    // the "Форма" page.
    FormPage formPage{context_};
    RasterPage rasterPage{context_, temp_};
    RowsPage rowsPage{context_};
    RowParametersPage rowParametersPage{context_};
    CenterPage centerPage{context_};
    SubPictureGroup subPictureGroup{context_};

    // The three rich-text editors: upper and lower rows, centre.
    RichEdit& Editor1 = rowsPage.Editor1;
    RichEdit& Editor2 = rowsPage.Editor2;
    RichEdit& editorc = centerPage.editorc;

    // "rec" and "demo": recording and playing demonstrations.
    DemoRecorder recorder{{Timer3, Timer4, form, render, env_.services.messages,
                           [this](int editor, char32_t ch) { typeInto(editor, ch); }},
                          env_.input,
                          env_.workingFolder / "demo"};

  private:
    // A played character reaches editor 1, 2 or 3 as if typed there.
    void typeInto(int editor, char32_t ch) {
        (editor == 1 ? Editor1 : editor == 2 ? Editor2 : editorc).keyPress(ch);
    }
};

}  // namespace velund
