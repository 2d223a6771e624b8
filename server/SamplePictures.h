#pragma once

// Pictures of the sample catalogue, drawn with QPainter when the server starts and encoded as PNG bytes.
// Drawing text needs a QGuiApplication (the server runs one on the offscreen platform).
//
//   QByteArray png = SamplePictures::vehicle(SamplePictures::Car, QColor("#c0392b"), QSize(320, 200), "QOR Sprint");

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

namespace qor::server {

class SamplePictures {
public:
    enum Shape { Car, Bike, Truck, Bus };

    // A side view of a vehicle of the given shape and colour; angle turns it (0 = side, 90 = front) for the
    // frames of the 360-degree view; the caption is printed below it.
    static QByteArray vehicle(Shape shape, const QColor& colour, QSize size, const QString& caption = {},
                              int angle = 0);
    // A coloured tile with a centred text (category tiles, brand logos, dealers, news pictures).
    static QByteArray tile(const QColor& colour, const QString& text, QSize size);
    // A plain colour swatch.
    static QByteArray swatch(const QColor& colour, QSize size);
    // A small street map with a marker (dealer locations).
    static QByteArray map(const QString& caption, QSize size);

    static QColor colourFor(int index); // a distinct colour per index
};

} // namespace qor::server
