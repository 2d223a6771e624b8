// Draws the application frame's pictures: the two backgrounds behind the screens and the two splash pictures.
//
//   frameassets <output folder>
//
// The PNGs are committed under assets/; run this only to change them.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

const QColor kNavy(0x10, 0x3b, 0x66);
const QColor kNavyDark(0x06, 0x17, 0x2c);
const QColor kRed(0xd6, 0x28, 0x39);

// The backdrop shared by all four pictures: a deep blue field lit from the top, with two soft light bands.
void drawBackdrop(QPainter& p, qreal w, qreal h)
{
    // This opaque fill must come first and cover the whole picture: write() hands over an image
    // whose pixels are not initialised, and the glow and the bands only tint what lies beneath
    // them.
    QLinearGradient field(0, 0, 0, h);
    field.setColorAt(0.0, kNavy.lighter(115));
    field.setColorAt(0.55, kNavy.darker(150));
    field.setColorAt(1.0, kNavyDark);
    p.fillRect(QRectF(0, 0, w, h), field);

    QRadialGradient glow(QPointF(w * 0.5, h * 0.12), qMax(w, h) * 0.6);
    glow.setColorAt(0.0, QColor(255, 255, 255, 40));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, w, h), glow);

    // Band thickness and bend follow the shorter side, so portrait and landscape get equally thick
    // bands: 0.035 of 640 is 22.4 pixels in both shapes.
    const qreal s = qMin(w, h);
    for (int i = 0; i < 2; ++i) {
        QPainterPath band;
        const qreal y0 = h * (0.70 + 0.08 * i);
        band.moveTo(0, y0);
        band.cubicTo(w * 0.35, y0 - s * 0.18, w * 0.65, y0 + s * 0.10, w, y0 - s * 0.12);
        band.lineTo(w, y0 - s * 0.12 + s * 0.035);
        // The lower edge is the upper one moved down by s * 0.035 and drawn from right to left, so
        // its control points come in reverse order. Changing one edge means changing the other, or
        // the band's thickness varies.
        band.cubicTo(w * 0.65, y0 + s * 0.135, w * 0.35, y0 - s * 0.145, 0, y0 + s * 0.035);
        band.closeSubpath();
        p.fillPath(band, QColor(255, 255, 255, i == 0 ? 18 : 10));
    }
}

// A side view of a car, in a 160 x 100 grid.
void drawCar(QPainter& p, const QColor& body, const QColor& glass)
{
    QPainterPath shell;
    shell.moveTo(10, 70);
    shell.lineTo(10, 56);
    shell.cubicTo(10, 50, 14, 47, 22, 46);
    shell.lineTo(44, 43);
    shell.lineTo(62, 28);
    shell.cubicTo(66, 25, 70, 24, 76, 24);
    shell.lineTo(108, 24);
    shell.cubicTo(114, 24, 118, 26, 122, 30);
    shell.lineTo(136, 44);
    shell.lineTo(144, 46);
    shell.cubicTo(150, 48, 152, 52, 152, 58);
    shell.lineTo(152, 70);
    shell.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shell);
    p.setBrush(glass);
    QPainterPath windows;
    windows.moveTo(52, 43);
    windows.lineTo(66, 31);
    windows.lineTo(88, 29);
    windows.lineTo(88, 43);
    windows.closeSubpath();
    windows.moveTo(94, 29);
    windows.lineTo(112, 29);
    windows.lineTo(128, 43);
    windows.lineTo(94, 43);
    windows.closeSubpath();
    p.drawPath(windows);
    // The wheels reach y 84, below the shell's flat bottom at 70. The inner disc uses the window
    // colour.
    for (qreal x : {42.0, 122.0}) {
        p.setBrush(body);
        p.drawEllipse(QPointF(x, 70), 14, 14);
        p.setBrush(glass);
        p.drawEllipse(QPointF(x, 70), 6, 6);
    }
}

// The splash: backdrop, the wordmark with a red underline and a car, centred for the picture's shape.
void drawSplash(QPainter& p, qreal w, qreal h)
{
    drawBackdrop(p, w, h);
    const qreal s = qMin(w, h);
    const bool tall = h > w;
    const QPointF centre(w / 2, tall ? h * 0.42 : h * 0.40);

    QFont font(QStringLiteral("Roboto"));
    font.setBold(true);
    font.setPixelSize(qRound(s * 0.26));
    font.setLetterSpacing(QFont::PercentageSpacing, 118);
    p.setFont(font);
    p.setPen(Qt::white);
    // At 640 x 1136 the box runs from y 349.12 to 541.12. The underline and the car hang from its
    // bottom edge, so moving the box moves the whole group.
    const QRectF wordmark(0, centre.y() - s * 0.20, w, s * 0.30);
    p.drawText(wordmark, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("QOR"));

    p.fillRect(QRectF(w / 2 - s * 0.26, wordmark.bottom() + s * 0.01, s * 0.52, s * 0.018), kRed);

    // drawCar replaces pen and brush and works in grid units, so the state is saved around it.
    p.save();
    const qreal carScale = s * 0.42 / 160.0;
    // The shell spans x 10 to 152, so its middle is 81, not 80; shifting by 81 scaled units
    // centres the car itself.
    p.translate(w / 2 - 81 * carScale, wordmark.bottom() + s * 0.06);
    p.scale(carScale, carScale);
    drawCar(p, QColor(255, 255, 255, 225), kNavy.darker(130));
    p.restore();
}

bool write(const QString& folder, const QString& name, int w, int h, void (*draw)(QPainter&, qreal, qreal))
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p, w, h);
    // The painter must let go of the image before it is saved.
    p.end();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QGuiApplication is constructed, so this must be set
    // earlier.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // QGuiApplication has already removed the options it recognises from argc, leaving the
    // program's own argument to count.
    if (argc != 2) {
        std::fprintf(stderr, "usage: frameassets <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // The chain stops at the first picture that cannot be written; pictures saved before it stay
    // in the folder and the exit code is 1.
    const bool ok = write(out, QStringLiteral("Background_portrait"), 640, 1136, drawBackdrop)
                    && write(out, QStringLiteral("Background_landscape"), 1136, 640, drawBackdrop)
                    && write(out, QStringLiteral("Default_568h"), 640, 1136, drawSplash)
                    && write(out, QStringLiteral("splashscreenqorlandscape"), 1136, 640, drawSplash);
    return ok ? 0 : 1;
}
