// "Образцы…" in the Файл menu: the sample designs, each with a picture drawn
// from its file when the dialog opens, its title and one line of
// description. The one chosen opens as a new design: its file's name is not
// taken over, so saving asks for a name.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "shell/sample_designs.h"

class QListWidget;

namespace velund::gui {

class ModelInput;

class SamplesDialog : public QDialog {
  public:
    // A sample whose file cannot be read is listed without a picture, with
    // the reason, and cannot be chosen.
    SamplesDialog(std::vector<SampleDesign> samples, Services& services, QWidget* parent);

    // The sample selected, if any.
    std::optional<SampleDesign> selected() const;

    static constexpr int kPictureSide = 128;

  private:
    std::vector<SampleDesign> samples_;
    QListWidget* list_;
};

// Shows the dialog over `parent` and opens the sample chosen in the window
// model; the index's error, if it cannot be read, as a message.
void chooseSample(ModelInput& input, QWidget* parent);

}  // namespace velund::gui
