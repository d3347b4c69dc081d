// Renders one of our SVG drawings to a picture file at its designed size:
//   tandrel-render-picture IN.svg OUT
// The program then reads plain pictures at start-up, without the SVG engine.
//
// The drawings are shapes alone, which the raster engine paints without an
// application object. A QGuiApplication would look for the session's runtime
// folder as it starts and, where there is none (a container run as root has
// no XDG_RUNTIME_DIR), warn of it at every picture, which reads as an error
// in the build. Qt's warnings about a drawing (a part it cannot resolve)
// still show, and a drawing with text stops with Qt's own message, as fonts
// need the application object.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.svg OUT\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // 96 dots an inch, a screen's, as the pictures were drawn for.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // A large picture (the window's backdrop) is stored uncompressed, which
    // reads in a fraction of the time at start-up; small ones as PNG.
    const bool large = image.width() * image.height() > 100 * 100;
    if (large) image = image.convertToFormat(QImage::Format_RGB32);
    if (!image.save(QString::fromLocal8Bit(argv[2]), large ? "BMP" : "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
