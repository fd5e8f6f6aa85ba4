/*
 * Paints every button icon with QPainter into 40-pixel images at device pixel ratio 2, so all
 * drawing uses a 20-unit logical grid. paint() dispatches on IconKind to a few helpers: page
 * sheet, seal rings, arrows, direction marks and letters. paintIconsAhead fills a function-local
 * static array once under std::call_once, so any thread may call it and concurrent callers wait
 * for the first. makeIcon hands back a deferred icon whose factory calls paintIconsAhead and then
 * wraps the cached image. paintIcon paints afresh on each call.
 */
#include "gui/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

#include "gui/deferred_icon.h"

namespace velund::gui {

namespace {

// All coordinates in the helpers below are in this 20-unit grid.
constexpr int kSide = 20;  // logical pixels; drawn at twice that
const QColor kInk(40, 40, 40);
const QColor kSeal(176, 32, 48);

void sheet(QPainter& p) {
    QPolygonF page{{4, 1.5}, {12, 1.5}, {16, 5.5}, {16, 18.5}, {4, 18.5}};
    p.setBrush(Qt::white);
    p.setPen(QPen(kInk, 1));
    p.drawPolygon(page);
    p.drawPolyline(QPolygonF{{12, 1.5}, {12, 5.5}, {16, 5.5}});
}

// Outer ring of radius r with a 1.4 pen, and inner ring 2.2 units smaller with a 0.8 pen; callers
// pass 4.5 to 5.5, leaving the inner radius 2.3 to 3.3.
void sealMark(QPainter& p, QPointF c, double r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSeal, 1.4));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kSeal, 0.8));
    p.drawEllipse(c, r - 2.2, r - 2.2);
}

// Each head stroke leaves the tip at 0.5 radians either side of the shaft's angle, 4.5 long. From
// (16,12) to (16,19), a is π/2, so the strokes end near (13.8,15.05) and (18.2,15.05).
void arrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double head = 4.5;
    for (double side : {-0.5, 0.5})
        p.drawLine(to, to - QPointF(head * std::cos(a + side), head * std::sin(a + side)));
}

// The switch passes only -1, 0 or 1. (0,0) draws a filled dot; any other pair draws an arrow
// through the centre from 6 units behind to 6 ahead. TopLeft, with dx and dy both -1, runs from
// (16,16) to (4,4).
void direction(QPainter& p, int dx, int dy) {
    const QPointF c(10, 10);
    if (dx == 0 && dy == 0) {
        p.setBrush(kInk);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 3, 3);
        return;
    }
    arrow(p, c - QPointF(dx * 6, dy * 6), c + QPointF(dx * 6, dy * 6));
}

// The letter is centred in the whole 20-unit square at 16 pixels; Qt substitutes another family
// when this one is not installed.
void letter(QPainter& p, const QString& text, bool bold, bool italic) {
    QFont f("Liberation Serif");
    f.setPixelSize(16);
    f.setBold(bold);
    f.setItalic(italic);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRectF(0, 0, kSide, kSide), Qt::AlignCenter, text);
}

