#include "ClassSet.h"
#include "ErrorBox.h"
#include "KindTable.h"
#include "MeasuringCup.h"
#include "Printer.h"
#include "SheetRenderer.h"
#include "SheetView.h"
#include "TestClock.h"
#include "UnitZalvino.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

// Writes pictures for a look by eye: the twelve capacity × density gauges and the whole window
// (as the teacher first sees it, with the settings panel closed, as its answer key, and each
// school kind as pupils get it and as its key) and two pages as they print (a sheet for a
// black-and-white printer, a class set's answer list), as PNG
// files into the folder given on the command line, or the current one. Each picture is read back
// to see that it was written whole; the program ends with 1 when one was not.
//
//   pictures [FOLDER]

namespace {

constexpr QSize GaugeSize(260, 280);
constexpr QSize ClientSize(1028, 740);
constexpr QRgb Aqua = qRgb(0, 255, 255);

class TPictureWriter
{
public:
    explicit TPictureWriter(const QDir& folder)
        : FFolder(folder)
    { }

    // Writes `image` as `file`; false, and says why, when it did not come back at `size`.
    bool Write(const QImage& image, const QString& file, QSize size)
    {
        const QString path = FFolder.filePath(file);
        QFile::remove(path);
        const QImage written = image.save(path) ? QImage(path) : QImage();
        if (written.size() != size) {
            Complain(QStringLiteral("%1 was not written whole").arg(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    }

    void Complain(const QString& why)
    {
        std::fprintf(stderr, "pictures: %s\n", qPrintable(why));
        Failed = true;
    }

    bool Failed = false;

private:
    QDir FFolder;
};

// The twelve gauges, each on white paper and filled to a little under two thirds of its
// capacity.
void WriteGauges(TPictureWriter& writer)
{
    constexpr qint32 Values[] = { 63, 126, 320, 640 };
    constexpr int Capacities[] = { 100, 200, 500, 1000 };
    const QMetaEnum densities = QMetaEnum::fromType<CupKinds::TTypeScaleCount>();
    for (int c = 0; c < 4; ++c) {
        for (int d = 0; d < densities.keyCount(); ++d) {
            const QString file = QStringLiteral("gauge-%1-%2.png")
                                     .arg(Capacities[c], 4, 10, QChar('0'))
                                     .arg(QLatin1String(densities.key(d)));
            QWidget sheet;
            QPalette palette = sheet.palette();
            palette.setColor(QPalette::Window, Qt::white);
            sheet.setPalette(palette);
            TMeasuringCup cup(&sheet);
            cup.SetTypeBeakerCapacity(CupKinds::TTypeBeakerCapacity(c));
            cup.SetTypeScaleCount(CupKinds::TTypeScaleCount(d));
            cup.SetValue(Values[c]);

            QImage image(cup.size(), QImage::Format_RGB32);
            cup.render(&image);
            if (!writer.Write(image, file, GaugeSize))
                continue;
            // Liquid inside the beaker, and the bottom line.
            if (image.pixel(20, 200) != Aqua || image.pixel(130, 275) != qRgb(0, 0, 0))
                writer.Complain(file + QStringLiteral(" shows no liquid or no bottom line"));
        }
    }
}

QAction* MenuCommand(const QWidget& window, const QString& caption)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

// The window as the teacher first sees it, with the settings panel closed (then the sheet shows
// whole, as it prints), and as its answer key.
void WriteWindow(TPictureWriter& writer)
{
    // Prints go to a file that nobody reads, never to a printer.
    QTemporaryDir scratch;
    TPrinter printer(scratch.filePath(QStringLiteral("unused.pdf")));
    // The school kinds as a first run shows them, whatever the user's own settings remember.
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::UserScope, scratch.path());
    TFormZalvino form(NoonClock, printer);
    form.show();
    QCoreApplication::processEvents();
    QWidget* area = form.ClientArea();
    // A point inside the settings panel, over the bottom of the third cup's liquid.
    constexpr QPoint UnderPanel(450, 325);

    const QImage open = area->grab().toImage();
    writer.Write(open, QStringLiteral("window-start.png"), ClientSize);
    if (open.pixel(UnderPanel) == Aqua)
        writer.Complain(QStringLiteral("the settings panel does not cover the third cup"));

    form.ButtonRadioGroupStartCloseClick(nullptr);
    const QImage closed = area->grab().toImage();
    writer.Write(closed, QStringLiteral("window-panel-closed.png"), ClientSize);
    if (closed.pixel(UnderPanel) != Aqua || closed.pixel(1020, 5) != qRgb(255, 255, 255))
        writer.Complain(QStringLiteral("the sheet does not show whole with the panel closed"));

    // The answer key: red amounts in the blanks, red "こたえ" beside the question.
    QAction* key = MenuCommand(form, QStringLiteral("答えを表示(&A)"));
    if (!key) {
        writer.Complain(QStringLiteral("the window has no command 答えを表示"));
        return;
    }
    key->trigger();
    if (!form.AnswerKey())
        writer.Complain(QStringLiteral("答えを表示 did not show the answer key"));
    writer.Write(area->grab().toImage(), QStringLiteral("window-answer-key.png"), ClientSize);

    // Each other kind, as pupils get it and as its key, under the name its row gives.
    for (const TKindRow& row : KindRows) {
        if (!row.PictureName)
            continue;
        const QString file = QString::fromUtf8(row.PictureName);
        const QString item = QString::fromUtf8(row.MenuItem);
        QAction* kind = MenuCommand(form, item);
        if (!kind) {
            writer.Complain(QStringLiteral("the window has no command %1").arg(item));
            continue;
        }
        kind->trigger();
        key->setChecked(false);
        key->trigger(); // on
        writer.Write(area->grab().toImage(), file + QStringLiteral("-key.png"), ClientSize);
        key->trigger(); // off
        writer.Write(area->grab().toImage(), file + QStringLiteral(".png"), ClientSize);
        if (form.CurrentSheet().Settings.Kind != row.Kind)
            writer.Complain(file + QStringLiteral(" does not show its kind"));
    }
}

// Pages as they print, at the sheet's own size: the first sheet of a class set of thirty for a
// black-and-white printer, and the first page of the set's answer list.
void WritePages(TPictureWriter& writer)
{
    const std::vector<TSheetPage> classSet
        = ClassSetPages(TSheetSettings {}, 43'200'000, 30, TClassSetKeys::AnswerList);
    // かさの計算 in the forms added to its first: grade 3's decimals with some operands in one
    // part and results with a zero part, as its key; dL alone, regrouped, as pupils get it.
    TSheet decimals;
    decimals.Settings = KindRowOf(TProblemKind::Calculation).Defaults();
    decimals.Settings.Choices.Decimals = true;
    decimals.Settings.Choices.Forms = TOperandForm::SomeOnePart;
    decimals.Settings.Choices.ZeroParts = true;
    decimals.Seed = 43'200'000;
    TSheet alone = decimals;
    alone.Settings.Choices.Decimals = false;
    alone.Settings.Choices.Forms = TOperandForm::SmallerUnitOnly;
    alone.Settings.Choices.ZeroParts = false;
    alone.Settings.Choices.Carrying = TCarrying::Mixed;
    // The clock faces read by the minute with their helper numbers, as pupils get them; faces
    // to draw on with their short hands given, as the key.
    TSheet minutes;
    minutes.Settings = KindRowOf(TProblemKind::ClockReading).Defaults();
    minutes.Settings.Choices.Clock.Level = TClockLevel::Minutes;
    minutes.Settings.Choices.Clock.HelperNumbers = true;
    minutes.Seed = 43'200'000;
    TSheet shortHands;
    shortHands.Settings = KindRowOf(TProblemKind::ClockDrawing).Defaults();
    shortHands.Settings.Choices.Clock.Level = TClockLevel::FiveMinutes;
    shortHands.Settings.Choices.Clock.ShortHandDrawn = true;
    shortHands.Settings.Choices.Clock.Grade = 2;
    shortHands.Seed = 43'200'000;
    TSheet elapsed;
    elapsed.Settings = KindRowOf(TProblemKind::ElapsedTime).Defaults();
    elapsed.Settings.Choices.Clock.Grade = 3;
    elapsed.Seed = 43'200'000;
    const std::pair<TSheetPage, QString> pages[] = {
        { { minutes, false }, QStringLiteral("clock-reading-minutes.png") },
        { { minutes, true }, QStringLiteral("clock-reading-minutes-key.png") },
        { { shortHands, false }, QStringLiteral("clock-drawing-short-hand.png") },
        { { shortHands, true }, QStringLiteral("clock-drawing-short-hand-key.png") },
        { { elapsed, false }, QStringLiteral("elapsed-time-grade-3.png") },
        { { elapsed, true }, QStringLiteral("elapsed-time-grade-3-key.png") },
        { { classSet.front().Sheet, false, true }, QStringLiteral("sheet-black-and-white.png") },
        { classSet[30], QStringLiteral("answer-list.png") },
        { { decimals, true }, QStringLiteral("calculation-decimals-key.png") },
        { { alone, false }, QStringLiteral("calculation-smaller-unit.png") },
    };
    TSheetRenderer renderer;
    for (const auto& [page, file] : pages) {
        QImage image(TSheetView::SheetSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.Paint(painter, image.rect(), page);
        painter.end();
        writer.Write(image, file, TSheetView::SheetSize);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Pictures need no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() > 1) {
        std::fprintf(stderr, "usage: pictures [FOLDER]\n");
        return 2;
    }
    const QDir folder(arguments.isEmpty() ? QDir::currentPath() : arguments.first());
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "pictures: cannot make the folder %s\n", qPrintable(folder.path()));
        return 1;
    }

    TPictureWriter writer(folder);
    // An error would open a modal box that nobody closes: it is told here instead.
    SetErrorReporter([&writer](const QString& message) { writer.Complain(message); });
    WriteGauges(writer);
    WriteWindow(writer);
    WritePages(writer);
    SetErrorReporter({});
    return writer.Failed ? 1 : 0;
}
