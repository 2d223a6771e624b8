/*
 * Draws the sample pictures in memory and hands each one back as PNG bytes. vehicle(), tile() and
 * map() paint on a QImage with a QPainter that is ended before the image is encoded, while
 * swatch() just fills the image. A vehicle's geometry is held in a fixed 100 x 50 box, which
 * vehicle() scales, squeezes and mirrors onto the picture, so the outline, the windows and the
 * wheels have to stay in step with each other. No picture is kept between calls.
 */
#include "server/SamplePictures.h"

#include "server/VehiclePainter.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace qor::server {

namespace {

// The buffer writes straight into the returned array. The result of save() is not looked at, so an
// image without pixels, such as one made from an empty size, comes back as empty bytes.
QByteArray toPng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The outline of a vehicle in a 100 x 50 box, wheels apart.
QPainterPath bodyOutline(SamplePictures::Shape shape)
{
    // y grows downwards, so the roof has the small values, and 38 is the lower edge of the car,
    // the truck and the bus. The truck's cab is on the right, so an unturned vehicle faces right.
    QPainterPath path;
    switch (shape) {
    case SamplePictures::Car:
        path.moveTo(4, 38);
        path.lineTo(4, 28);
        path.cubicTo(6, 24, 14, 22, 24, 21);
        path.lineTo(34, 11);
        path.cubicTo(40, 8, 60, 8, 68, 11);
        path.lineTo(80, 21);
        path.cubicTo(90, 22, 96, 25, 97, 30);
        path.lineTo(97, 38);
        path.closeSubpath();
        break;
    case SamplePictures::Bike:
        path.moveTo(22, 36);
        path.lineTo(40, 22);
        path.lineTo(60, 22);
        path.lineTo(78, 36);
        path.lineTo(62, 30);
        path.lineTo(40, 30);
        path.closeSubpath();
        path.addRect(36, 16, 18, 5);
        path.addRect(66, 14, 4, 10);
        break;
    case SamplePictures::Truck:
        path.addRect(4, 8, 62, 30);
        path.moveTo(68, 38);
        path.lineTo(68, 14);
        path.lineTo(86, 14);
        path.lineTo(97, 26);
        path.lineTo(97, 38);
        path.closeSubpath();
        break;
    case SamplePictures::Bus:
        path.addRoundedRect(QRectF(3, 6, 94, 32), 6, 6);
        break;
    }
    return path;
}

QList<QRectF> windows(SamplePictures::Shape shape)
{
    switch (shape) {
    case SamplePictures::Car:
        return {QRectF(36, 13, 14, 8), QRectF(53, 13, 14, 8)};
    case SamplePictures::Truck:
        return {QRectF(72, 17, 12, 8)};
    case SamplePictures::Bus:
        return {QRectF(8, 11, 14, 10), QRectF(26, 11, 14, 10), QRectF(44, 11, 14, 10), QRectF(62, 11, 14, 10),
                QRectF(80, 11, 12, 10)};
    case SamplePictures::Bike:
        return {};
    }
    return {};
}

QList<QPointF> wheels(SamplePictures::Shape shape)
{
    switch (shape) {
    case SamplePictures::Bike:
        return {QPointF(22, 38), QPointF(78, 38)};
    case SamplePictures::Truck:
        return {QPointF(18, 40), QPointF(34, 40), QPointF(84, 40)};
    // The car and the bus share these positions, and a shape added to the enum lands here until it
    // gets its own case.
    default:
        return {QPointF(22, 39), QPointF(80, 39)};
    }
}

void drawCaption(QPainter& painter, const QRect& area, const QString& text, const QColor& colour, int pixelSize)
{
    if (text.isEmpty())
        return;
    QFont font = painter.font();
    // A font's pixel size must be above zero, and callers derive theirs from the picture's size by
    // integer division, so 8 is the floor for small pictures.
    font.setPixelSize(qMax(8, pixelSize));
    font.setBold(true);
    painter.setFont(font);
    // Text is drawn with the pen, and tile() and map() arrive here with NoPen set, under which
    // nothing would show.
    painter.setPen(colour);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
}

} // namespace

QColor SamplePictures::colourFor(int index)
{
    static const QColor palette[] = {QColor(0xc0, 0x39, 0x2b), QColor(0x29, 0x80, 0xb9), QColor(0x27, 0xae, 0x60),
                                     QColor(0x8e, 0x44, 0xad), QColor(0xf3, 0x9c, 0x12), QColor(0x2c, 0x3e, 0x50),
                                     QColor(0x16, 0xa0, 0x85), QColor(0xd3, 0x54, 0x00), QColor(0x7f, 0x8c, 0x8d)};
    // The nine colours repeat: index 9 gives the first one again and index 10 the second. Without
    // qAbs() a negative index would leave a negative remainder; -1 gives the same colour as 1.
    return palette[qAbs(index) % int(std::size(palette))];
}

