// ColorPanel: a model Panel on the window: its colour, its caption in its
// caption colour, optionally a raised edge; a release of a mouse button
// over it is reported as the model's click. Child widgets may sit on it
// (the frame's line and picture panels, the toolbar).
#pragma once

#include <QWidget>
#include <functional>

#include "controls/mouse.h"
#include "controls/panel.h"

namespace velund::gui {

class ColorPanel : public QWidget {
  public:
    ColorPanel(const Panel& panel, bool raised, QWidget* parent = nullptr);

    std::function<void(const MouseEvent&)> onClick;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const Panel& panel_;
    bool raised_;
};

// ShapeWidget: a model Shape: a rectangle filled with its brush colour and
// outlined with its pen colour.
class ShapeWidget : public QWidget {
  public:
    ShapeWidget(const Shape& shape, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Shape& shape_;
};

}  // namespace velund::gui
