#include "ShrinkToFit.h"

#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolTip>
#include <QtTest>

namespace {

constexpr QSize Own(400, 300);

// A square of one colour that changes it without an event, as a label's text set from outside.
class Square : public QWidget
{
public:
    using QWidget::QWidget;
    QColor Colour = Qt::red;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Colour); }
};

// A widget of 400 × 300 with a button, a spin box and a red square, in a fit of its own.
struct Fixture
{
    Fixture()
    {
        auto* content = new QWidget;
        content->setMinimumSize(Own);
        QPalette white = content->palette();
        white.setColor(QPalette::Window, Qt::white);
        content->setPalette(white);
        content->setAutoFillBackground(true);
        Button = new QPushButton(QStringLiteral("押す"), content);
        Button->setGeometry(300, 200, 80, 40);
        Button->setToolTip(QStringLiteral("押すと数えます。"));
        Spin = new QSpinBox(content);
        Spin->setGeometry(20, 20, 100, 30);
        Spin->setValue(50);
        Red = new Square(content);
        Red->setGeometry(200, 100, 80, 80);
        Fit.SetWidget(content);
    }

    QWidget* Picture() const { return Fit.findChild<QWidget*>(QStringLiteral("ShrunkPicture")); }

    // The pixel of the picture that shows the widget's point `at`.
    QRgb Shown(QPoint at) const
    {
        return Picture()->grab().toImage().pixel(Fit.Shown(at).toPoint());
    }

    QPoint OnPicture(const QWidget* control) const
    {
        return Fit.Shown(control->geometry().center()).toPoint();
    }

    TShrinkToFit Fit;
    QPushButton* Button;
    QSpinBox* Spin;
    Square* Red;
};

} // namespace

class tst_ShrinkToFit : public QObject
{
    Q_OBJECT

private slots:
    void scale_data();
    void scale();
    void fillsALargerAreaAndKeepsItsOwnSizeInASmallerOne();
    void thePictureShowsTheWidgetToScaleAndFollowsItsChanges();
    void clicksAndWheelTurnsReachTheControlDrawnUnderThem();
};

void tst_ShrinkToFit::scale_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<qreal>("scale");

    QTest::newRow("the own size: 1") << QSize(1028, 740) << 1.0;
    QTest::newRow("larger both ways: 1") << QSize(1270, 1000) << 1.0;
    QTest::newRow("half as wide: 0.5") << QSize(514, 900) << 0.5;
    QTest::newRow("half as high: 0.5") << QSize(1200, 370) << 0.5;
    QTest::newRow("a 1024 × 768 screen: the height decides") << QSize(1024, 703) << 703.0 / 740;
    QTest::newRow("wider but too low: the height decides") << QSize(1270, 600) << 600.0 / 740;
    QTest::newRow("no room: 0") << QSize(0, 600) << 0.0;
}

void tst_ShrinkToFit::scale()
{
    QFETCH(QSize, area);
    QFETCH(qreal, scale);
    QCOMPARE(ShrinkScale(QSize(1028, 740), area), scale);
}

void tst_ShrinkToFit::fillsALargerAreaAndKeepsItsOwnSizeInASmallerOne()
{
    Fixture fixture;
    fixture.Fit.resize(500, 400);
    fixture.Fit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Fit));
    QCOMPARE(fixture.Fit.Widget()->geometry(), QRect(0, 0, 500, 400));
    QCOMPARE(fixture.Fit.Scale(), 1.0);
    QVERIFY(!fixture.Picture()->isVisible());

    fixture.Fit.resize(200, 300);
    QCOMPARE(fixture.Fit.Widget()->geometry(), QRect(QPoint(0, 0), Own));
    QVERIFY(fixture.Fit.Widget()->isVisible());
    QCOMPARE(fixture.Fit.Scale(), 0.5);
    QVERIFY(fixture.Picture()->isVisible());
    QCOMPARE(fixture.Picture()->geometry(), fixture.Fit.rect());
    QCOMPARE(fixture.Fit.childAt(100, 100), fixture.Picture());

    fixture.Fit.resize(Own);
    QCOMPARE(fixture.Fit.Scale(), 1.0);
    QVERIFY(!fixture.Picture()->isVisible());
}

void tst_ShrinkToFit::thePictureShowsTheWidgetToScaleAndFollowsItsChanges()
{
    Fixture fixture;
    fixture.Fit.resize(200, 150);
    fixture.Fit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Fit));
    const QPoint inRed = fixture.Red->geometry().center();
    QCOMPARE(fixture.Shown(inRed), qRgb(255, 0, 0));
    QCOMPARE(fixture.Shown({ 150, 150 }), qRgb(255, 255, 255));
    // The square's right edge at 280 is drawn at 140.
    QCOMPARE(fixture.Picture()->grab().toImage().pixel(139, 70), qRgb(255, 0, 0));
    QCOMPARE(fixture.Picture()->grab().toImage().pixel(141, 70), qRgb(255, 255, 255));

    // A change that comes with an event is drawn on its own.
    fixture.Red->move(20, 100);
    QTRY_COMPARE(fixture.Shown(inRed), qRgb(255, 255, 255));
    QCOMPARE(fixture.Shown({ 60, 140 }), qRgb(255, 0, 0));

    // One without an event is drawn when the owner says so, once the events of the move are
    // over.
    QTest::qWait(100);
    fixture.Red->Colour = Qt::blue;
    fixture.Red->update();
    QTest::qWait(50);
    QCOMPARE(fixture.Shown({ 60, 140 }), qRgb(255, 0, 0));
    fixture.Fit.Redraw();
    QTRY_COMPARE(fixture.Shown({ 60, 140 }), qRgb(0, 0, 255));
}

void tst_ShrinkToFit::clicksAndWheelTurnsReachTheControlDrawnUnderThem()
{
    Fixture fixture;
    fixture.Fit.resize(200, 150);
    fixture.Fit.show();
    fixture.Fit.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.Fit));
    QSignalSpy clicks(fixture.Button, &QPushButton::clicked);
    QWidget* picture = fixture.Picture();
    const QPoint button = fixture.OnPicture(fixture.Button);

    QTest::mouseClick(picture, Qt::LeftButton, {}, button);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(QApplication::focusWidget(), fixture.Button);

    // Where the button is not drawn, or pressed there and let go elsewhere: no click.
    QTest::mouseClick(picture, Qt::LeftButton, {}, button + QPoint(0, -40));
    QTest::mousePress(picture, Qt::LeftButton, {}, button);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);

    // The spin box takes the focus from a click on it, and a wheel turn over it.
    QTest::mouseClick(picture, Qt::LeftButton, {}, fixture.OnPicture(fixture.Spin));
    QCOMPARE(QApplication::focusWidget(), fixture.Spin);
    const QPoint spin = fixture.OnPicture(fixture.Spin);
    QWheelEvent turn(spin, picture->mapToGlobal(spin), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(picture, &turn);
    QCOMPARE(fixture.Spin->value(), 51);

    // The button's tooltip where the button is drawn.
    QHelpEvent help(QEvent::ToolTip, button, picture->mapToGlobal(button));
    QCoreApplication::sendEvent(picture, &help);
    QTRY_COMPARE(QToolTip::text(), fixture.Button->toolTip());
}

QTEST_MAIN(tst_ShrinkToFit)
#include "tst_shrinktofit.moc"