QByteArray SamplePictures::vehicle(Shape shape, const QColor& colour, QSize size, const QString& caption, int angle)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf4, 0xf6, 0xf8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A caption takes the bottom fifth of the picture. At 320 x 200 that is 40 pixels, and the
    // draw area becomes 288 x 134.4 from (16, 16), so it ends at 150.4, above the caption's top at
    // 160.
    const int captionHeight = caption.isEmpty() ? 0 : size.height() / 5;
    const QRectF drawArea(size.width() * 0.05, size.height() * 0.08, size.width() * 0.9,
                          (size.height() - captionHeight) * 0.84);
    // Ground shadow.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(QRectF(drawArea.left() + drawArea.width() * 0.1, drawArea.bottom() - drawArea.height() * 0.08,
                               drawArea.width() * 0.8, drawArea.height() * 0.12));

    // Turning: the side view narrows with the cosine of the angle, never below a front view's width.
    const double turn = qAbs(qCos(qDegreesToRadians(double(angle))));
    // The factor is 1 at 0 and 180 degrees, 0.675 at 60 degrees and 0.35 at 90 degrees.
    const double squeeze = 0.35 + 0.65 * turn;
    // Points pass through these calls from the last to the first: the middle of the box, (50, 25),
    // goes to the origin, is scaled there and lands on the middle of the draw area. That way the
    // squeeze narrows the vehicle evenly from both sides.
    painter.translate(drawArea.center());
    painter.scale(drawArea.width() / 100.0 * squeeze, drawArea.height() / 50.0);
    painter.translate(-50, -25);
    // The double remainder brings negative angles into 0 to 359, so -100 counts as 260 and is
    // mirrored; exactly 90 and 270 are not. Mirroring turns x into 100 - x, which moves a nose at
    // 97 to 3.
    if ((angle % 360 + 360) % 360 > 90 && (angle % 360 + 360) % 360 < 270) {
        painter.translate(100, 0); // facing the other way
        painter.scale(-1, 1);
    }

    QList<QPainterPath> panes;
    for (const QRectF& window : windows(shape)) {
        QPainterPath pane;
        pane.addRoundedRect(window, 1.5, 1.5);
        panes.append(pane);
    }
    paintVehicle(painter, {bodyOutline(shape), panes, wheels(shape), 7.5, 3.5},
                 {colour, QPen(colour.darker(150), 1.0), QColor(0xcf, 0xe8, 0xf7), QPen(QColor(0x34, 0x49, 0x5e), 0.6),
                  QColor(0x22, 0x22, 0x22), QColor(0xbd, 0xc3, 0xc7)});
    // The caption's rectangle is in picture pixels, so the box transform has to be gone before it
    // is drawn.
    painter.resetTransform();
    drawCaption(painter, QRect(0, size.height() - captionHeight, size.width(), captionHeight), caption,
                QColor(0x2c, 0x3e, 0x50), captionHeight / 2);
    painter.end();
    return toPng(image);
}

QByteArray SamplePictures::tile(const QColor& colour, const QString& text, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the rounded rectangle stay transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, colour.lighter(120));
    gradient.setColorAt(1, colour.darker(120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), size.height() * 0.12, size.height() * 0.12);
    // The text shrinks as it gets longer: on a 160 x 120 tile six letters give min(30, 26) + 4 =
    // 30 pixels. The lower bound of 4 letters also avoids a division by zero for an empty text,
    // since the size is worked out before drawCaption() returns early.
    drawCaption(painter, QRect(QPoint(0, 0), size).adjusted(4, 4, -4, -4), text, Qt::white,
                qMin(size.height() / 4, size.width() / qMax(4, int(text.size()))) + 4);
    painter.end();
    return toPng(image);
}

QByteArray SamplePictures::swatch(const QColor& colour, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return toPng(image);
}

QByteArray SamplePictures::map(const QString& caption, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xe8, 0xe4, 0xd8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, size.height() / 14.0));
    for (int i = 1; i < 4; ++i) {
        painter.drawLine(QPointF(0, size.height() * i / 4.0), QPointF(size.width(), size.height() * i / 4.0 + 10));
        painter.drawLine(QPointF(size.width() * i / 4.0, 0), QPointF(size.width() * i / 4.0 - 12, size.height()));
    }
    const QPointF pin(size.width() / 2.0, size.height() / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc0, 0x39, 0x2b));
    painter.drawEllipse(pin, size.height() / 12.0, size.height() / 12.0);
    // The caption has the bottom quarter. The pin ends at 7/12 of the height, so the two do not
    // overlap.
    drawCaption(painter, QRect(0, size.height() * 3 / 4, size.width(), size.height() / 4), caption,
                QColor(0x2c, 0x3e, 0x50), size.height() / 10);
    painter.end();
    return toPng(image);
}

} // namespace qor::server
