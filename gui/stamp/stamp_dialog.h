// "Поставить печать на документ…": the document's page with the seal over it
// at the same scale, dragged into place with the mouse or nudged 0.5 mm with
// the arrow keys; the page on view, this page or every page, the turn and
// the opacity; "Сохранить…" writes a new file through StampSession
// (shell/stamp_session.h), which holds every value the dialog shows.
//
// Pages are rendered by poppler (PDF, through the module of
// pdf_page_images.h) or read by Qt (scans). The placement,
// turn and opacity are remembered in the designer's settings for the next
// document. A refusal (damaged, encrypted or signed document, a write
// that fails) is a message box; nothing is written.
#pragma once

#include <QDialog>
#include <QImage>
#include <memory>

#include "shell/stamp_session.h"
#include "stamp/seal_artwork.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace velund {
class MessageSink;
class FileDialogs;
}  // namespace velund

namespace velund::gui {

class StampPageView;
class PdfPageImages;
class DesignerSettings;

class StampDialog : public QDialog {
  public:
    // `settings` may be null: nothing is remembered then.
    StampDialog(SealArtwork seal, MessageSink& messages, FileDialogs& files,
                DesignerSettings* settings, QWidget* parent = nullptr);
    ~StampDialog() override;

    // Opens the document; false (after a message box) when it cannot be.
    bool openDocument(const std::string& path);

    StampSession& session() { return session_; }
    StampPageView* view() const { return view_; }
    // Pixels per millimetre of the page on view.
    double scale() const;

    // "Сохранить…": asks for a new file and stamps it; true when written.
    bool save();

  protected:
    void done(int result) override;

  private:
    void showPage();
    void syncBoxes();
    void placementChanged();

    SealArtwork seal_;
    MessageSink& messages_;
    FileDialogs& files_;
    DesignerSettings* settings_;
    StampSession session_;
    std::unique_ptr<PdfPageImages> pdf_;
    QImage scan_;
    StampPageView* view_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QComboBox* pagesChoice_ = nullptr;
    QDoubleSpinBox* xBox_ = nullptr;
    QDoubleSpinBox* yBox_ = nullptr;
    QSpinBox* turnBox_ = nullptr;
    QSpinBox* opacityBox_ = nullptr;
    QCheckBox* allowSigned_ = nullptr;
    QLabel* note_ = nullptr;
    bool syncing_ = false;
};

// The page with the seal laid over it (multiplied, as the stamped file shows
// it). Dragging moves the seal's centre; the arrow keys nudge it.
class StampPageView : public QWidget {
  public:
    StampPageView(StampSession& session, const SealArtwork& seal, QWidget* parent = nullptr);

    void setPage(QImage page, double pxPerMm);
    double pxPerMm() const { return pxPerMm_; }
    // The seal's picture is made again (turn or opacity changed).
    void sealChanged();
    // The widget point of a position on the page.
    QPointF pointOf(double xMm, double yMm) const;

    std::function<void()> onMoved;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    StampSession& session_;
    const SealArtwork& seal_;
    QImage page_;
    QImage sealImage_;
    double pxPerMm_ = 1;
    bool dragging_ = false;
    QPointF grab_;  // from the seal's centre to the pointer, mm
};

}  // namespace velund::gui
