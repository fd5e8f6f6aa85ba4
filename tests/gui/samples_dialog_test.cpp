// "Образцы…" in the Файл menu: the dialog shows every sample with its
// picture and title, and the one picked opens as a new design with no file
// name, so saving asks for one.
#include "gui/samples_dialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "gui_fixture.h"
#include "shell/main_window.h"

namespace velund::gui::testing {
namespace {

TEST_F(GuiFixture, APickedSampleOpensAsANewUnsavedDesign) {
    // The build tree's data folder has the samples the build copied there.
    const std::vector<SampleDesign> samples = readSampleIndex(samplesFolder());
    // At least two samples are needed because the test picks the second one.
    ASSERT_GE(samples.size(), 2u);
    const SampleDesign& picked = samples[1];
    QAction* item = frame().findChild<QAction*>("SamplesItem");
    ASSERT_NE(item, nullptr);
    // The '&' of a mnemonic is removed before the menu text is compared.
    EXPECT_EQ(item->text().remove('&'), QString("Образцы…"));

    int withPictures = 0;
    bool dialogShown = false;
    // The check is queued before the trigger below and runs inside the modal dialog's loop. A
    // failed ASSERT leaves only this lambda, so dialogShown stays false and the assertion after
    // the trigger fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), QString("SamplesDialog"));
        dialogShown = true;
        auto* list = dialog->findChild<QListWidget*>("samplesList");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), static_cast<int>(samples.size()));
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* row = list->item(i);
            EXPECT_TRUE(row->text().startsWith(QString::fromStdString(samples[i].title)));
            EXPECT_TRUE(row->text().contains(QString::fromStdString(samples[i].description)));
            // Icons are counted here and compared with the sample count after the dialog closes,
            // so every row must have a picture.
            if (!row->icon().isNull()) ++withPictures;
        }
        QPushButton* open =
            dialog->findChild<QDialogButtonBox*>("samplesButtons")->button(QDialogButtonBox::Open);
        // Open stays disabled until a row becomes current.
        EXPECT_FALSE(open->isEnabled()) << "nothing picked yet";
        // Row 1 is the sample held in `picked`, so the loaded design can be compared with that
        // file.
        list->setCurrentRow(1);
        ASSERT_TRUE(open->isEnabled());
        open->click();
    });
    item->trigger();
    ASSERT_TRUE(dialogShown);
    EXPECT_EQ(withPictures, static_cast<int>(samples.size()));

    // The picked file is loaded on its own to give the design and texts that the window is
    // expected to show.
    DesignFileView expected(scripted.services, picked.file);
    TSealDesign design = model().design;
    design.innerRadiusMm = expected.window().design.innerRadiusMm;  // set by every render
    EXPECT_TRUE(design == expected.window().design) << picked.name;
    EXPECT_TRUE(model().texts == expected.window().texts) << picked.name;
    // This guards against a sample that equals the startup design, which would make the equality
    // above prove nothing.
    EXPECT_FALSE(model().design == startupDesign());

    // Unsaved: the title says so, and saving asks for a name.
    EXPECT_EQ(model().designFile(), "");
    std::string title = "Velund ";
    title += MainWindow::kVersion;
    title += " — новая печать*";
    EXPECT_EQ(frame().windowTitle().toStdString(), title);
    EXPECT_TRUE(model().designChanged());
    // files.filters grows by one each time a file dialog is asked for, so one more entry after N1
    // means that saving asked for a name.
    const std::size_t asked = files.filters.size();
    frame().findChild<QAction*>("N1")->trigger();
    EXPECT_EQ(files.filters.size(), asked + 1) << "Сохранить параметры asked for no name";
}

// Picks the second sample in the dialog that `trigger` opens.
void pickSecondSample(QAction* samplesItem) {
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QListWidget*>("samplesList")->setCurrentRow(1);
        dialog->findChild<QDialogButtonBox*>("samplesButtons")
            ->button(QDialogButtonBox::Open)
            ->click();
    });
    // The trigger blocks while the dialog is modal, so the queued pick runs before it returns.
    samplesItem->trigger();
}

TEST_F(GuiFixture, ASampleOverAChangedDesignAsksFirst) {
    showPage(MainWindow::Outline);
    typeInto("Edit1", "0.6");
    const TSealDesign changed = model().design;
    QAction* item = frame().findChild<QAction*>("SamplesItem");
    ASSERT_NE(item, nullptr);

    // Отмена: the changed design stays, still unsaved.
    scripted.messages.answers.push_back(SaveAnswer::Cancel);
    pickSecondSample(item);
    ASSERT_EQ(scripted.messages.asked.size(), 1u);
    // An unsaved design is named "новая печать" in the question.
    EXPECT_EQ(scripted.messages.asked[0], "Сохранить изменения в «новая печать»?");
    EXPECT_TRUE(model().design == changed);
    EXPECT_TRUE(frame().windowTitle().endsWith("*"));

    // Не сохранять: the sample replaces it.
    scripted.messages.answers.push_back(SaveAnswer::Discard);
    pickSecondSample(item);
    // Only one more question is asked, so each pick over a changed design asks exactly once.
    EXPECT_EQ(scripted.messages.asked.size(), 2u);
    EXPECT_FALSE(model().design == changed);
    EXPECT_TRUE(messages().empty()) << messages()[0];
}

TEST_F(GuiFixture, CancellingTheSamplesLeavesTheDesignAsItWas) {
    const TSealDesign before = model().design;
    const TSealTexts texts = model().texts;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Selecting a row without pressing Open and then rejecting must load nothing.
        dialog->findChild<QListWidget*>("samplesList")->setCurrentRow(0);
        dialog->reject();
    });
    frame().findChild<QAction*>("SamplesItem")->trigger();
    EXPECT_TRUE(model().design == before);
    EXPECT_TRUE(model().texts == texts);
}

}  // namespace
}  // namespace velund::gui::testing
