/*
 * Implements the dialog that puts the designed seal on a scanned image or a PDF. StampPageView
 * draws the current page with a preview of the seal and moves the seal by mouse and arrow keys;
 * StampDialog holds the StampSession, the side boxes and saving. Both edit the same
 * session_.placement. The view reports moves through onMoved, and syncBoxes copies the session
 * into the boxes with syncing_ set, so the boxes' own signals do not write back. The placement is
 * stored after a successful save, and whenever the dialog closes with a document open.
 */
#include "gui/stamp/stamp_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "gui/settings/designer_settings.h"
#include "gui/stamp/pdf_page_images.h"
#include "gui/translation.h"
#include "platform/services/dialogs.h"
#include "platform/services/message_sink.h"
#include "platform/system/io_error.h"
#include "platform/system/library_module.h"
#include "stamp/stamp_error.h"

namespace velund::gui {

namespace {

// The page is shown in a box of this many pixels at most.
constexpr double kViewWidth = 560, kViewHeight = 700;

// The prefix of every failure message, followed by the error's own text.
const char* const kFailed = "Печать не поставлена: ";

// The short type name shown in the window title after the file name.
QString filterFor(DocumentKind kind) {
    switch (kind) {
        case DocumentKind::Png:
            return "PNG";
        case DocumentKind::Jpeg:
            return "JPEG";
        case DocumentKind::Pdf:
            break;
    }
    return "PDF";
}

// The save filter keeps the document's own type, so a stamped file is written in the format it was
// read in. PDF and any other value give the PDF filter.
std::string saveFilter(DocumentKind kind) {
    switch (kind) {
        case DocumentKind::Png:
            return "Рисунок PNG (*.png)|*.png";
        case DocumentKind::Jpeg:
            return "Рисунок JPEG (*.jpg)|*.jpg";
        case DocumentKind::Pdf:
            break;
    }
    return "Документ PDF (*.pdf)|*.pdf";
}

}  // namespace

// ---- the view ----

StampPageView::StampPageView(StampSession& session, const SealArtwork& seal, QWidget* parent)
    : QWidget(parent), session_(session), seal_(seal) {
    setObjectName("stampPage");
    // StrongFocus lets a click or Tab give the view the keyboard, so the arrow keys can move the
    // seal.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 200);
}

void StampPageView::setPage(QImage page, double pxPerMm) {
    page_ = std::move(page);
    pxPerMm_ = pxPerMm;
    // The view takes exactly the page's pixel size, so widget coordinates are page coordinates and
    // pxPerMm_ converts them to millimetres.
    setFixedSize(page_.size());
    sealChanged();
}

void StampPageView::sealChanged() {
    const Placement& p = session_.placement;
    const double w = seal_.widthMm, h = seal_.heightMm;
    const double r = p.turnDegrees * M_PI / 180;
    // bw and bh are the width and height, in pixels, of the turned seal's bounding box. A 40 × 20
    // mm seal turned 90° at 2 px/mm gives 40 × 80 px.
    const double bw = (w * std::abs(std::cos(r)) + h * std::abs(std::sin(r))) * pxPerMm_;
    const double bh = (w * std::abs(std::sin(r)) + h * std::abs(std::cos(r))) * pxPerMm_;
    // Rounding up and setting the low bit makes each side odd and at least 1, so the image has a
    // centre pixel: 40 becomes 41 and 80 becomes 81.
    const int iw = std::max(1, static_cast<int>(std::ceil(bw))) | 1;
    const int ih = std::max(1, static_cast<int>(std::ceil(bh))) | 1;
    // With no rasterize function, the earlier seal image is kept and no repaint is requested.
    if (!seal_.rasterize) return;
    // Read from the right: the seal's millimetre box is moved so its centre is at the origin, then
    // turned, scaled to pixels and moved to the image's centre.
    const Affine toPixels = Affine::translate(iw / 2.0, ih / 2.0)
                                .after(Affine::scale(pxPerMm_, pxPerMm_))
                                .after(Affine::rotate(p.turnDegrees))
                                .after(Affine::translate(-w / 2, -h / 2));
    const InkRaster ink = seal_.rasterize(toPixels, iw, ih);
    QImage image(iw, ih, QImage::Format_ARGB32_Premultiplied);
    // Ink alpha is scaled by the opacity, and the colour is premultiplied by the result, as
    // Format_ARGB32_Premultiplied needs. Alpha 200 at 0.5 opacity becomes 100, and a red of 255
    // becomes 100.
    const double opacity = std::clamp(p.opacity, 0.0, 1.0);
    for (int y = 0; y < ih; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < iw; ++x) {
            const int a = static_cast<int>(
                std::lround(ink.alpha[static_cast<std::size_t>(y) * iw + x] * opacity));
            const Color c = ink.color.pixel(x, y);
            row[x] = qRgba(redOf(c) * a / 255, greenOf(c) * a / 255, blueOf(c) * a / 255, a);
        }
    }
    sealImage_ = image;
    update();
}

