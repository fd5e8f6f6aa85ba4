// The platform's dialogs with Qt: message boxes (QMessageBox), open and save
// (QFileDialog with the model's filters), colour (QColorDialog), the system's
// handler for files and addresses (QDesktopServices).
//
// The dialogs are modal over the window set with setParent(); each returns
// the confirmed choice or nothing.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/services/dialogs.h"
#include "platform/services/message_sink.h"
#include "platform/services/opener.h"

namespace velund::gui {

class QtMessageSink final : public MessageSink {
  public:
    explicit QtMessageSink(QString title) : title_(std::move(title)) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(const std::string& text) override;
    // A question box with "Сохранить", "Не сохранять" and "Отмена"; Esc and
    // the close button answer Отмена.
    SaveAnswer askToSave(const std::string& question) override;

  private:
    QString title_;
    QPointer<QWidget> parent_;
};

class DesignerSettings;

// The file dialog opens in the folder where the same dialog (opening or
// saving, of the same filter) was last confirmed, kept in the settings
// between runs when there are settings; else in the folder of the last file
// chosen. A save dialog adds the chosen filter's extension to a name typed
// without one.
class QtFileDialogs final : public FileDialogs {
  public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void setSettings(DesignerSettings* settings) { settings_ = settings; }
    // The name of the dialog that opens or saves files of `filter`.
    static QString dialogName(const std::string& filter, bool save);
    std::optional<std::string> openFile(const std::string& filter) override;
    std::optional<std::string> saveFile(const std::string& filter, bool askOverwrite) override;
    int chosenFilter() const override { return chosen_; }
    std::optional<int> askNumber(const std::string& prompt, int min, int max, int initial) override;

  private:
    std::optional<std::string> run(const std::string& filter, bool save, bool askOverwrite);

    QPointer<QWidget> parent_;
    DesignerSettings* settings_ = nullptr;
    QString folder_;
    int chosen_ = -1;
};

class QtColorDialog final : public ColorDialog {
  public:
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<Color> choose(Color initial) override;

  private:
    QPointer<QWidget> parent_;
};

class QtOpener final : public SystemOpener {
  public:
    void open(const std::string& target) override;
};

}  // namespace velund::gui
