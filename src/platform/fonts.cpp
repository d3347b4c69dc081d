#include "platform/fonts.h"

#include "platform/look.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

namespace platform {

namespace {

const char* const kSans = "Liberation Sans";
const char* const kSerif = "Liberation Serif";

// Registers the faces of one family from the first folder that has them.
void loadFaces(const QString& pattern) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    for (const char* folder : {"/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2"}) {
        const QDir dir(QString::fromLatin1(folder));
        const QStringList files = dir.entryList({pattern});
        for (const QString& file : files) QFontDatabase::addApplicationFont(dir.filePath(file));
        if (!files.isEmpty()) return;
    }
}

}  // namespace

void loadProgramFonts() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    loadFaces(QStringLiteral("LiberationSans-*.ttf"));
    // Menus and Qt's own dialogs (Page Setup, the printer dialog) take the
    // application's font: the windows' face, at the size the desktop gives at
    // start-up. It stays so, and the menu bars keep the size they were laid
    // out with.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QFont font = QApplication::font();
        font.setFamilies({QString::fromLatin1(kSans)});
        QApplication::setFont(font);
        // A desktop's platform theme may set its own later (qt6ct on the
        // first pass of the event loop) or when its settings change.
        keepOnChange(QEvent::ApplicationFontChange, [font] {
            if (QApplication::font() != font) QApplication::setFont(font);
        });
    }
}

QString familyFor(const QString& designedName) {
    if (designedName.compare(QStringLiteral("Times"), Qt::CaseInsensitive) == 0 ||
        designedName.compare(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) == 0) {
        // Only the reports use the serif face: it is loaded when first needed.
        static bool loaded = false;
        if (!loaded && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            loaded = true;
            loadFaces(QStringLiteral("LiberationSerif-*.ttf"));
        }
        return QString::fromLatin1(kSerif);
    }
    // Helvetica, Helvetica Neue, Arial, System, Chicago, Charcoal, Geneva and
    // every other name fall back on the sans-serif face.
    return QString::fromLatin1(kSans);
}

QFont screenFont(const QString& designedName, int size, TextStyle style) {
    QFont font(familyFor(designedName));
    font.setPixelSize(size > 0 ? size : 12);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int lineHeight(const QFont& font, const QString& designedName) {
    if (designedName.compare(QStringLiteral("Helvetica"), Qt::CaseInsensitive) == 0)
        return font.pixelSize();
    if (designedName.compare(QStringLiteral("Helvetica Neue"), Qt::CaseInsensitive) == 0)
        return font.pixelSize() * 7 / 6;
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

}  // namespace platform
