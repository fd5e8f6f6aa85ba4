// ArrowButtons: the small up and down arrows of an up-down control, stacked
// in the widget's rectangle. Holding an arrow repeats it. Each press emits
// stepped(+1) for the upper arrow and stepped(-1) for the lower one; the
// widget keeps no value.
#pragma once

#include <QToolButton>
#include <QWidget>

namespace velund::gui {

class ArrowButtons : public QWidget {
    Q_OBJECT

  public:
    explicit ArrowButtons(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void stepped(int direction);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace velund::gui
