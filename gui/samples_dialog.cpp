/*
 * Builds the sample chooser. Each sample's file is opened and rendered as an icon of kPictureSide
 * pixels while the dialog is built. A sample that fails to load stays listed, disabled and with
 * its error. List rows follow samples_ one to one, so selected() reads a sample by its row.
 * chooseSample reads the index, runs the dialog modally and opens the chosen sample through
 * ModelInput.
 */
#include "gui/samples_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/model_input.h"
#include "gui/qt_conversions.h"
#include "gui/translation.h"
#include "platform/system/io_error.h"
#include "shell/main_window.h"

namespace velund::gui {

namespace {

// The sample's picture, or the reason there is none.
QListWidgetItem* sampleItem(const SampleDesign& sample, Services& services) {
    auto* item = new QListWidgetItem;
    // The index's titles and descriptions are catalogued like the window's texts.
    const QString description = uiWholeText(sample.description);
    QString text = uiWholeText(sample.title) + "\n" + description;
    // An IoError adds its own description, and any other exception adds its message after the
    // file's path. Either way the row is disabled.
    try {
        DesignFileView view(services, sample.file);
        item->setIcon(QPixmap::fromImage(toQImage(view.render(SamplesDialog::kPictureSide))));
    } catch (const IoError& e) {
        text += "\n" + toQt(e.describe());
        // NoItemFlags makes the row neither selectable nor enabled, and selected() also checks the
        // enabled flag.
        item->setFlags(Qt::NoItemFlags);
    } catch (const std::exception& e) {
        text += "\n" + toQt(sample.file.string() + ": " + e.what());
        item->setFlags(Qt::NoItemFlags);
    }
    item->setText(text);
    item->setToolTip(description);
    return item;
}

}  // namespace

SamplesDialog::SamplesDialog(std::vector<SampleDesign> samples, Services& services, QWidget* parent)
    : QDialog(parent), samples_(std::move(samples)), list_(new QListWidget(this)) {
    setObjectName("SamplesDialog");
    setWindowTitle(uiText("Образцы"));
    list_->setObjectName("samplesList");
    list_->setIconSize(QSize(kPictureSide, kPictureSide));
    list_->setSpacing(4);
    list_->setWordWrap(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Items are appended in the order of samples_, so a list row is also that sample's index.
    for (const SampleDesign& sample : samples_)
        list_->addItem(sampleItem(sample, services));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("samplesButtons");
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    open->setText(uiText("Открыть"));
    buttons->button(QDialogButtonBox::Cancel)->setText(uiText("Отмена"));
    // Open starts disabled because nothing is selected yet; afterwards it follows whether
    // selected() gives a sample.
    open->setEnabled(false);
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this, open] { open->setEnabled(selected().has_value()); });
    connect(list_, &QListWidget::itemActivated, this, [this] {
        // Activation (a double-click or Enter) accepts only when the current row is a valid
        // choice.
        if (selected()) accept();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(uiText("Выберите образец: он откроется как новая печать."), this));
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(560, 600);
}

std::optional<SampleDesign> SamplesDialog::selected() const {
    const int row = list_->currentRow();
    const QListWidgetItem* item = list_->currentItem();
    // The current row can exist without a selection. The result is empty for an unselected or
    // disabled item, or for a row outside samples_.
    if (row < 0 || row >= static_cast<int>(samples_.size()) || !item || !item->isSelected() ||
        !(item->flags() & Qt::ItemIsEnabled))
        return std::nullopt;
    return samples_[static_cast<std::size_t>(row)];
}

void chooseSample(ModelInput& input, QWidget* parent) {
    MainWindow& model = input.model();
    std::vector<SampleDesign> samples;
    try {
        samples = readSampleIndex(samplesFolder());
    } catch (const SampleIndexError& e) {
        // The index error is shown through run(), like any other input, so a box still being typed
        // into is committed first.
        input.run([&] { model.services().messages.show(e.what()); });
        return;
    }
    SamplesDialog dialog(std::move(samples), model.services(), parent);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::optional<SampleDesign> chosen = dialog.selected();
    if (!chosen) return;
    // The chosen sample is copied out of the dialog, and opening it runs as user input, so a
    // pending edit commits before the new design replaces the window's contents.
    input.run([&] { model.openAsNewDesign(chosen->file.string()); });
}

}  // namespace velund::gui
