// Loading a background: files that are refused leave the map shown so far,
// and the author learns why.
#include "editor/background_loader.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include "editor/child_view.h"
#include "editor_fixture.h"

namespace {

// The 54 header bytes of an uncompressed 24-bit Windows bitmap of w x h
// pixels, announcing its pixels right after the header.
QByteArray bitmap_header(qint32 w, qint32 h) {
    // Writes the fields at fixed offsets. Offset 10 is the pixel data start (54), 14 is the info
    // header size (40), 18 and 22 are width and height, 26 is the plane count (1) and 28 is the
    // bits per pixel (24). Every other field stays zero, which means no compression.
    QByteArray head(54, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, head.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, head.data() + at); };
    head[0] = 'B';
    head[1] = 'M';
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(w));
    // A negative height goes in as its two's complement bits.
    put32(22, quint32(h));
    put16(26, 1);
    put16(28, 24);
    return head;
}

QByteArray file_bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // An unreadable file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class BackgroundLoaderTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void refused_files_leave_the_map_shown() {
        EditorFolder folder;
        COLLECTING_REPORT messages;
        CChildView view(nullptr, &messages);
        // take_broken_template_message removes the expected start-up message, so the checks below
        // start from an empty list.
        QVERIFY(take_broken_template_message(messages.items));

        QImage map(100, 50, QImage::Format_RGB888);
        map.fill(qRgb(10, 200, 30));
        QVERIFY(map.save(QString::fromStdString(folder.file("map.bmp")), "BMP"));
        view.load_background(QString::fromStdString(folder.file("map.bmp")));
        // This pointer is kept so that each refused file below can be shown to leave the same
        // background in place.
        const IMAGE* shown = view.model().background.get();
        QVERIFY(shown);
        QVERIFY(messages.items.empty());

        const QByteArray good = file_bytes(folder.file("map.bmp"));
        folder.write("empty.bmp", "");
        folder.write("notes.bmp", "TEMPLATE Arrow\nnot a picture\n");
        // The header still announces the full size, but the last 1000 bytes are gone.
        folder.write("cut.bmp", good.left(good.size() - 1000).toStdString());
        // Headers alone: the size is refused before a pixel is read.
        folder.write("huge.bmp", bitmap_header(8000, 8000).toStdString());
        // 8000 × 4001 = 32,008,000, just past 32 million. The negative height shows that the
        // height is counted by its size whatever its sign.
        folder.write("just_over.bmp", bitmap_header(8000, -4001).toStdString());
        // 8000 × 4000 = 32,000,000 passes the size rule. It is then refused as cut, because its
        // 24000-byte rows × 4000 + 54 = 96,000,054 bytes are not there.
        folder.write("at_limit.bmp", bitmap_header(8000, 4000).toStdString());
        QCOMPARE(::mkfifo(folder.file("pipe.bmp").c_str(), 0600), 0);

        const QString cannot_read = "Cannot read this file as a picture: ";
        const struct {
            const char* file;
            QString text;  // the message, or its beginning when it ends in ": "
        } cases[] = {
            {"empty.bmp", cannot_read},
            {"notes.bmp", cannot_read},
            {"cut.bmp", QString("This bitmap is cut short: its header announces %1 bytes, but "
                                "the file holds only %2.")
                            .arg(good.size())
                            .arg(good.size() - 1000)},
            {"huge.bmp",
             "This picture is too large for a background: 8000 × 8000 pixels, more "
             "than the 32 million pixels a background may have."},
            {"just_over.bmp",
             "This picture is too large for a background: 8000 × 4001 pixels, "
             "more than the 32 million pixels a background may have."},
            {"at_limit.bmp",
             "This bitmap is cut short: its header announces 96000054 bytes, "
             "but the file holds only 54."},
            {"pipe.bmp", cannot_read + "is a named pipe, not a regular file"},
            {"missing.bmp", cannot_read + "No such file or directory"},
            {"", cannot_read + "is a folder, not a regular file"},
        };
        for (const auto& c : cases) {
            messages.items.clear();
            const std::string path = folder.file(c.file);
            view.load_background(QString::fromStdString(path));
            // Every refused file must leave the background pointer unchanged and report exactly
            // one message, for the path that was tried.
            QVERIFY2(view.model().background.get() == shown, c.file);
            QCOMPARE(messages.items.size(), size_t(1));
            QCOMPARE(messages.items[0].file, path);
            const QString text = QString::fromStdString(messages.items[0].text);
            // Texts ending in ": " are compared as a prefix only, since what follows comes from
            // the picture reader. There must still be more text after the prefix.
            if (c.text.endsWith(": "))
                QVERIFY2(text.startsWith(c.text) && text.size() > c.text.size(), qPrintable(text));
            else
                QCOMPARE(text, c.text);
        }
    }

    // The size rule reads every row the header announces, padding included,
    // so that no whole bitmap is taken for a cut one.
    void whole_bitmaps_of_every_depth_load() {
        // The width of 37 makes rows need padding at every depth: 37 × 3 = 111 bytes padded to
        // 112, 37 bytes padded to 40, and 37 bits in 5 bytes padded to 8.
        EditorFolder folder;
        COLLECTING_REPORT messages;
        CChildView view(nullptr, &messages);
        QVERIFY(take_broken_template_message(messages.items));
        const QImage::Format formats[] = {QImage::Format_Mono, QImage::Format_Indexed8,
                                          QImage::Format_RGB888, QImage::Format_ARGB32};
        for (QImage::Format format : formats) {
            QImage map(37, 5, QImage::Format_RGB888);
            map.fill(qRgb(255, 255, 255));
            // Only the last pixel of the last row is black, so a short or shifted final row would
            // show.
            map.setPixel(36, 4, qRgb(0, 0, 0));
            const QString path = QString::fromStdString(folder.file("map.bmp"));
            QVERIFY(map.convertToFormat(format).save(path, "BMP"));
            view.load_background(path);
            const IMAGE* bg = view.model().background.get();
            QVERIFY2(bg && messages.items.empty(),
                     messages.items.empty() ? "no picture" : messages.items[0].text.c_str());
            // The loaded background has three bytes per pixel, so pixel 36 of row 4 starts at byte
            // 108.
            QCOMPARE(int(bg->row(4)[3 * 36]), 0);
            QCOMPARE(int(bg->row(4)[3 * 35]), 255);
        }
    }
};

QTEST_MAIN(BackgroundLoaderTest)
#include "background_loader_test.moc"
