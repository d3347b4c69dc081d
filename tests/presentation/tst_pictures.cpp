// The twelve pictures: each is read from the resources folder under its exact
// name, once; a missing one comes back empty and is tried again later.
#include "platform/pictures.h"
#include "presentation/Pictures.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Each test begins from a fresh start, so a picture read by an earlier test does not have to
    // be read again by a later one.
    void init() { testing::freshStart(); }
    // Undoes any folder a test pointed the program at, so that later tests do not read from a
    // temporary directory that was deleted when its test ended.
    void cleanup() { platform::setResourcesFolder(QString()); }

    // QtTest runs private slots in the order they are declared, so this one runs before
    // everyPictureIsShipped can fetch Cup from the real folder.
    void aMissingPictureIsTriedAgain();  // first: no picture is cached yet
    void everyPictureIsShipped_data();
    void everyPictureIsShipped();
    void aPictureIsReadOnce();
    void aMissingFolderGivesNoPicture();
};

void PicturesTest::everyPictureIsShipped_data() {
    QTest::addColumn<void*>("getter");
    QTest::addColumn<QSize>("size");
    // The getter goes into the table as a void* because a QTest column needs a registered type;
    // everyPictureIsShipped casts it back to its exact function type before calling it.
    const struct { const char* name; QPixmap (*getter)(); QSize size; } rows[] = {
        {"colour1", &Pictures::colour1, {32, 32}}, {"colour2", &Pictures::colour2, {32, 32}},
        {"colour3", &Pictures::colour3, {32, 32}}, {"colour4", &Pictures::colour4, {32, 32}},
        {"colour5", &Pictures::colour5, {32, 32}}, {"colour6", &Pictures::colour6, {32, 32}},
        {"Bomb", &Pictures::bomb, {32, 32}}, {"Star.pict", &Pictures::star, {32, 32}},
        {"Medal.pict", &Pictures::Medal, {32, 32}}, {"Cup", &Pictures::Cup, {32, 32}},
        {"TDicon.jpg", &Pictures::TDicon, {48, 48}}, {"TD Back4", &Pictures::TDBack4, {733, 550}},
    };
    for (const auto& row : rows) QTest::newRow(row.name) << reinterpret_cast<void*>(row.getter) << row.size;
}

void PicturesTest::everyPictureIsShipped() {
    QFETCH(void*, getter);
    QFETCH(QSize, size);
    // Each call goes through the Pictures getter under test, not through platform::loadPicture
    // directly.
    const QPixmap picture = reinterpret_cast<QPixmap (*)()>(getter)();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
}

void PicturesTest::aPictureIsReadOnce() {
    const int before = platform::pictureReads();
    const QPixmap first = Pictures::Medal();
    const QPixmap second = Pictures::Medal();
    // Equal cache keys show that both calls hand back the same pixmap data, not two separate
    // reads.
    QCOMPARE(first.cacheKey(), second.cacheKey());
    // This allows zero reads as well as one, because Medal may already be held from
    // everyPictureIsShipped, which runs earlier.
    QVERIFY(platform::pictureReads() - before <= 1);
}

void PicturesTest::aMissingPictureIsTriedAgain() {
    // Cup is asked for here first, in a folder that lacks it.
    QTemporaryDir folder;
    platform::setResourcesFolder(folder.path());
    QVERIFY(Pictures::Cup().isNull());
    // The real Cup is copied from the Resources folder beside the application directory. The
    // second call below can only succeed if the empty first result was not kept.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/Cup"),
                        folder.filePath(QStringLiteral("Cup"))));
    QVERIFY(!Pictures::Cup().isNull());
}

void PicturesTest::aMissingFolderGivesNoPicture() {
    // A folder that does not exist gives an empty pixmap, not a failure.
    platform::setResourcesFolder(QStringLiteral("/nonexistent/Resources"));
    QVERIFY(platform::loadPicture(QStringLiteral("colour1")).isNull());
    QTemporaryDir folder;
    // A file with the right name but content that is not a picture must also give an empty pixmap.
    QFile junk(folder.filePath(QStringLiteral("Bomb")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    platform::setResourcesFolder(folder.path());
    QVERIFY(platform::loadPicture(QStringLiteral("Bomb")).isNull());
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
