// The pages at the window's fixed size: every label's text apart from its
// neighbours', every number readable in its box, no button that looks
// chosen because it holds the focus.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QToolButton>

#include "gui/widgets/color_panel.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

// Where a label's text lies on its page.
QRect textRect(const QLabel* label, const QWidget* page) {
    const QPoint at = label->mapTo(page, QPoint(0, 0));
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const QRect inside = label->contentsRect();
    if (label->alignment() & Qt::AlignRight)
        return QRect(at.x() + inside.right() - width, at.y(), width, label->height());
    return QRect(at.x() + inside.left(), at.y(), width, label->height());
}

// The width a line edit has for its text.
int textRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 4;
}

TEST_F(GuiFixture, LabelsStandApartAndNumbersFitTheirBoxesOnEveryPage) {
    constexpr int kGap = 6;  // pixels between two texts on one line
    for (int index = 0; index < frame().pages()->count(); ++index) {
        showPage(index);
        QWidget* page = frame().page(index);
        SCOPED_TRACE(frame().pages()->tabText(index).toStdString());
        std::vector<const QLabel*> labels;
        for (const QLabel* label : page->findChildren<QLabel*>())
            if (label->isVisibleTo(page) && !label->text().isEmpty() && label->pixmap().isNull())
                labels.push_back(label);
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const QRect a = textRect(labels[i], page), b = textRect(labels[j], page);
                if (a.bottom() < b.top() || b.bottom() < a.top()) continue;  // other lines
                const int gap = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
                EXPECT_GE(gap, kGap) << "«" << labels[i]->text().toStdString() << "» and «"
                                     << labels[j]->text().toStdString() << "»";
            }
        for (const QLineEdit* edit : page->findChildren<QLineEdit*>()) {
            if (!edit->isVisibleTo(page) || edit->text().isEmpty()) continue;
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), textRoom(edit))
                << edit->objectName().toStdString() << " «" << edit->text().toStdString() << "»";
        }
    }
}

// The labels of every page as they stand: a label's text and a control
// beside it on its line (a button, a box, a slider, a colour panel) share no
// pixel, and the text lies whole within the label and within the panel or
// group that holds it. A longer caption in another language moves aside
// instead of running under a control or being cut off.
QStringList labelFaults(GuiFixture& window) {
    QStringList faults;
    for (int index = 0; index < window.frame().pages()->count(); ++index) {
        window.showPage(index);
        QWidget* page = window.frame().page(index);
        const QString tab = window.frame().pages()->tabText(index) + ": ";
        std::vector<std::pair<const QWidget*, QRect>> controls;
        for (const QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(page)) continue;
            QRect area(w->mapTo(page, QPoint(0, 0)), w->size());
            if (const auto* check = qobject_cast<const QCheckBox*>(w))
                area.setWidth(std::min(area.width(), check->sizeHint().width()));
            else if (!qobject_cast<const QAbstractButton*>(w) &&
                     !qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w) &&
                     !qobject_cast<const QAbstractSlider*>(w) &&
                     !dynamic_cast<const ColorPanel*>(w))
                continue;
            controls.emplace_back(w, area);
        }
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(page) || label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const QString name = tab + "«" + label->text() + "»";
            const QRect text = textRect(label, page);
            for (const auto& [control, area] : controls)
                if (!control->isAncestorOf(label) && text.intersects(area))
                    faults << name + " runs under " + control->objectName();
            if (label->wordWrap()) continue;
            int width = 0;
            for (const QString& line : label->text().split('\n'))
                width = std::max(width, label->fontMetrics().horizontalAdvance(line));
            if (width > label->contentsRect().width()) faults << name + " cut by its own width";
            const QWidget* holder = label->parentWidget();
            if (textRect(label, holder).right() > holder->contentsRect().right())
                faults << name + " cut by " + holder->objectName();
        }
    }
    return faults;
}

TEST_F(GuiFixture, LabelsStandApartFromControlsAndShowTheirWholeTextInEveryState) {
    const struct {
        const char* state;
        int page;
        const char* button;  // clicked on the page first; none: the state as it is
    } states[] = {
        {"at the start", 0, nullptr},
        {"polyline", MainWindow::Outline, "SpeedButton4"},
        {"polygon", MainWindow::Outline, "SpeedButton5"},
        {"ellipse", MainWindow::Outline, "SpeedButton6"},
        {"rectangle", MainWindow::Outline, "SpeedButton8"},
        {"frame of pictures", MainWindow::Outline, "CheckBox1"},
        {"underline of pictures", MainWindow::RowParameters, "CheckBox6"},
        {"no auto spacing", MainWindow::RowParameters, "CheckBox4"},
    };
    for (const auto& s : states) {
        if (s.button) {
            showPage(s.page);
            auto* button = widget<QAbstractButton>(s.button);
            ASSERT_NE(button, nullptr) << s.button;
            const bool wasChecked = button->isChecked();
            button->click();
            if (qobject_cast<QCheckBox*>(button)) {
                ASSERT_NE(button->isChecked(), wasChecked) << s.button;
            }
        }
        const QStringList faults = labelFaults(*this);
        EXPECT_TRUE(faults.isEmpty()) << s.state << ": " << faults.join(" | ").toStdString();
    }
}

TEST_F(GuiFixture, ALongNumberShowsShortenedWithTheWholeNumberInItsToolTip) {
    showPage(MainWindow::Outline);
    click("SpeedButton6");  // the ellipse: both radius boxes
    // Placed on the schematic, so that its boxes take input.
    QTest::mouseClick(widget<QWidget>("sform"), Qt::LeftButton, Qt::NoModifier, QPoint(125, 75));
    auto* radius = widget<QLineEdit>("Edit6");
    ASSERT_TRUE(radius->isEnabled());
    ASSERT_TRUE(model().userAction([&] { model().formPage.Edit6.setText("18.9333333333333"); }));
    EXPECT_LE(radius->fontMetrics().horizontalAdvance(radius->text()), textRoom(radius));
    EXPECT_TRUE(radius->text().startsWith("18.9")) << radius->text().toStdString();
    EXPECT_EQ(radius->toolTip(), "18.9333333333333");
    // Passing through the box changes nothing; typing replaces the number.
    radius->setFocus();
    QTest::keyClick(radius, Qt::Key_Return);
    widget<QLineEdit>("Edit7")->setFocus();
    EXPECT_EQ(model().formPage.Edit6.text(), "18.9333333333333");
    EXPECT_DOUBLE_EQ(model().design.radiusMm, 18.9333333333333);
    typeInto("Edit6", "12.5");
    EXPECT_EQ(model().formPage.Edit6.text(), "12.5");
    EXPECT_EQ(radius->text(), "12.5");
    EXPECT_TRUE(radius->toolTip().isEmpty());
}

TEST_F(GuiFixture, NoSpeedButtonTakesTheFocus) {
    for (int index = 0; index < frame().pages()->count(); ++index) {
        showPage(index);
        for (const QToolButton* button : frame().page(index)->findChildren<QToolButton*>())
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
    }
    showPage(MainWindow::Outline);
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_FALSE(focus && focus->objectName() == "SpeedButton4");
}

}  // namespace
}  // namespace velund::gui::testing