QPointF StampPageView::pointOf(double xMm, double yMm) const {
    return {xMm * pxPerMm_, yMm * pxPerMm_};
}

void StampPageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, page_);
    // With no document open, only the page image is drawn.
    if (!session_.isOpen()) return;
    const QPointF c = pointOf(session_.placement.xMm, session_.placement.yMm);
    // Multiply darkens the page by the ink, so dark print under the seal stays visible, and
    // transparent parts of the seal leave the page unchanged.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawImage(QPointF(c.x() - sealImage_.width() / 2.0, c.y() - sealImage_.height() / 2.0),
                      sealImage_);
    // The dashed box marks keyboard focus, which means the arrow keys will move the seal.
    if (hasFocus()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
        painter.drawRect(QRectF(c.x() - sealImage_.width() / 2.0, c.y() - sealImage_.height() / 2.0,
                                sealImage_.width(), sealImage_.height()));
    }
}

void StampPageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFocus();
    // The pointer position in millimetres on the page, since the widget is exactly the page's
    // size.
    const QPointF at = event->position() / pxPerMm_;
    const QPointF centre(session_.placement.xMm, session_.placement.yMm);
    const QPointF d = at - centre;
    // Grabbed inside the seal, it keeps its hold; elsewhere the seal jumps
    // under the pointer.
    const double reach = std::max(seal_.widthMm, seal_.heightMm) / 2;
    // Inside the seal, the offset from the centre is kept so the seal does not jump. The test is a
    // circle whose radius is half the longer side, for example 20 mm for a 40 × 20 mm seal,
    // whatever the turn.
    grab_ = std::hypot(d.x(), d.y()) <= reach ? d : QPointF();
    dragging_ = true;
    session_.moveTo(at.x() - grab_.x(), at.y() - grab_.y());
    if (onMoved) onMoved();
    update();
}

void StampPageView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const QPointF at = event->position() / pxPerMm_;
    session_.moveTo(at.x() - grab_.x(), at.y() - grab_.y());
    if (onMoved) onMoved();
    update();
}

void StampPageView::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button's release ends a drag, because only the left button starts one.
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

void StampPageView::keyPressEvent(QKeyEvent* event) {
    int dx = 0, dy = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            dx = -1;
            break;
        case Qt::Key_Right:
            dx = 1;
            break;
        case Qt::Key_Up:
            dy = -1;
            break;
        case Qt::Key_Down:
            dy = 1;
            break;
        default:
            // Other keys go to QWidget's handler, which leaves them to the dialog, so Esc and
            // Enter still reach it.
            QWidget::keyPressEvent(event);
            return;
    }
    // nudge takes one step of -1, 0 or +1 on each axis; the length of a step is left to the
    // session.
    session_.nudge(dx, dy);
    if (onMoved) onMoved();
    update();
}

// ---- the dialog ----

