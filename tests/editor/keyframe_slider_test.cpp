// The keyframe editor's slider: ticks where the keyframes are, and the
// requests it passes on instead of moving by pages itself.

#include "editor/dialogs/keyframe_slider.h"

#include <QImage>
#include <QStyleOptionSlider>
#include <QtTest>
#include <set>

namespace {

// Where the thumb's centre stands at a value, asked of the style directly.
int thumb_centre(KeyframeSlider& slider, int value) {
    // Moves the slider to the value only for the measurement and then restores the old value, so a
    // test can measure any frame. A pressed slider would take these moves as drags, which is why
    // the dragging test measures first.
    const int before = slider.value();
    slider.setValue(value);
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = option.sliderValue = value;
    option.tickPosition = slider.tickPosition();
    option.subControls = QStyle::SC_All;
    const QRect thumb = slider.style()->subControlRect(QStyle::CC_Slider, &option,
                                                       QStyle::SC_SliderHandle, &slider);
    slider.setValue(before);
    return thumb.center().x();
}

// The thumb's rectangle at the slider's present value, asked of the style in the same way but
// without touching the value. Tests click on its centre row and read ticks three pixels outside
// it.
QRect thumb_rect(KeyframeSlider& slider) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = option.sliderValue = slider.value();
    option.tickPosition = slider.tickPosition();
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                          &slider);
}

// The columns of one row of the picture that are drawn dark.
std::set<int> dark_columns(const QImage& image, int y) {
    std::set<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 100) columns.insert(x);
    return columns;
}

// Records the slider's signals as words, in order.
struct SignalLog {
    QStringList words;
    explicit SignalLog(KeyframeSlider& slider) {
        // Each signal adds one word, and thumb_dragged adds its position too, so a drag to frame
        // 200 logs "drag 200".
        QObject::connect(&slider, &KeyframeSlider::page_left, [this] { words << "left"; });
        QObject::connect(&slider, &KeyframeSlider::page_right, [this] { words << "right"; });
        QObject::connect(&slider, &KeyframeSlider::thumb_dragged,
                         [this](int p) { words << QString("drag %1").arg(p); });
        QObject::connect(&slider, &KeyframeSlider::move_finished, [this] { words << "end"; });
    }
};

}  // namespace

class KeyframeSliderTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void ticks_stand_at_their_frames();
    // QtTest runs keys_ask_for_moves once per row that this _data slot adds, matching the two by
    // the suffix.
    void keys_ask_for_moves_data();
    void keys_ask_for_moves();
    void clicks_beside_the_thumb_ask_for_pages();
    void dragging_reports_each_position();
};

void KeyframeSliderTest::ticks_stand_at_their_frames() {
    KeyframeSlider slider;
    slider.resize(500, 40);
    slider.setRange(10, 310);
    slider.setValue(10);
    slider.set_ticks({37, 150, 151, 299, 400});  // 400 lies outside the range
    slider.show();

    std::set<int> expected;
    // The ends, 10 and 310, are expected as well as the ticks that fit. Six distinct columns show
    // that 150 and 151 still land apart.
    for (int frame : {10, 37, 150, 151, 299, 310}) expected.insert(thumb_centre(slider, frame));
    QCOMPARE(int(expected.size()), 6);  // neighbouring frames still get their own pixels

    slider.setValue(200);  // the thumb covers no tick
    const QImage picture = slider.grab().toImage();
    const QRect thumb = thumb_rect(slider);
    // Rows above and below the thumb must be dark exactly at those columns: ticks are drawn on
    // both sides, and 400 draws nothing.
    QCOMPARE(dark_columns(picture, thumb.top() - 3), expected);
    QCOMPARE(dark_columns(picture, thumb.bottom() + 3), expected);

    // Once the ticks are cleared, only the two ends stay marked. The thumb rectangle measured at
    // 200 still gives the row to read.
    slider.clear_ticks();
    const QImage ends_only = slider.grab().toImage();
    QCOMPARE(dark_columns(ends_only, thumb.top() - 3),
             std::set<int>({thumb_centre(slider, 10), thumb_centre(slider, 310)}));
}

void KeyframeSliderTest::keys_ask_for_moves_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");  // after the key
    QTest::addColumn<QStringList>("signals_sent");

    // Page keys leave the value alone and only ask for a page left or right. Arrow, Home and End
    // keys move the slider themselves. Every handled key ends with move_finished, and other keys
    // send nothing.
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 150 << QStringList{"left", "end"};
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 150 << QStringList{"right", "end"};
    QTest::newRow("right") << int(Qt::Key_Right) << 151 << QStringList{"end"};
    QTest::newRow("home") << int(Qt::Key_Home) << 10 << QStringList{"end"};
    QTest::newRow("end") << int(Qt::Key_End) << 310 << QStringList{"end"};
    QTest::newRow("other key") << int(Qt::Key_A) << 150 << QStringList{};
}

void KeyframeSliderTest::keys_ask_for_moves() {
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(QStringList, signals_sent);
    KeyframeSlider slider;
    slider.setRange(10, 310);
    // Starting mid-range gives every key room to move, so an unchanged 150 means the slider did
    // not move itself.
    slider.setValue(150);
    SignalLog log(slider);
    QTest::keyClick(&slider, Qt::Key(key));
    QCOMPARE(slider.value(), value);
    QCOMPARE(log.words, signals_sent);
}

void KeyframeSliderTest::clicks_beside_the_thumb_ask_for_pages() {
    KeyframeSlider slider;
    slider.resize(500, 40);
    slider.setRange(10, 310);
    slider.setValue(150);
    slider.show();
    // Clicks land on the thumb's centre row, at the columns the thumb would take at frames 40 and
    // 280, on either side of the thumb at 150.
    const int y = thumb_rect(slider).center().y();
    SignalLog log(slider);

    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(thumb_centre(slider, 40), y));
    QCOMPARE(slider.value(), 150);
    QCOMPARE(log.words, QStringList({"left", "end"}));

    log.words.clear();
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(thumb_centre(slider, 280), y));
    QCOMPARE(slider.value(), 150);
    QCOMPARE(log.words, QStringList({"right", "end"}));
}

void KeyframeSliderTest::dragging_reports_each_position() {
    KeyframeSlider slider;
    slider.resize(500, 40);
    slider.setRange(10, 310);
    slider.setValue(150);
    slider.show();
    const int y = thumb_rect(slider).center().y();
    // Measured before the press: moving a pressed slider counts as dragging it.
    const int x150 = thumb_centre(slider, 150);
    const int x200 = thumb_centre(slider, 200);
    const int x250 = thumb_centre(slider, 250);
    SignalLog log(slider);

    // Each move made while pressed reports its frame. The release adds only "end", and the value
    // stays at the last position, 250.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(x150, y));
    QTest::mouseMove(&slider, QPoint(x200, y));
    QTest::mouseMove(&slider, QPoint(x250, y));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(x250, y));
    QCOMPARE(slider.value(), 250);
    QCOMPARE(log.words, QStringList({"drag 200", "drag 250", "end"}));
}

// QTEST_MAIN supplies main, which creates the application and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(KeyframeSliderTest)
#include "keyframe_slider_test.moc"
