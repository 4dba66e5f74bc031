#include "ClassSet.h"
#include "ErrorBox.h"
#include "MeasuringCup.h"
#include "SheetRenderer.h"
#include "SheetView.h"
#include "ShownWorksheet.h"
#include "UnitZalvino.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QtTest>

Q_DECLARE_METATYPE(TSheetPage)

// Writes the twelve capacity x density gauges, the whole window and pages of the sheet as
// pictures next to the program, for a look by eye, and checks that each was written whole.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void writesEveryCapacityAndDensity_data();
    void writesEveryCapacityAndDensity();
    void writesTheWindow();
    void writesPages_data();
    void writesPages();
};

void TestPictures::writesEveryCapacityAndDensity_data()
{
    QTest::addColumn<CupKinds::TTypeBeakerCapacity>("capacity");
    QTest::addColumn<CupKinds::TTypeScaleCount>("density");
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("file");
    constexpr qint32 kValues[] = { 63, 126, 320, 640 };
    const QMetaEnum densities = QMetaEnum::fromType<CupKinds::TTypeScaleCount>();
    constexpr int kCapacities[] = { 100, 200, 500, 1000 };
    for (int c = 0; c < 4; ++c) {
        for (int d = 0; d < densities.keyCount(); ++d) {
            const QString file = QString("gauge-%1-%2.png")
                                     .arg(kCapacities[c], 4, 10, QChar('0'))
                                     .arg(QLatin1String(densities.key(d)));
            QTest::newRow(qPrintable(file)) << CupKinds::TTypeBeakerCapacity(c)
                                            << CupKinds::TTypeScaleCount(d) << kValues[c] << file;
        }
    }
}

void TestPictures::writesEveryCapacityAndDensity()
{
    QFETCH(CupKinds::TTypeBeakerCapacity, capacity);
    QFETCH(CupKinds::TTypeScaleCount, density);
    QFETCH(qint32, value);
    QFETCH(QString, file);

    QWidget sheet;
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(palette);
    TMeasuringCup cup(&sheet);
    cup.SetTypeBeakerCapacity(capacity);
    cup.SetTypeScaleCount(density);
    cup.SetValue(value);
    QCOMPARE(cup.Value(), value);

    QImage image(cup.size(), QImage::Format_RGB32);
    cup.render(&image);
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(file);
    QFile::remove(path);
    QVERIFY(image.save(path));

    const QImage written(path);
    QVERIFY(!written.isNull());
    QCOMPARE(written.size(), QSize(260, 280));
    QCOMPARE(written.pixel(20, 200), qRgb(0, 255, 255)); // liquid inside the beaker
    QCOMPARE(written.pixel(130, 275), qRgb(0, 0, 0)); // the bottom line
}

// The window as the teacher first sees it, and with the settings panel closed: then the sheet
// shows whole, as it prints.
void TestPictures::writesTheWindow()
{
    TShownWorksheet sheet([] { return 43'200'000; });
    QVERIFY(sheet.Exposed);
    TFormZalvino& form = *sheet.Form;

    const auto write = [](QWidget* area, const QString& file) {
        const QImage image = area->grab().toImage();
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(file);
        QFile::remove(path);
        QVERIFY(image.save(path));
        QCOMPARE(QImage(path).size(), QSize(1028, 740));
    };
    // A point inside the settings panel, over the bottom of the third cup's liquid.
    const QPoint underPanel(450, 325);

    write(form.ClientArea(), QStringLiteral("window-start.png"));
    const QImage open = form.ClientArea()->grab().toImage();
    QVERIFY(open.pixel(underPanel) != qRgb(0, 255, 255));

    form.ButtonRadioGroupStartCloseClick(nullptr);
    write(form.ClientArea(), QStringLiteral("window-panel-closed.png"));
    const QImage closed = form.ClientArea()->grab().toImage();
    QCOMPARE(closed.pixel(underPanel), qRgb(0, 255, 255));
    QCOMPARE(closed.pixel(1020, 5), qRgb(255, 255, 255));

    // The answer key: red amounts in the blanks, red "こたえ" beside the question.
    QAction* key = sheet.MenuCommand(QStringLiteral("答えを表示(&A)"));
    QVERIFY(key);
    key->trigger();
    QVERIFY(form.AnswerKey());
    write(form.ClientArea(), QStringLiteral("window-answer-key.png"));

    QVERIFY(sheet.Errors.isEmpty());
}

void TestPictures::writesPages_data()
{
    QTest::addColumn<TSheetPage>("page");
    QTest::addColumn<QString>("file");
    const std::vector<TSheetPage> classSet
        = ClassSetPages(TSheetSettings {}, 43'200'000, 30, TClassSetKeys::AnswerList);
    QTest::newRow("sheet-black-and-white.png")
        << TSheetPage { classSet.front().Sheet, false, true } << "sheet-black-and-white.png";
    QTest::newRow("answer-list.png") << classSet[30] << "answer-list.png";
}

// A page as it prints, at the sheet's own size: the first sheet of a class set of thirty for a
// black-and-white printer, and the first page of the set's answer list.
void TestPictures::writesPages()
{
    QFETCH(TSheetPage, page);
    QFETCH(QString, file);

    QImage image(TSheetView::SheetSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TSheetRenderer().Paint(painter, image.rect(), page);
    }
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(file);
    QFile::remove(path);
    QVERIFY(image.save(path));
    QCOMPARE(QImage(path).size(), TSheetView::SheetSize);
}

QTEST_MAIN(TestPictures)
#include "pictures.moc"