StampDialog::StampDialog(SealArtwork seal, MessageSink& messages, FileDialogs& files,
                         DesignerSettings* settings, QWidget* parent)
    : QDialog(parent),
      seal_(std::move(seal)),
      messages_(messages),
      files_(files),
      settings_(settings) {
    setObjectName("StampDialog");
    setWindowTitle(uiText("Поставить печать на документ"));
    // The lower right of an A4 page, where seals usually go, until a seal
    // has been put somewhere.
    session_.placement = Placement{150, 250, 0, 1};
    // A placement stored by an earlier seal replaces the default.
    if (settings_) {
        if (const std::optional<Placement> last = settings_->stampPlacement())
            session_.placement = *last;
    }

    view_ = new StampPageView(session_, seal_, this);
    // Moves made in the view are copied back into the boxes.
    view_->onMoved = [this] { syncBoxes(); };

    pageBox_ = new QSpinBox;
    pageBox_->setObjectName("pageBox");
    pagesChoice_ = new QComboBox;
    pagesChoice_->setObjectName("pagesChoice");
    pagesChoice_->addItems({uiText("Только эта страница"), uiText("Все страницы")});
    xBox_ = new QDoubleSpinBox;
    xBox_->setObjectName("xBox");
    yBox_ = new QDoubleSpinBox;
    yBox_->setObjectName("yBox");
    for (QDoubleSpinBox* b : {xBox_, yBox_}) {
        b->setDecimals(1);
        // One spin-box step is kNudgeMm, the same distance the arrow keys move the seal.
        b->setSingleStep(kNudgeMm);
        b->setSuffix(uiText(" мм"));
    }
    turnBox_ = new QSpinBox;
    turnBox_->setObjectName("turnBox");
    // The turn and opacity ranges match the clamps in DesignerSettings::stampPlacement, so a
    // stored placement always fits the boxes.
    turnBox_->setRange(-360, 360);
    turnBox_->setSuffix("°");
    opacityBox_ = new QSpinBox;
    opacityBox_->setObjectName("opacityBox");
    opacityBox_->setRange(5, 100);
    opacityBox_->setSuffix(" %");
    allowSigned_ = new QCheckBox(
        uiText("Поставить и на подписанный документ\n(подписи станут недействительными)"));
    allowSigned_->setObjectName("allowSignedBox");
    note_ = new QLabel;
    note_->setObjectName("noteLabel");
    note_->setWordWrap(true);
    auto* saveButton = new QPushButton(uiText("Сохранить…"));
    saveButton->setObjectName("saveButton");
    auto* closeButton = new QPushButton(uiText("Закрыть"));
    closeButton->setObjectName("closeButton");

    auto* form = new QFormLayout;
    form->addRow(uiText("Страница:"), pageBox_);
    form->addRow(uiText("Поставить на:"), pagesChoice_);
    form->addRow(uiText("Центр, слева:"), xBox_);
    form->addRow(uiText("Центр, сверху:"), yBox_);
    form->addRow(uiText("Поворот:"), turnBox_);
    form->addRow(uiText("Непрозрачность:"), opacityBox_);
    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addWidget(allowSigned_);
    side->addWidget(new QLabel(uiText("Перетащите печать мышью;\nстрелки сдвигают её на 0,5 мм.")));
    side->addWidget(note_);
    side->addStretch();
    side->addWidget(saveButton);
    side->addWidget(closeButton);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(view_, 0, Qt::AlignTop);
    layout->addLayout(side);

    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) {
        // syncing_ is set while syncBoxes or openDocument write the boxes, so those writes are not
        // taken as user edits. The page box is 1-based and the session is 0-based.
        if (syncing_) return;
        session_.setPage(page - 1);
        showPage();
    });
    // Index 1 is "all pages". This handler writes the session even during syncBoxes, which only
    // sets the session's own value.
    connect(pagesChoice_, &QComboBox::currentIndexChanged, this,
            [this](int index) { session_.allPages = index == 1; });
    for (QDoubleSpinBox* b : {xBox_, yBox_})
        connect(b, &QDoubleSpinBox::valueChanged, this, [this] {
            if (syncing_) return;
            // Both boxes are read together, so editing one keeps the other's value. syncBoxes then
            // shows the position the session holds after the move.
            session_.moveTo(xBox_->value(), yBox_->value());
            syncBoxes();
            view_->update();
        });
    connect(turnBox_, &QSpinBox::valueChanged, this, [this](int turn) {
        if (syncing_) return;
        session_.placement.turnDegrees = turn;
        // Turn and opacity change the seal's image, not just its position, so the seal is
        // rasterized again.
        placementChanged();
    });
    connect(opacityBox_, &QSpinBox::valueChanged, this, [this](int percent) {
        if (syncing_) return;
        // The box holds percent and the placement a fraction: 35 % becomes 0.35.
        session_.placement.opacity = percent / 100.0;
        placementChanged();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    // Close rejects the dialog, which ends in done(), where the placement is kept.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

StampDialog::~StampDialog() = default;

double StampDialog::scale() const {
    return view_->pxPerMm();
}

bool StampDialog::openDocument(const std::string& path) {
    try {
        session_.open(path);
    } catch (const StampError& e) {
        // On a StampError the message is shown, and the page pictures, title and boxes are left as
        // they were.
        messages_.show(kFailed + std::string(e.what()));
        return false;
    }
    // The old pictures are dropped before the new ones load, so a PDF whose module fails to load
    // shows blank pages rather than the previous document.
    pdf_.reset();
    scan_ = QImage();
    const QString file = QString::fromStdString(path);
    QString note;
    if (session_.kind() == DocumentKind::Pdf) {
        // Without its pictures the page is shown blank; it can still be
        // stamped.
        try {
            pdf_ = openPdfPageImages(file);
        } catch (const ModuleError& e) {
            note = uiText("Страницы PDF не показываются: %1").arg(QString::fromStdString(e.what()));
        }
    } else {
        // A file QImage cannot read leaves scan_ null, and the page is drawn blank.
        scan_ = QImage(file);
    }
    // The note about a missing resolution replaces any note about the module; only one note is
    // shown.
    if (session_.fallbackDpi())
        note = uiText("В файле нет разрешения: страница принята за %1 dpi.")
                   .arg(*session_.fallbackDpi());
    note_->setText(note);
    setWindowTitle(uiText("Поставить печать на документ — %1 (%2)")
                       .arg(file.section('/', -1), filterFor(session_.kind())));
    // syncing_ keeps setRange and setValue from reaching the page handler. showPage below then
    // draws the page the session already has.
    syncing_ = true;
    pageBox_->setRange(1, session_.pageCount());
    pageBox_->setValue(1);
    syncing_ = false;
    showPage();
    return true;
}

void StampDialog::showPage() {
    // Before a document is open there is no page to show.
    if (!session_.isOpen()) return;
    const ShownPage& page = session_.shownPage(session_.page());
    // The page is fitted into the 560 × 700 px box and keeps its proportions. An A4 page of 210 ×
    // 297 mm gives min(2.667, 2.357) = 2.357 px/mm, which is an image of 495 × 700 px.
    const double pxPerMm = std::min(kViewWidth / page.widthMm, kViewHeight / page.heightMm);
    const QSize size(static_cast<int>(std::lround(page.widthMm * pxPerMm)),
                     static_cast<int>(std::lround(page.heightMm * pxPerMm)));
    QImage image;
    if (pdf_) {
        // The renderer takes pixels per inch, which is px/mm × 25.4: about 59.9 dpi in the A4
        // example.
        image = pdf_->render(session_.page(), pxPerMm * 25.4);
    } else if (!scan_.isNull()) {
        image = scan_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // A page that could not be drawn is shown white at the page's size. A page drawn at a slightly
    // different size is stretched to exactly that size, so pxPerMm stays exact for the view.
    if (image.isNull()) {
        image = QImage(size, QImage::Format_RGB32);
        image.fill(Qt::white);
    } else if (image.size() != size) {
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // RGB32 makes the page opaque under the seal's Multiply blend.
    view_->setPage(image.convertToFormat(QImage::Format_RGB32), pxPerMm);
    syncBoxes();
}

void StampDialog::syncBoxes() {
    syncing_ = true;
    if (session_.isOpen()) {
        const ShownPage& page = session_.shownPage(session_.page());
        // The ranges follow the current page's size in millimetres, so they change from page to
        // page.
        xBox_->setRange(0, page.widthMm);
        yBox_->setRange(0, page.heightMm);
    }
    xBox_->setValue(session_.placement.xMm);
    yBox_->setValue(session_.placement.yMm);
    turnBox_->setValue(static_cast<int>(std::lround(session_.placement.turnDegrees)));
    opacityBox_->setValue(static_cast<int>(std::lround(session_.placement.opacity * 100)));
    pageBox_->setValue(session_.page() + 1);
    pagesChoice_->setCurrentIndex(session_.allPages ? 1 : 0);
    syncing_ = false;
}

void StampDialog::placementChanged() {
    view_->sealChanged();
    syncBoxes();
}

bool StampDialog::save() {
    if (!session_.isOpen()) return false;
    // true asks before an existing file is overwritten.
    const std::optional<std::string> out = files_.saveFile(saveFilter(session_.kind()), true);
    if (!out) return false;
    try {
        // allowSigned_ is passed on as the permission to stamp a signed document.
        session_.save(*out, seal_, allowSigned_->isChecked());
    } catch (const StampError& e) {
        messages_.show(kFailed + std::string(e.what()));
        return false;
    } catch (const IoError& e) {
        // IoError gives its text through describe() rather than what().
        messages_.show(kFailed + e.describe());
        return false;
    }
    // Only a successful save stores the placement; a cancelled or failed save leaves the settings
    // unchanged.
    if (settings_) settings_->setStampPlacement(session_.placement);
    return true;
}

void StampDialog::done(int result) {
    // Every way of closing (accept, reject, Close, Esc or the window's close button) ends here.
    // The last placement is therefore kept even without saving, but only when a document is open.
    if (session_.isOpen() && settings_) settings_->setStampPlacement(session_.placement);
    QDialog::done(result);
}

}  // namespace velund::gui
