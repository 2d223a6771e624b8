// Draws the app's embedded pictures as PNG files: icons, tiles, banners, and the application frame's backgrounds
// and splash pictures.
//
//   assetgen <output folder>
//
// Every icon is drawn in a 100 x 100 design grid (wider pictures in their own grid) and scaled to its pixel size,
// so the three density variants of an icon are the same drawing: the plain one for ordinary phones, "160" for
// small low-density screens and "400" for dense screens. The frame's pictures are drawn at their pixel size. The
// PNGs are committed under assets/; run this only to change them.

#include "server/VehiclePainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <tuple>

namespace {

// One palette for all drawings; the tiles swap kNavy and kWhite to show a pressed state.
const QColor kNavy(0x10, 0x3b, 0x66);
const QColor kNavyDark(0x0a, 0x27, 0x45);
const QColor kNavyNight(0x06, 0x17, 0x2c);
const QColor kRed(0xd6, 0x28, 0x39);
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kGrey(0x8d, 0x99, 0xae);
const QColor kLightGrey(0xe9, 0xec, 0xef);
const QColor kFacebook(0x3b, 0x59, 0x98);
const QColor kTwitter(0x1d, 0xa1, 0xf2);

using Draw = std::function<void(QPainter&)>;

// Set once by main() before the first picture; writePicture() puts it in front of each name.
QString g_out;
// Counts saved files only, for the closing message.
int g_written = 0;

// Draws `draw` in a design grid of gridW x gridH, scaled to w x h pixels, and writes <name>.png (without an alpha
// channel when `opaque`).
void writePicture(const QString& name, int w, int h, qreal gridW, qreal gridH, const Draw& draw, bool opaque = false)
{
    QImage image(w, h, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before drawing. An opaque picture
    // has no alpha channel, so its drawing has to cover the whole area itself.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on, drawing code works in grid units: a 48-pixel icon on a 100-unit grid is scaled
    // by 0.48. The two directions scale separately, so a pixel size with another aspect ratio than
    // the grid stretches the picture slightly.
    p.scale(w / gridW, h / gridH);
    draw(p);
    // The painter must let go of the image before it is saved.
    p.end();
    const QString path = g_out + QLatin1Char('/') + name + QStringLiteral(".png");
    // A name may contain a folder, such as "icons/Showroom", so the parent folder is created
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        // Stops at the first failure with exit code 1; pictures written before it stay on disk.
        std::exit(1);
    }
    ++g_written;
}

// One icon in its three density variants.
void writeVariants(const QString& name, int plain, const Draw& draw, qreal aspect = 1.0)
{
    // Integer division: 48 gives 32, 48 and 96 pixels, and 40 gives 26, 40 and 80.
    const int small = plain * 2 / 3;
    const int dense = plain * 2;
    // The grid stays 100 units wide and only its height follows the aspect, so a drawing for
    // another aspect must use that height.
    writePicture(name, plain, qRound(plain * aspect), 100, 100 * aspect, draw);
    writePicture(name + QStringLiteral("160"), small, qRound(small * aspect), 100, 100 * aspect, draw);
    writePicture(name + QStringLiteral("400"), dense, qRound(dense * aspect), 100, 100 * aspect, draw);
}

QPen roundPen(const QColor& color, qreal width)
{
    // Round caps and joins reach half the pen width past the end points, which the coordinates in
    // the glyphs must leave room for.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- glyphs of the action-bar icons (white on transparent) ----

void drawBack(QPainter& p)
{
    p.setPen(roundPen(kWhite, 10));
    // Without this, drawPath() would fill the open path with whatever brush is set, as if its ends
    // were joined.
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    // With a pen 10 wide, the tip at x = 26 reaches out to x = 21.
    path.moveTo(58, 18);
    path.lineTo(26, 50);
    path.lineTo(58, 82);
    p.drawPath(path);
    // The shaft starts at 28, inside the stroke of the tip, so the two join without a gap.
    p.drawLine(QPointF(28, 50), QPointF(80, 50));
}

void drawHome(QPainter& p)
{
    p.setPen(roundPen(kWhite, 8));
    p.setBrush(Qt::NoBrush);
    QPainterPath roof;
    roof.moveTo(12, 50);
    roof.lineTo(50, 16);
    roof.lineTo(88, 50);
    p.drawPath(roof);
    QPainterPath house;
    // One open line: the left wall, the notch of the door between x = 42 and 58, then the right
    // wall. The top stays open under the roof.
    house.moveTo(24, 42);
    house.lineTo(24, 84);
    house.lineTo(42, 84);
    house.lineTo(42, 62);
    house.lineTo(58, 62);
    house.lineTo(58, 84);
    house.lineTo(76, 84);
    house.lineTo(76, 42);
    p.drawPath(house);
}

void drawRefresh(QPainter& p)
{
    p.setPen(roundPen(kWhite, 9));
    p.setBrush(Qt::NoBrush);
    const QRectF r(20, 20, 60, 60);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. This one
    // runs from 100 to 390 degrees, leaving a gap between 30 and 100 degrees at the upper right.
    p.drawArc(r, 100 * 16, 290 * 16);
    // arrow head at the arc's open end (top)
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    QPainterPath head;
    // The triangle is centred on y = 20, the top of the circle, and points clockwise into the gap.
    head.moveTo(56, 6);
    head.lineTo(56, 34);
    head.lineTo(74, 20);
    head.closeSubpath();
    p.drawPath(head);
}

void drawSend(QPainter& p)
{
    // an envelope
    p.setPen(roundPen(kWhite, 7));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked only, so the background shows through the envelope.
    p.drawRoundedRect(QRectF(12, 24, 76, 52), 6, 6);
    QPainterPath flap;
    flap.moveTo(14, 28);
    flap.lineTo(50, 56);
    flap.lineTo(86, 28);
    p.drawPath(flap);
}

void drawShare(QPainter& p)
{
    const QPointF a(72, 22), b(28, 50), c(72, 78);
    p.setPen(roundPen(kWhite, 7));
    // The lines go first, so that the discs cover their ends.
    p.drawLine(a, b);
    p.drawLine(b, c);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    for (const auto& pt : {a, b, c})
        p.drawEllipse(pt, 13, 13);
}

void drawTire(QPainter& p)
{
    // the tyre: a thick ring with tread cuts, the rim and five spokes
    QPainterPath tyre;
    tyre.addEllipse(QPointF(50, 50), 45, 45);
    // A second ellipse in the same path makes a hole under the default odd-even fill, leaving a
    // ring from radius 29 to 45.
    tyre.addEllipse(QPointF(50, 50), 29, 29);
    QPainterPath cuts;
    for (int i = 0; i < 16; ++i) {
        QTransform t;
        t.translate(50, 50);
        // 16 steps of 22.5 degrees make the full circle.
        t.rotate(i * 22.5);
        QPainterPath cut;
        // The cut spans radius 38 to 47. It goes 2 units past the tyre's edge at 45, so each notch
        // is open at the outside and 7 units deep.
        cut.addRect(QRectF(-2, -47, 4, 9));
        cuts.addPath(t.map(cut));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    // The cuts are taken out of the shape before painting, because painting over it couldn't make
    // the pixels transparent again.
    p.drawPath(tyre.subtracted(cuts));
    p.setPen(roundPen(kWhite, 4));
    p.setBrush(Qt::NoBrush);
    // With its pen of 4 the rim covers radius 20 to 24, leaving a clear gap to the tyre at 29.
    p.drawEllipse(QPointF(50, 50), 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(50, 50), 7, 7);
    p.setPen(roundPen(kWhite, 5));
    for (int i = 0; i < 5; ++i) {
        // The y axis points down, so -90 degrees puts the first spoke upright; the others follow
        // every 72 degrees. They end at radius 21, inside the rim's stroke.
        const qreal a = qDegreesToRadians(i * 72.0 - 90);
        p.drawLine(QPointF(50, 50), QPointF(50 + 21 * qCos(a), 50 + 21 * qSin(a)));
    }
}

void drawSocialTile(QPainter& p, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Inset by 4 units on each side; glyphs drawn on the tile should stay within 4 to 96.
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 18, 18);
}

void drawFacebook(QPainter& p)
{
    drawSocialTile(p, kFacebook);
    // a lower-case f
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    QPainterPath f;
    // The stem starts at y = 96, the tile's lower edge, so the letter runs out of the tile at the
    // bottom.
    f.moveTo(54, 96);
    f.lineTo(54, 58);
    f.lineTo(42, 58);
    f.lineTo(42, 45);
    f.lineTo(54, 45);
    f.lineTo(54, 36);
    f.cubicTo(54, 24, 61, 17, 73, 17);
    f.lineTo(80, 17);
    f.lineTo(80, 30);
    f.lineTo(74, 30);
    f.cubicTo(69, 30, 68, 32, 68, 37);
    f.lineTo(68, 45);
    f.lineTo(80, 45);
    f.lineTo(78, 58);
    f.lineTo(68, 58);
    f.lineTo(68, 96);
    f.closeSubpath();
    p.drawPath(f);
}

void drawTwitter(QPainter& p)
{
    drawSocialTile(p, kTwitter);
    // a small bird: body, head, beak, wing and tail
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    QPainterPath bird;
    // A single closed outline that starts and ends at the tail (18, 66). Each curve begins where
    // the last one stopped, so moving a point changes both of its neighbours.
    bird.moveTo(18, 66);
    bird.cubicTo(34, 74, 58, 70, 68, 52);
    bird.cubicTo(72, 45, 73, 38, 72, 34);
    bird.lineTo(80, 27);
    bird.lineTo(71, 29);
    bird.cubicTo(66, 22, 54, 23, 51, 32);
    bird.cubicTo(50, 35, 50, 38, 51, 40);
    bird.cubicTo(40, 40, 29, 34, 22, 26);
    bird.cubicTo(19, 33, 22, 41, 28, 45);
    bird.cubicTo(25, 45, 23, 44, 21, 43);
    bird.cubicTo(22, 50, 27, 55, 33, 57);
    bird.cubicTo(30, 58, 28, 58, 25, 57);
    bird.cubicTo(27, 62, 32, 65, 38, 66);
    bird.cubicTo(33, 69, 25, 70, 18, 66);
    bird.closeSubpath();
    p.drawPath(bird);
}

// the arrow of a list row: a grey chevron pointing right, in a 60 x 100 grid
void drawRowArrow(QPainter& p)
{
    p.setPen(roundPen(kGrey, 11));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    // The tip at x = 52 plus half the pen width of 11 gives 57.5, just inside the 60-unit grid.
    path.moveTo(16, 14);
    path.lineTo(52, 50);
    path.lineTo(16, 86);
    p.drawPath(path);
}

// ---- car and bike silhouettes (side view) in a 160 x 100 grid ----

QPainterPath carBody()
{
    QPainterPath body;
    // The body spans x = 10 to 152, so its middle is at x = 81, the number drawSplash() uses for
    // centring. Its flat lower edge is at y = 70.
    body.moveTo(10, 70);
    body.lineTo(10, 56);
    body.cubicTo(10, 50, 14, 47, 22, 46);
    body.lineTo(44, 43);
    body.lineTo(62, 28);
    body.cubicTo(66, 25, 70, 24, 76, 24);
    body.lineTo(108, 24);
    body.cubicTo(114, 24, 118, 26, 122, 30);
    body.lineTo(136, 44);
    body.lineTo(144, 46);
    body.cubicTo(150, 48, 152, 52, 152, 58);
    body.lineTo(152, 70);
    body.closeSubpath();
    return body;
}

void drawCar(QPainter& p, const QColor& body, const QColor& glass, const QColor& wheel)
{
    QPainterPath front;
    // Both windows run from y = 29 to 43. The 6 units left between x = 88 and 94 let the body
    // colour show as a pillar.
    front.moveTo(52, 43);
    front.lineTo(66, 31);
    front.cubicTo(68, 29.5, 71, 29, 74, 29);
    front.lineTo(88, 29);
    front.lineTo(88, 43);
    front.closeSubpath();
    QPainterPath rear;
    rear.moveTo(94, 29);
    rear.lineTo(108, 29);
    rear.cubicTo(112, 29, 115, 30, 118, 33);
    rear.lineTo(128, 43);
    rear.lineTo(94, 43);
    rear.closeSubpath();
    // The points (42, 70) and (122, 70) lie on the body's lower edge. The shapes are passed in
    // grid units and follow the painter's current transform.
    qor::server::paintVehicle(p, {carBody(), {front, rear}, {QPointF(42, 70), QPointF(122, 70)}, 14, 6},
                              {body, Qt::NoPen, glass, Qt::NoPen, wheel, glass});
}

// The car with its grid's origin at `origin`, scaled by `scale`.
void drawCarAt(QPainter& p, const QPointF& origin, qreal scale, const QColor& body, const QColor& glass,
               const QColor& wheel)
{
    p.save();
    // Moving before scaling keeps `origin` in the caller's units: grid point (x, y) lands at
    // origin + scale * (x, y). An origin of (14, 24) with scale 0.45 puts the body between x =
    // 18.5 and 82.4.
    p.translate(origin);
    p.scale(scale, scale);
    drawCar(p, body, glass, wheel);
    // Gives the caller back its own transform, pen and brush, so more can be drawn on top in the
    // caller's grid.
    p.restore();
}

void drawBike(QPainter& p, const QColor& body, const QColor& detail)
{
    p.setBrush(Qt::NoBrush);
    // wheels
    p.setPen(roundPen(body, 7));
    // With the pen of 7, each wheel is a ring from radius 16.5 to 23.5, and the background shows
    // inside it.
    p.drawEllipse(QPointF(40, 68), 20, 20);
    p.drawEllipse(QPointF(120, 68), 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(detail);
    p.drawEllipse(QPointF(40, 68), 5, 5);
    p.drawEllipse(QPointF(120, 68), 5, 5);
    // frame, tank, seat and fork
    p.setPen(roundPen(body, 6));
    // The frame and fork lines start at the wheel centres, so they overlap the hubs drawn before
    // them.
    p.drawLine(QPointF(40, 68), QPointF(70, 50));
    p.drawLine(QPointF(70, 50), QPointF(98, 66));
    p.drawLine(QPointF(120, 68), QPointF(104, 30));
    p.drawLine(QPointF(104, 30), QPointF(96, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    QPainterPath tank;
    // The tank and seat are filled without an outline and lie over the upper ends of the frame,
    // hiding the joints.
    tank.moveTo(62, 44);
    tank.cubicTo(66, 34, 84, 32, 100, 38);
    tank.lineTo(98, 50);
    tank.lineTo(70, 52);
    tank.closeSubpath();
    p.drawPath(tank);
    QPainterPath seat;
    seat.moveTo(36, 44);
    seat.cubicTo(44, 40, 56, 40, 64, 44);
    seat.lineTo(62, 48);
    seat.lineTo(38, 50);
    seat.closeSubpath();
    p.drawPath(seat);
    p.drawRoundedRect(QRectF(72, 52, 22, 14), 3, 3); // engine
}

void drawPlaceholder(QPainter& p, const std::function<void(QPainter&)>& subject)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kLightGrey);
    p.drawRoundedRect(QRectF(0, 0, 160, 100), 6, 6);
    // The subject is the last thing drawn, so it may change the painter's transform without
    // restoring it, as the bike placeholder does.
    subject(p);
}

// ---- banners and logos ----

void drawBanner(QPainter& p, qreal w, qreal h)
{
    // Positions and sizes are fractions of w and h, so the same code fits both the 640 x 200 and
    // the 1536 x 320 banner.
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, kNavy);
    g.setColorAt(1, kNavyDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, w, h));
    // a red sweep along the bottom
    QPainterPath sweep;
    // The upper edge runs left to right and the lower edge comes back. At both ends the band is a
    // tenth of the height thick: 0.80 to 0.90 on the left, 0.74 to 0.84 on the right.
    sweep.moveTo(0, h * 0.80);
    sweep.cubicTo(w * 0.35, h * 0.62, w * 0.65, h * 0.98, w, h * 0.74);
    sweep.lineTo(w, h * 0.84);
    sweep.cubicTo(w * 0.65, h * 1.06, w * 0.35, h * 0.72, 0, h * 0.90);
    sweep.closeSubpath();
    p.setBrush(kRed);
    p.drawPath(sweep);
    // a car silhouette on the right, the wordmark on the left
    const qreal carScale = h * 0.62 / 100.0;
    // The distance from the right edge is counted in car units: at h = 200 the scale is 1.24, so
    // the origin is at x = 640 - 217 = 423 and the body ends near 611.
    drawCarAt(p, QPointF(w - 175 * carScale, h * 0.08), carScale, QColor(255, 255, 255, 235), kNavy,
              QColor(255, 255, 255, 235));
    // Where Roboto isn't installed, Qt substitutes another font and the lettering comes out
    // different.
    QFont font(QStringLiteral("Roboto"));
    font.setBold(true);
    // Set in pixels, not points, so the screen's resolution doesn't matter: 80 for the 200-high
    // banner, 128 for the 320-high one.
    font.setPixelSize(qRound(h * 0.40));
    font.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(font);
    p.setPen(kWhite);
    // The box covers only the upper 80 percent, so the word is centred around 0.40 of the height,
    // above the sweep.
    p.drawText(QRectF(h * 0.35, 0, w * 0.5, h * 0.80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QOR"));
}

void drawMakerLogo(QPainter& p)
{
    // a stylised leaf and the maker's name, in a 256 x 96 grid
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    QPainterPath leaf;
    // The two curves mirror each other across the line from (16, 80) to (80, 16), and the vein
    // drawn below lies on that same line.
    leaf.moveTo(16, 80);
    leaf.cubicTo(16, 40, 40, 16, 80, 16);
    leaf.cubicTo(80, 56, 56, 80, 16, 80);
    p.drawPath(leaf);
    p.setPen(roundPen(kWhite, 3));
    p.drawLine(QPointF(22, 74), QPointF(66, 30));
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kNavy);
    p.drawText(QRectF(92, 14, 164, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("sablewick"));
    font.setBold(false);
    font.setPixelSize(22);
    font.setLetterSpacing(QFont::PercentageSpacing, 140);
    // The painter keeps its own copy of the font, so changes to `font` take effect only after it
    // is set again.
    p.setFont(font);
    p.setPen(kGrey);
    p.drawText(QRectF(94, 50, 164, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("apps"));
}

void drawLocationPin(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    QPainterPath pin;
    // Symmetrical about x = 50, with the tip at (50, 94); a point moved on one side needs its
    // mirror moved as well.
    pin.moveTo(50, 94);
    pin.cubicTo(40, 76, 18, 58, 18, 38);
    pin.cubicTo(18, 20, 32, 6, 50, 6);
    pin.cubicTo(68, 6, 82, 20, 82, 38);
    pin.cubicTo(82, 58, 60, 76, 50, 94);
    pin.closeSubpath();
    p.drawPath(pin);
    p.setBrush(kWhite);
    // The hole is painted white, not cut out, so it stays white on a coloured background.
    p.drawEllipse(QPointF(50, 38), 13, 13);
}

void drawButtonBackground(QPainter& p, bool pressed)
{
    // 200 x 60 grid: a rounded bar with a soft vertical gradient
    QLinearGradient g(0, 0, 0, 60);
    // The normal bar is lighter at the top and looks raised; the pressed one is darker at the top
    // and looks sunken.
    if (pressed) {
        g.setColorAt(0, kRed.darker(115));
        g.setColorAt(1, kRed);
    } else {
        g.setColorAt(0, kNavy.lighter(125));
        g.setColorAt(1, kNavy);
    }
    p.setPen(QPen(pressed ? kRed.darker(140) : kNavyDark, 2));
    p.setBrush(g);
    // Inset by 1 unit, half the border's width, so the border isn't clipped at the picture's edge.
    p.drawRoundedRect(QRectF(1, 1, 198, 58), 10, 10);
}

void drawStepArrow(QPainter& p, bool left)
{
    p.setPen(Qt::NoPen);
    // The see-through black disc (110 of 255) keeps the white arrow readable on light pictures as
    // well as dark ones.
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(QPointF(50, 50), 46, 46);
    p.setPen(roundPen(kWhite, 10));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    // The two arrows are mirrored about x = 50: 58 becomes 42, and 34 becomes 66.
    if (left) {
        path.moveTo(58, 26);
        path.lineTo(34, 50);
        path.lineTo(58, 74);
    } else {
        path.moveTo(42, 26);
        path.lineTo(66, 50);
        path.lineTo(42, 74);
    }
    p.drawPath(path);
}

// ---- the application frame: backgrounds and splash pictures, drawn at their pixel size ----

// The backdrop behind the screens and the splash: a deep blue field lit from the top, with two soft light bands.
void drawBackdrop(QPainter& p, qreal w, qreal h)
{
    QLinearGradient field(0, 0, 0, h);
    field.setColorAt(0.0, kNavy.lighter(115));
    field.setColorAt(0.55, kNavy.darker(150));
    field.setColorAt(1.0, kNavyNight);
    // This fill is opaque and covers everything, as a picture without an alpha channel needs; the
    // glow and bands are only blended over it.
    p.fillRect(QRectF(0, 0, w, h), field);

    // The radius follows the longer side: about 682 pixels for a 1136-pixel picture. Beyond it the
    // last colour continues, which is fully transparent, so no edge shows.
    QRadialGradient glow(QPointF(w * 0.5, h * 0.12), qMax(w, h) * 0.6);
    glow.setColorAt(0.0, QColor(255, 255, 255, 40));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, w, h), glow);

    // Measured on the shorter side, the bands are equally thick in both orientations: 0.035 * 640
    // = 22.4 pixels.
    const qreal s = qMin(w, h);
    for (int i = 0; i < 2; ++i) {
        QPainterPath band;
        const qreal y0 = h * (0.70 + 0.08 * i);
        band.moveTo(0, y0);
        // The lower edge uses the same offsets plus 0.035, for example -0.18 and -0.145. Change
        // both together to keep the band's thickness even.
        band.cubicTo(w * 0.35, y0 - s * 0.18, w * 0.65, y0 + s * 0.10, w, y0 - s * 0.12);
        band.lineTo(w, y0 - s * 0.12 + s * 0.035);
        band.cubicTo(w * 0.65, y0 + s * 0.135, w * 0.35, y0 - s * 0.145, 0, y0 + s * 0.035);
        band.closeSubpath();
        p.fillPath(band, QColor(255, 255, 255, i == 0 ? 18 : 10));
    }
}

// The splash: backdrop, the wordmark with a red underline and a car, centred for the picture's shape.
void drawSplash(QPainter& p, qreal w, qreal h)
{
    drawBackdrop(p, w, h);
    // Lettering, underline and car are sized by the shorter side, so they are equally large in
    // portrait and landscape; only their position changes.
    const qreal s = qMin(w, h);
    const bool tall = h > w;
    const QPointF centre(w / 2, tall ? h * 0.42 : h * 0.40);

    QFont font(QStringLiteral("Roboto"));
    font.setBold(true);
    font.setPixelSize(qRound(s * 0.26));
    font.setLetterSpacing(QFont::PercentageSpacing, 118);
    p.setFont(font);
    p.setPen(Qt::white);
    // For 640 x 1136 the box goes from y = 349 to about 541. The underline and the car are placed
    // from its bottom, so moving the box moves the whole group.
    const QRectF wordmark(0, centre.y() - s * 0.20, w, s * 0.30);
    p.drawText(wordmark, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("QOR"));

    p.fillRect(QRectF(w / 2 - s * 0.26, wordmark.bottom() + s * 0.01, s * 0.52, s * 0.018), kRed);

    const qreal carScale = s * 0.42 / 160.0;
    const QColor carBody(255, 255, 255, 225);
    // 81 is the middle of the car body in its own grid. At w = 640 the scale is 1.68, so the
    // origin is at x = 183.9 and the body is centred on 320.
    drawCarAt(p, QPointF(w / 2 - 81 * carScale, wordmark.bottom() + s * 0.06), carScale, carBody, kNavy.darker(130),
              carBody);
}

// A frame picture in both orientations of a 640 x 1136 screen.
void writeFramePicture(const QString& portrait, const QString& landscape, void (*draw)(QPainter&, qreal, qreal))
{
    // Pixel size and grid are the same here, so nothing is scaled. Width and height are copied
    // into the lambda as new variables because structured bindings can't be captured directly in
    // every C++ standard.
    for (const auto& [name, w, h] : {std::tuple{portrait, 640, 1136}, std::tuple{landscape, 1136, 640}})
        writePicture(
            name, w, h, w, h, [draw, width = qreal(w), height = qreal(h)](QPainter& p) { draw(p, width, height); },
            true);
}

// ---- home module tiles (100 x 100), white glyph on a navy tile, or navy on white when pressed ----

struct Tile {
    // `face` is the tile's surface and `ink` the glyph's colour. Glyphs also paint their holes and
    // windows in `face`, so these look cut out in both states.
    QColor face;
    QColor ink;
};

void drawTileFace(QPainter& p, const Tile& t)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The face's own shape moved down by 3 units and drawn first, so only a strip below the tile
    // remains visible.
    p.drawRoundedRect(QRectF(5, 7, 90, 90), 18, 18); // shadow
    p.setBrush(t.face);
    p.drawRoundedRect(QRectF(5, 4, 90, 90), 18, 18);
}

void glyphShowroom(QPainter& p, const Tile& t)
{
    drawCarAt(p, QPointF(14, 24), 0.45, t.ink, t.face, t.ink);
    // a star over the car
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, alternate between radius 11 and 5 and give five tips, the
        // first pointing straight up at (50, 11).
        const qreal r = (i % 2) ? 5 : 11;
        const qreal a = qDegreesToRadians(i * 36.0 - 90);
        const QPointF pt(50 + r * qCos(a), 22 + r * qSin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
}

void glyphMaintenance(QPainter& p, const Tile& t)
{
    // a wrench
    p.save();
    // The wrench is drawn upright around the origin and then turned, which swings its head to the
    // upper left.
    p.translate(50, 49);
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(t.ink);
    p.drawRoundedRect(QRectF(-6, -22, 12, 50), 6, 6);
    QPainterPath head;
    head.addEllipse(QPointF(0, -26), 16, 16);
    QPainterPath jaw;
    jaw.addRect(QRectF(-6, -46, 12, 20));
    // The jaw is cut from the top of the head down to its centre at y = -26. The handle starts at
    // -22, so it doesn't fill the opening.
    p.drawPath(head.subtracted(jaw));
    p.restore();
}

void glyphAssistance(QPainter& p, const Tile& t)
{
    // a telephone handset
    p.setPen(Qt::NoPen);
    p.setBrush(t.ink);
    QPainterPath h;
    // One closed outline: the earpiece at the upper left, the inner curve, the mouthpiece at the
    // lower right, and the outer curve back.
    h.moveTo(30, 24);
    h.lineTo(40, 22);
    h.lineTo(46, 38);
    h.lineTo(39, 44);
    h.cubicTo(43, 54, 48, 59, 58, 63);
    h.lineTo(64, 56);
    h.lineTo(79, 62);
    h.lineTo(77, 73);
    h.cubicTo(75, 78, 70, 80, 64, 79);
    h.cubicTo(44, 75, 27, 58, 23, 38);
    h.cubicTo(22, 31, 25, 26, 30, 24);
    h.closeSubpath();
    p.drawPath(h);
}

void glyphUsed(QPainter& p, const Tile& t)
{
    drawCarAt(p, QPointF(12, 34), 0.47, t.ink, t.face, t.ink);
    // a price tag
    p.save();
    // Places and tilts the tag. Its outline is the one in drawPriceTag(), which sits at (64, 14),
    // so a new shape has to be entered in both.
    p.translate(62, 18);
    p.rotate(20);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    QPainterPath tag;
    tag.moveTo(0, 0);
    tag.lineTo(16, 0);
    tag.lineTo(24, 9);
    tag.lineTo(16, 18);
    tag.lineTo(0, 18);
    tag.closeSubpath();
    p.drawPath(tag);
    // The hole is painted in the tile's colour because the red tag already covers the surface
    // there.
    p.setBrush(t.face);
    p.drawEllipse(QPointF(16, 9), 2.5, 2.5);
    p.restore();
}

// A price tag at the top right of a used-vehicle tile.
void drawPriceTag(QPainter& p, const Tile& t)
{
    p.save();
    // The tag is outlined from its own corner at (0, 0), so this point and the tilt decide where
    // it sits.
    p.translate(64, 14);
    p.rotate(20);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    QPainterPath tag;
    tag.moveTo(0, 0);
    tag.lineTo(16, 0);
    tag.lineTo(24, 9);
    tag.lineTo(16, 18);
    tag.lineTo(0, 18);
    tag.closeSubpath();
    p.drawPath(tag);
    p.setBrush(t.face);
    p.drawEllipse(QPointF(16, 9), 2.5, 2.5);
    p.restore();
}

void glyphUsedCars(QPainter& p, const Tile& t)
{
    // Half size from (10, 38), which puts the body between x = 15 and 86 and leaves the upper
    // right for the tag.
    drawCarAt(p, QPointF(10, 38), 0.5, t.ink, t.face, t.ink);
    drawPriceTag(p, t);
}

void glyphUsedBikes(QPainter& p, const Tile& t)
{
    // drawBike() doesn't place itself, so the transform is set here. It must be undone before the
    // tag, which expects the tile's own grid.
    p.save();
    p.translate(12, 30);
    p.scale(0.48, 0.48);
    drawBike(p, t.ink, t.face);
    p.restore();
    drawPriceTag(p, t);
}

void glyphMechanic(QPainter& p, const Tile& t)
{
    // the inspection fee: a clipboard with a tick
    p.setPen(roundPen(t.ink, 6));
    p.setBrush(Qt::NoBrush);
    // Stroked without a fill, so the board shows the tile's colour and the tick stands out. The
    // tick is red in both states.
    p.drawRoundedRect(QRectF(28, 22, 44, 58), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(t.ink);
    p.drawRoundedRect(QRectF(40, 16, 20, 11), 3, 3);
    p.setPen(roundPen(kRed, 7));
    QPainterPath tick;
    tick.moveTo(38, 52);
    tick.lineTo(47, 62);
    tick.lineTo(63, 42);
    p.drawPath(tick);
}

void glyphRent(QPainter& p, const Tile& t)
{
    // a car key
    p.setPen(Qt::NoPen);
    p.setBrush(t.ink);
    QPainterPath key;
    key.addRoundedRect(QRectF(20, 30, 30, 40), 10, 10);
    p.drawPath(key);
    p.setBrush(t.face);
    p.drawEllipse(QPointF(35, 40), 4, 4);
    p.setBrush(t.ink);
    // The shaft starts at x = 48, inside the key's head that ends at 50, so no seam shows. The two
    // teeth hang from its lower edge at y = 55.
    p.drawRect(QRectF(48, 45, 32, 10));
    p.drawRect(QRectF(66, 55, 6, 9));
    p.drawRect(QRectF(74, 55, 6, 6));
}

void glyphDealers(QPainter& p, const Tile& t)
{
    // a showroom building with a flag
    p.setPen(Qt::NoPen);
    p.setBrush(t.ink);
    QPainterPath b;
    b.moveTo(18, 78);
    b.lineTo(18, 44);
    b.lineTo(50, 28);
    b.lineTo(82, 44);
    b.lineTo(82, 78);
    b.closeSubpath();
    p.drawPath(b);
    p.setBrush(t.face);
    // A window strip in the tile's colour; the narrow bar drawn next splits it at x = 50.
    p.drawRect(QRectF(28, 52, 44, 18));
    p.setBrush(t.ink);
    p.drawRect(QRectF(49, 52, 2, 18));
    p.setPen(roundPen(t.ink, 3));
    p.drawLine(QPointF(50, 28), QPointF(50, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    QPainterPath flag;
    flag.moveTo(51, 12);
    flag.lineTo(64, 16);
    flag.lineTo(51, 20);
    flag.closeSubpath();
    p.drawPath(flag);
}

void glyphNews(QPainter& p, const Tile& t)
{
    // a folded newspaper
    p.setPen(Qt::NoPen);
    p.setBrush(t.ink);
    p.drawRoundedRect(QRectF(22, 24, 56, 54), 4, 4);
    p.setBrush(t.face);
    p.drawRect(QRectF(28, 30, 44, 10));
    p.drawRect(QRectF(28, 46, 20, 24));
    // Four text lines at y = 46, 53, 60 and 67, each 3 high; the last ends at 70, level with the
    // block beside them.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(52, 46 + i * 7, 20, 3));
}

void glyphAccount(QPainter& p, const Tile& t)
{
    p.setPen(Qt::NoPen);
    p.setBrush(t.ink);
    p.drawEllipse(QPointF(50, 36), 14, 14);
    QPainterPath body;
    // The shoulders start at y = 54, 4 units below the head, so the two shapes stay apart.
    body.moveTo(24, 78);
    body.cubicTo(24, 60, 36, 54, 50, 54);
    body.cubicTo(64, 54, 76, 60, 76, 78);
    body.closeSubpath();
    p.drawPath(body);
}

void writeTile(const QString& normal, const QString& pressed, void (*glyph)(QPainter&, const Tile&))
{
    // The same glyph function draws both pictures; only the swapped colours tell them apart.
    const Tile up{kNavy, kWhite};
    const Tile down{kWhite, kNavy};
    // 288 pixels on the 100-unit grid make 2.88 pixels per unit. Capturing by reference works
    // because writePicture() runs the drawing before it returns.
    writePicture(QStringLiteral("icons/") + normal, 288, 288, 100, 100, [&](QPainter& p) {
        drawTileFace(p, up);
        glyph(p, up);
    });
    writePicture(QStringLiteral("selectedicon/") + pressed, 288, 288, 100, 100, [&](QPainter& p) {
        drawTileFace(p, down);
        p.setPen(QPen(kNavy, 2));
        p.setBrush(Qt::NoBrush);
        // The white face needs an edge on a white screen. Inset by 1 unit with a pen of 2, the
        // border's outer side falls exactly on the face's edge. It goes before the glyph so that
        // it can't cover it.
        p.drawRoundedRect(QRectF(6, 5, 88, 88), 17, 17);
        glyph(p, down);
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QGuiApplication is created, which picks its platform plugin then. This
    // lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A GUI application is needed, not just a core one, because the banners and the splash draw
    // text with QFont.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <output folder>\n");
        return 2;
    }
    // Everything below writes through g_out, so it is set before the first picture.
    g_out = QString::fromLocal8Bit(argv[1]);

    // icons in three variants: action-bar glyphs 48 px, row buttons 40 px, row arrows 24 x 40 px
    writeVariants(QStringLiteral("backbutton"), 48, drawBack);
    writeVariants(QStringLiteral("homeIcon"), 48, drawHome);
    writeVariants(QStringLiteral("refreshIcon"), 48, drawRefresh);
    writeVariants(QStringLiteral("sendIconEmail"), 48, drawSend);
    writeVariants(QStringLiteral("share"), 48, drawShare);
    writeVariants(QStringLiteral("tire"), 48, drawTire);
    writeVariants(QStringLiteral("facebookIcon"), 40, drawFacebook);
    writeVariants(QStringLiteral("twitterIcon"), 40, drawTwitter);
    // The arrow has its own 60 x 100 grid, so it doesn't go through writeVariants(). Heights are
    // cut to whole pixels: 24 gives 40, 16 gives 26 and 48 gives 80.
    for (const auto& [name, w] : {std::pair{QStringLiteral("arrow"), 24}, std::pair{QStringLiteral("arrow160"), 16},
                                  std::pair{QStringLiteral("arrow400"), 48}})
        writePicture(name, w, w * 100 / 60, 60, 100, drawRowArrow);

    // single pictures
    writePicture(QStringLiteral("qor"), 640, 200, 640, 200, [](QPainter& p) { drawBanner(p, 640, 200); });
    writePicture(QStringLiteral("qorTablet"), 1536, 320, 1536, 320, [](QPainter& p) { drawBanner(p, 1536, 320); });
    writePicture(QStringLiteral("usedCarImage"), 320, 200, 160, 100, [](QPainter& p) {
        // The windows take the placeholder's background colour, so they look like openings in the
        // grey car.
        drawPlaceholder(p, [](QPainter& q) { drawCarAt(q, QPointF(8, 6), 0.9, kGrey, kLightGrey, kGrey.darker(130)); });
    });
    writePicture(QStringLiteral("usedBikeImage"), 320, 200, 160, 100, [](QPainter& p) {
        drawPlaceholder(p, [](QPainter& q) {
            // `q` is the same painter that drew the background; the changed transform does no
            // harm, as nothing follows the bike.
            q.translate(6, 4);
            q.scale(0.92, 0.92);
            drawBike(q, kGrey, kLightGrey);
        });
    });
    writePicture(QStringLiteral("shareMyLocationIcon"), 64, 64, 100, 100, drawLocationPin);
    writePicture(QStringLiteral("buttonBackground"), 200, 60, 200, 60,
                 [](QPainter& p) { drawButtonBackground(p, false); });
    writePicture(QStringLiteral("buttonBackgroundSelected"), 200, 60, 200, 60,
                 [](QPainter& p) { drawButtonBackground(p, true); });
    writePicture(QStringLiteral("color360ViewLeftArrow"), 80, 80, 100, 100,
                 [](QPainter& p) { drawStepArrow(p, true); });
    writePicture(QStringLiteral("color360ViewRightArrow"), 80, 80, 100, 100,
                 [](QPainter& p) { drawStepArrow(p, false); });
    writePicture(QStringLiteral("sablewickapps"), 256, 96, 256, 96, drawMakerLogo);

    // the application frame
    writeFramePicture(QStringLiteral("Background_portrait"), QStringLiteral("Background_landscape"), drawBackdrop);
    // Both splash pictures come from drawSplash(), which chooses the height of its group by
    // whether the picture is taller than wide.
    writeFramePicture(QStringLiteral("Default_568h"), QStringLiteral("splashscreenqorlandscape"), drawSplash);

    // the home screen's module buttons: normal and pressed pictures
    writeTile(QStringLiteral("Showroom"), QStringLiteral("showroomSelected"), glyphShowroom);
    // Normal pictures go to "icons/" and pressed ones to "selectedicon/", each under its own name;
    // the first letter's case differs between some pairs, so they can't be derived from each
    // other.
    writeTile(QStringLiteral("Maintenance"), QStringLiteral("maintenanceSelected"), glyphMaintenance);
    writeTile(QStringLiteral("Assistance"), QStringLiteral("assistanceSelected"), glyphAssistance);
    writeTile(QStringLiteral("usedVehicle"), QStringLiteral("usedVehicleSelected"), glyphUsed);
    writeTile(QStringLiteral("Mechanic"), QStringLiteral("mechanicSelected"), glyphMechanic);
    writeTile(QStringLiteral("RentACar"), QStringLiteral("rentACarSelected"), glyphRent);
    writeTile(QStringLiteral("Dealers"), QStringLiteral("dealersSelected"), glyphDealers);
    writeTile(QStringLiteral("News"), QStringLiteral("newsSelected"), glyphNews);
    writeTile(QStringLiteral("Account"), QStringLiteral("accountSelected"), glyphAccount);
    // the used-vehicle screen's two buttons
    writeTile(QStringLiteral("UsedCars"), QStringLiteral("usedCarsSelected"), glyphUsedCars);
    writeTile(QStringLiteral("UsedBikes"), QStringLiteral("usedBikesSelected"), glyphUsedBikes);

    // Reached only when every save succeeded, since writePicture() ends the program otherwise. The
    // calls above add up to 63 pictures: 27 icons and arrows, 10 single ones, 4 for the frame and
    // 22 tiles.
    std::printf("%d pictures written to %s\n", g_written, qPrintable(g_out));
    return 0;
}
