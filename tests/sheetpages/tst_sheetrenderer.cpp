#include "PageScan.h"
#include "SheetRenderer.h"
#include "ShownWorksheet.h"

#include <QPainter>
#include <QPushButton>
#include <QtTest>

class tst_SheetRenderer : public QObject
{
    Q_OBJECT

private slots:
    void drawsOntoAnImageAsTheWindowShowsIt();
};

// Drawn onto an image at the sheet's own size, a sheet is pixel for pixel what the window shows
// of it without its buttons and panel; at half the size it keeps to the half.
void tst_SheetRenderer::drawsOntoAnImageAsTheWindowShowsIt()
{
    TShownWorksheet window(NoonClock);
    QVERIFY(window.Exposed);
    QTest::mouseClick(window.Ui.ButtonRadioGroupStartClose, Qt::LeftButton);
    window.Ui.PanelButtons->hide();
    const QImage shown
        = window.Form->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    window.Ui.PanelButtons->show();

    TSheetRenderer renderer;
    QImage drawn(shown.size(), QImage::Format_RGB32);
    drawn.fill(Qt::red);
    {
        QPainter painter(&drawn);
        renderer.Paint(painter, drawn.rect(), { window.Form->CurrentSheet() });
    }
    QCOMPARE(DifferentPixels(drawn, shown), 0);

    QImage half(shown.size(), QImage::Format_RGB32);
    half.fill(Qt::red);
    {
        QPainter painter(&half);
        renderer.Paint(painter, QRect(QPoint(), shown.size() / 2), { window.Form->CurrentSheet() });
    }
    const QRect fit(QPoint(0, 0), shown.size() / 2);
    int liquid = 0;
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const QRgb pixel = half.pixel(x, y);
            QVERIFY2(fit.contains(x, y) != (pixel == qRgb(255, 0, 0)),
                qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            liquid += pixel == qRgb(0, 255, 255);
        }
    }
    QVERIFY(liquid > 1000);
}

QTEST_MAIN(tst_SheetRenderer)
#include "tst_sheetrenderer.moc"