// Antialiasing is set once for every kind; None draws nothing here, and paintIcon returns before
// calling this for None.
void paint(QPainter& p, IconKind kind) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
        case IconKind::None:
            break;
        case IconKind::NewSeal:
            sheet(p);
            sealMark(p, {10, 12}, 4.5);
            break;
        case IconKind::Open:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(236, 200, 110));
            p.drawPolygon(QPolygonF{{1.5, 5}, {7, 5}, {9, 7}, {17, 7}, {17, 17}, {1.5, 17}});
            p.setBrush(QColor(250, 222, 140));
            p.drawPolygon(QPolygonF{{1.5, 17}, {5, 10}, {19, 10}, {17, 17}});
            break;
        case IconKind::Save:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(70, 100, 170));
            p.drawRect(QRectF(2.5, 2.5, 15, 15));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 2.5, 9, 6));
            p.setBrush(QColor(210, 210, 210));
            p.drawRect(QRectF(5.5, 11.5, 9, 6));
            break;
        case IconKind::SavePicture:
            p.setPen(QPen(kInk, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 2.5, 15, 15));
            sealMark(p, {10, 10}, 5.5);
            arrow(p, {16, 12}, {16, 19});
            break;
        case IconKind::Print:
            p.setPen(QPen(kInk, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 1.5, 9, 6));
            p.setBrush(QColor(150, 150, 150));
            p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 12.5, 9, 6));
            break;
        case IconKind::Preview:
            p.setPen(QPen(kInk, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1.5, 1.5, 17, 17));
            p.setBrush(QColor(60, 90, 160));
            p.drawRect(QRectF(1.5, 1.5, 17, 3));
            sealMark(p, {10, 11.5}, 5);
            break;
        case IconKind::Polyline:
            p.setPen(QPen(kInk, 1.4));
            p.drawPolyline(QPolygonF{{2, 16}, {6, 4}, {11, 12}, {15, 3}, {18, 15}});
            break;
        case IconKind::Polygon: {
            QPolygonF hexagon;
            // Six vertices 60° apart, starting at -90° so the first is straight up at (10,2);
            // radius 8 keeps them inside the 20-unit square.
            for (int k = 0; k < 6; ++k) {
                const double a = k * std::numbers::pi / 3 - std::numbers::pi / 2;
                hexagon << QPointF(10 + 8 * std::cos(a), 10 + 8 * std::sin(a));
            }
            p.setPen(QPen(kInk, 1.4));
            p.drawPolygon(hexagon);
            break;
        }
        case IconKind::Ellipse:
            p.setPen(QPen(kInk, 1.4));
            p.drawEllipse(QPointF(10, 10), 8.5, 5.5);
            break;
        case IconKind::Circle:
            p.setPen(QPen(kInk, 1.4));
            p.drawEllipse(QPointF(10, 10), 7.5, 7.5);
            break;
        case IconKind::Rectangle:
            p.setPen(QPen(kInk, 1.4));
            p.drawRect(QRectF(2.5, 5.5, 15, 9));
            break;
        case IconKind::Bold:
            letter(p, "Ж", true, false);
            break;
        case IconKind::Italic:
            letter(p, "К", false, true);
            break;
        case IconKind::FontDialog:
            letter(p, "A", false, false);
            p.setPen(QPen(kInk, 1.2));
            p.drawLine(QPointF(14, 16), QPointF(18, 16));
            break;
        case IconKind::TopLeft:
            direction(p, -1, -1);
            break;
        case IconKind::Top:
            direction(p, 0, -1);
            break;
        case IconKind::TopRight:
            direction(p, 1, -1);
            break;
        case IconKind::Left:
            direction(p, -1, 0);
            break;
        case IconKind::Centre:
            direction(p, 0, 0);
            break;
        case IconKind::Right:
            direction(p, 1, 0);
            break;
        case IconKind::BottomLeft:
            direction(p, -1, 1);
            break;
        case IconKind::Bottom:
            direction(p, 0, 1);
            break;
        case IconKind::BottomRight:
            direction(p, 1, 1);
            break;
    }
}

// The array is indexed by the enum's value, so this count holds only while BottomRight is the last
// enumerator and the values run from 0 without gaps.
constexpr std::size_t kIconKinds = static_cast<std::size_t>(IconKind::BottomRight) + 1;

// Every icon's picture, painted once by whichever thread asks first.
struct PaintedIcons {
    std::once_flag painted;
    std::array<QImage, kIconKinds> images;
};

// A function-local static is constructed once, on first call, even when threads race to call it.
PaintedIcons& paintedIcons() {
    static PaintedIcons icons;
    return icons;
}

}  // namespace

QImage paintIcon(IconKind kind) {
    if (kind == IconKind::None) return {};
    // The image is 40 device pixels square; the ratio of 2 makes the painter see 20 units. It is
    // filled transparent first because a new QImage's pixels are uninitialised.
    QImage image(kSide * 2, kSide * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, kind);
    painter.end();
    return image;
}

void paintIconsAhead() {
    PaintedIcons& icons = paintedIcons();
    // The first caller paints every kind, None included, which stores a null image; others block
    // until it returns, and if the lambda throws, the flag stays unset and the next caller paints
    // again.
    std::call_once(icons.painted, [&icons] {
        for (std::size_t k = 0; k < kIconKinds; ++k)
            icons.images[k] = paintIcon(static_cast<IconKind>(k));
    });
}

// None yields a null QIcon with no deferred factory; otherwise the factory fills the array before
// indexing it by the kind's value.
QIcon makeIcon(IconKind kind) {
    if (kind == IconKind::None) return {};
    return deferredIcon([kind] {
        paintIconsAhead();
        return QIcon(QPixmap::fromImage(paintedIcons().images[static_cast<std::size_t>(kind)]));
    });
}

}  // namespace velund::gui
