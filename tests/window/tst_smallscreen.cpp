#include "KindTable.h"
#include "MeasuringCup.h"
#include "PageScan.h"
#include "PdfPages.h"
#include "RadioButton.h"
#include "SchoolCell.h"
#include "SheetView.h"
#include "ShownWorksheet.h"
#include "ShrinkToFit.h"
#include "SpinEdit.h"
#include "WrittenProblems.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

// The window on the screen it is shown on, as the program fits it there: on a small screen (a
// 1024 × 768 display, or a large one at twice the scale) the window fits the screen's free area
// and its sheet shrinks to show whole with everything a teacher uses on it; on a large one it
// keeps its size. What it prints stays the same either way.

namespace {

// The window as the program shows it: fit to its screen once shown.
struct FittedWindow : TShownWorksheet
{
    explicit FittedWindow(TClock clock = NoonClock, const QString& pdfPath = QString())
        : TShownWorksheet(std::move(clock), pdfPath)
    {
        Form->FitToScreen();
    }

    TShrinkToFit* Fit() const { return Form->findChild<TShrinkToFit*>(); }
    QLabel* SheetNumber() const
    {
        return Form->findChild<QLabel*>(QStringLiteral("LabelSheetNumber"));
    }

    // Where `control` of the sheet is seen on the screen.
    QRect OnScreen(const QWidget* control) const
    {
        const QRect inSheet(control->mapTo(Form->ClientArea(), QPoint(0, 0)), control->size());
        const QRectF shown(Fit()->Shown(inSheet.topLeft()), Fit()->Shown(inSheet.bottomRight()));
        return QRect(Fit()->mapToGlobal(shown.topLeft().toPoint()),
            Fit()->mapToGlobal(shown.bottomRight().toPoint()));
    }
};

// Where each problem shown stands on the sheet, in the order of its number.
QList<QRect> ProblemsOnSheet(const TShownWorksheet& window)
{
    QWidget* sheet = window.Form->ClientArea();
    QList<QRect> places;
    for (const TSchoolCell* cell : sheet->findChildren<TSchoolCell*>()) {
        if (cell->isVisible())
            places << QRect(cell->mapTo(sheet, QPoint(0, 0)), cell->size());
    }
    for (const TWrittenProblems* problems : sheet->findChildren<TWrittenProblems*>()) {
        for (int i = 0; problems->isVisible() && i < int(problems->Problems().size()); ++i) {
            const QRect place = problems->ProblemRect(i);
            places << QRect(problems->mapTo(sheet, place.topLeft()), place.size());
        }
    }
    return places;
}

// The numbers of the problems the settings panel lies over, from 1.
QList<int> ProblemsUnderThePanel(const TShownWorksheet& window)
{
    const QWidget* panel = window.Ui.GroupBoxStart;
    const QRect covered(panel->mapTo(window.Form->ClientArea(), QPoint(0, 0)), panel->size());
    const QList<QRect> problems = ProblemsOnSheet(window);
    QList<int> under;
    for (int i = 0; panel->isVisible() && i < problems.size(); ++i) {
        if (problems[i].intersects(covered))
            under << i + 1;
    }
    return under;
}

// Whether two rectangles of the screen are the same but for rounding.
bool AlmostSame(const QRect& a, const QRect& b)
{
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1
        && std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

QString Described(const QRect& rect)
{
    return QStringLiteral("(%1, %2) %3 × %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// What an assistive tool finds at `point` of the screen, going down from the window's object.
QAccessibleInterface* FoundAt(QWidget* window, const QPoint& point)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(window);
    while (found) {
        QAccessibleInterface* inner = found->childAt(point.x(), point.y());
        if (!inner)
            break;
        found = inner;
    }
    return found;
}

// A question to the program's own objects over the accessibility bus, as a screen reader asks
// it: the answer, once the program has given it while its events run.
QDBusMessage AskOverTheBus(QAccessibleInterface* object, const QString& interface,
    const QString& method, const QVariantList& arguments)
{
    const QDBusConnection bus(QStringLiteral("a11y")); // Qt's own
    QDBusMessage question = QDBusMessage::createMethodCall(bus.baseService(),
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(object)),
        QStringLiteral("org.a11y.atspi.") + interface, method);
    question.setArguments(arguments);
    const QDBusPendingCall pending = bus.asyncCall(question);
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 10000))
        return QDBusMessage();
    return pending.reply();
}

constexpr uint ScreenCoordinates = 0; // ATSPI_COORD_TYPE_SCREEN

const QString CupsInCc = QStringLiteral("計量カップ（cc）(&K)");

} // namespace

Q_DECLARE_METATYPE(TProblemKind)

class tst_SmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theWindowFitsTheScreenWithEverythingOnIt();
    void clicksOnTheShrunkSheetReachItsControls();
    void printsAreTheSameAsFromAWindowAtTheSheetsSize();
    void controlsAreReportedWhereTheyAreDrawn();
    void writtenProblemsAreReportedWhereTheyAreDrawn();
    void anotherKindShowsItsProblemsWithNoPanelOverThem_data();
    void anotherKindShowsItsProblemsWithNoPanelOverThem();

private:
    QTemporaryDir FScratch;
};

void tst_SmallScreen::initTestCase()
{
    QVERIFY(FScratch.isValid());
    const QScreen* screen = QGuiApplication::primaryScreen();
    qInfo("screen %dx%d at scale %g, free area %dx%d", screen->geometry().width(),
        screen->geometry().height(), screen->devicePixelRatio(),
        screen->availableGeometry().width(), screen->availableGeometry().height());
}

void tst_SmallScreen::theWindowFitsTheScreenWithEverythingOnIt()
{
    FittedWindow window;
    QVERIFY(window.Exposed);
    const QRect available = window.Form->screen()->availableGeometry();
    const QSize ownWindow = TSheetView::SheetSize
        + QSize(0, window.Form->menuBar()->height() + window.Form->statusBar()->height());
    const bool fits
        = ownWindow.width() <= available.width() && ownWindow.height() <= available.height();
    QTRY_VERIFY(available.contains(window.Form->frameGeometry()));

    // The sheet keeps its own size in the window, shown at a scale where the window is smaller.
    QCOMPARE(window.Form->ClientArea()->size(), TSheetView::SheetSize);
    QCOMPARE(window.Fit()->Scale() == 1, fits);
    if (!fits)
        QVERIFY(window.Fit()->Scale() > 0.4);

    // The whole sheet, its button row, its panel and its footer, and the status bar, on screen.
    for (const QWidget* part : std::initializer_list<const QWidget*> { window.Form->ClientArea(),
             window.Ui.PanelButtons, window.Ui.GroupBoxStart, window.Ui.LabelHyoudai1,
             window.SheetNumber(), window.Ui.ButtonRadioGroupStartClose }) {
        QVERIFY2(part->isVisible(), qPrintable(part->objectName()));
        QVERIFY2(available.contains(window.OnScreen(part)), qPrintable(part->objectName()));
    }
    const QStatusBar* status = window.Form->statusBar();
    QVERIFY(status->isVisible());
    QVERIFY(available.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
    QVERIFY(window.Form->ClientArea()->mapTo(window.Form.get(), QPoint(0, 0)).y()
        >= window.Form->menuBar()->geometry().bottom());
}

void tst_SmallScreen::clicksOnTheShrunkSheetReachItsControls()
{
    // A clock that moves on with every draw, so that each draw has its own number.
    FittedWindow window(TTestClock(36'000'000, 1000));
    QVERIFY(window.Exposed);
    if (window.Fit()->Scale() == 1)
        QSKIP("the screen holds the window at its own size; nothing is shrunk");
    auto* picture = window.Fit()->findChild<QWidget*>(QStringLiteral("ShrunkPicture"));
    QVERIFY(picture && picture->isVisible());
    const auto centre = [&](const QWidget* control) {
        return picture->mapFromGlobal(window.OnScreen(control).center());
    };
    // What the picture shows of a part of the sheet, in the screen's own pixels.
    const auto seen = [&](const QWidget* part) {
        const QImage shown = picture->grab().toImage();
        const QRect place = window.OnScreen(part);
        const qreal ratio = shown.devicePixelRatio();
        return shown.copy(QRectF(
            QPointF(picture->mapFromGlobal(place.topLeft())) * ratio, QSizeF(place.size()) * ratio)
                              .toRect());
    };
    const auto footer = [&] { return seen(window.SheetNumber()); };
    const QString number = window.Form->CurrentSheetNumber();
    const QImage before = footer();
    const int draws = window.Draws;

    // 更新 draws six new amounts, and the picture shows the new sheet number.
    QTest::mouseClick(picture, Qt::LeftButton, {}, centre(window.Ui.ButtonNew));
    QCOMPARE(window.Draws, draws + 1);
    QVERIFY(window.Form->CurrentSheetNumber() != number);
    QTRY_VERIFY(footer() != before);

    // 閉じる closes the panel, and the picture no longer shows it.
    const QImage open = seen(window.Ui.GroupBoxStart);
    QTest::mouseClick(picture, Qt::LeftButton, {}, centre(window.Ui.ButtonRadioGroupStartClose));
    QVERIFY(window.Ui.GroupBoxStart->isHidden());
    QTRY_VERIFY(seen(window.Ui.GroupBoxStart) != open);
}

// The print button prints the sheet at its own size, pixel for pixel as a window that shows it
// whole prints it.
void tst_SmallScreen::printsAreTheSameAsFromAWindowAtTheSheetsSize()
{
    const QString fitted = FScratch.filePath(QStringLiteral("fitted.pdf"));
    const QString own = FScratch.filePath(QStringLiteral("own.pdf"));
    {
        FittedWindow window(NoonClock, fitted);
        QVERIFY(window.Exposed);
        window.Form->ButtonPrintOutClick(nullptr);
        QCOMPARE(window.Errors, QStringList());
    }
    {
        TShownWorksheet window(NoonClock, own);
        QVERIFY(window.Exposed);
        QCOMPARE(window.Form->findChild<TShrinkToFit*>()->Scale(), 1.0);
        window.Form->ButtonPrintOutClick(nullptr);
        QCOMPARE(window.Errors, QStringList());
    }
    const QImage page = RenderPdfPage(own, 1, 300);
    QVERIFY(!page.isNull());
    QCOMPARE(DifferentPixels(RenderPdfPage(fitted, 1, 300), page), 0);
}

// A screen reader, a magnifier or a tool that clicks for the teacher finds each control of the
// shrunk sheet where the picture draws it, not where it lies at its own size under the picture.
void tst_SmallScreen::controlsAreReportedWhereTheyAreDrawn()
{
    FittedWindow window;
    QVERIFY(window.Exposed);
    if (window.Fit()->Scale() == 1)
        QSKIP("the screen holds the window at its own size; nothing is shrunk");
    const TWorksheetControls& ui = window.Ui;
    for (QWidget* control : std::initializer_list<QWidget*> { ui.ButtonNew, ui.ButtonPrintOut,
             ui.ButtonRadioGroupStartClose, ui.GroupBoxStart, ui.SpinEditMin, ui.LabelHyoudai1,
             ui.MeasuringCup[5], window.SheetNumber(), window.Form->ClientArea() }) {
        QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(control);
        QVERIFY(reported);
        QVERIFY2(AlmostSame(reported->rect(), window.OnScreen(control)),
            qPrintable(QStringLiteral("%1 is reported at %2, drawn at %3")
                           .arg(control->objectName(), Described(reported->rect()),
                               Described(window.OnScreen(control)))));
        QCOMPARE(reported->object(), control);
    }
    // A radio button is reported as the part a click takes: its circle and its caption.
    const QRect radio = window.OnScreen(ui.RadioButtonDivision1cc);
    const QRect reportedRadio
        = QAccessible::queryAccessibleInterface(ui.RadioButtonDivision1cc)->rect();
    QVERIFY2(radio.adjusted(-1, -1, 1, 1).contains(reportedRadio)
            && reportedRadio.width() * 2 > radio.width(),
        qPrintable(QStringLiteral("the radio button is reported at %1, drawn at %2")
                       .arg(Described(reportedRadio), Described(radio))));
    for (QWidget* control : std::initializer_list<QWidget*> {
             ui.ButtonNew, ui.SpinEditMax, ui.RadioButtonDivision10cc, ui.MeasuringCup[0] }) {
        // The control, or a part of it (the edit of a number box).
        const QAccessibleInterface* found
            = FoundAt(window.Form.get(), window.OnScreen(control).center());
        const auto* part = found ? qobject_cast<const QWidget*>(found->object()) : nullptr;
        QVERIFY2(part && (part == control || control->isAncestorOf(part)),
            qPrintable(
                QStringLiteral("%1 is not found where it is drawn, %2 is")
                    .arg(control->objectName(),
                        found && found->object() ? found->object()->objectName() + QLatin1Char(' ')
                                + QLatin1String(found->object()->metaObject()->className())
                                                 : QStringLiteral("nothing"))));
    }
    // The characters of a number box, where they are drawn, and found there.
    QAccessibleTextInterface* text
        = QAccessible::queryAccessibleInterface(ui.SpinEditMin)->textInterface();
    QVERIFY(text && text->characterCount() > 1);
    const QRect box = window.OnScreen(ui.SpinEditMin);
    for (int i = 0; i < 2; ++i) {
        const QRect character = text->characterRect(i);
        QVERIFY2(!character.isEmpty() && box.contains(character),
            qPrintable(QStringLiteral("character %1 is reported at %2, its box drawn at %3")
                           .arg(i)
                           .arg(Described(character), Described(box))));
        QCOMPARE(text->offsetAtPoint(character.center()), i);
    }
    // A control outside the sheet keeps its place.
    QWidget* status = window.Form->statusBar();
    QCOMPARE(QAccessible::queryAccessibleInterface(status)->rect(),
        QRect(status->mapToGlobal(QPoint(0, 0)), status->size()));
}

// Each written problem is reported where the picture draws it, inside the problems' area.
void tst_SmallScreen::writtenProblemsAreReportedWhereTheyAreDrawn()
{
    FittedWindow window;
    QVERIFY(window.Exposed);
    if (window.Fit()->Scale() == 1)
        QSKIP("the screen holds the window at its own size; nothing is shrunk");
    window.MenuCommand(QStringLiteral("単位の換算(&T)"))->trigger();
    auto* problems = window.Form->findChild<TWrittenProblems*>();
    QVERIFY(problems && problems->isVisible());
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(problems);
    QVERIFY2(AlmostSame(area->rect(), window.OnScreen(problems)),
        qPrintable(QStringLiteral("the problems are reported at %1, drawn at %2")
                       .arg(Described(area->rect()), Described(window.OnScreen(problems)))));
    QCOMPARE(area->childCount(), 12);
    const qreal scale = window.Fit()->Scale();
    for (int i = 0; i < area->childCount(); ++i) {
        QAccessibleInterface* problem = area->child(i);
        const QRect place = problems->ProblemRect(i);
        const QPointF from = window.Fit()->mapToGlobal(
            window.Fit()->Shown(problems->mapTo(window.Form->ClientArea(), place.topLeft())));
        const QRect drawn = QRectF(from, QSizeF(place.size()) * scale).toRect();
        QVERIFY2(AlmostSame(problem->rect(), drawn),
            qPrintable(QStringLiteral("(%1) is reported at %2, drawn at %3")
                           .arg(i + 1)
                           .arg(Described(problem->rect()), Described(drawn))));
        QCOMPARE(problem->parent(), area);
        QCOMPARE(FoundAt(window.Form.get(), drawn.center()), problem);
    }
}

void tst_SmallScreen::anotherKindShowsItsProblemsWithNoPanelOverThem_data()
{
    QTest::addColumn<TProblemKind>("kind");
    for (const TKindRow& row : KindRows) {
        if (row.Layout != TPageLayout::MeasuringCups)
            QTest::newRow(row.MenuItem) << row.Kind;
    }
}

// The settings panel holds the cup's settings: a sheet of another kind shows every problem with
// no panel over it, the panel opened there covers them only until another kind is chosen, and
// the cups come back with the panel open or closed as the teacher left it with them.
void tst_SmallScreen::anotherKindShowsItsProblemsWithNoPanelOverThem()
{
    QFETCH(TProblemKind, kind);
    const TKindRow& row = KindRowOf(kind);
    const QString item = QString::fromUtf8(row.MenuItem);
    FittedWindow window;
    QVERIFY(window.Exposed);
    QVERIFY(window.Ui.GroupBoxStart->isVisible());

    window.MenuCommand(item)->trigger();
    QCOMPARE(window.Form->CurrentSheet().Settings.Kind, kind);
    QCOMPARE(ProblemsOnSheet(window).size(), row.Problems);
    QCOMPARE(ProblemsUnderThePanel(window), QList<int>());
    QVERIFY(window.Ui.ButtonStart->isVisible());
    window.MenuCommand(CupsInCc)->trigger();
    QVERIFY(window.Ui.GroupBoxStart->isVisible());
    QVERIFY(window.Ui.ButtonStart->isHidden());

    window.Form->ButtonRadioGroupStartCloseClick(nullptr);
    window.MenuCommand(item)->trigger();
    window.Form->ButtonStartClick(nullptr);
    QVERIFY(window.Ui.GroupBoxStart->isVisible());
    const TProblemKind other
        = kind == TProblemKind::Conversion ? TProblemKind::LitreMasu : TProblemKind::Conversion;
    window.MenuCommand(QString::fromUtf8(KindRowOf(other).MenuItem))->trigger();
    QCOMPARE(ProblemsUnderThePanel(window), QList<int>());
    QVERIFY(window.Ui.GroupBoxStart->isHidden());
    window.MenuCommand(CupsInCc)->trigger();
    QVERIFY(window.Ui.GroupBoxStart->isHidden());
    QVERIFY(window.Ui.ButtonStart->isVisible());
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
}

// What a screen reader asks over the accessibility bus. Qt answers only there: on the X display
// with its accessibility bus, where tst_smallscreen_on_x11 runs this; the run on the offscreen
// platform, which has no such bus, leaves it out rather than skip it.
class TestSmallScreenOverTheBus : public QObject
{
    Q_OBJECT

private slots:
    void aScreenReaderFindsTheControlsWhereTheyAreDrawn();
};

// As Orca asks: a control's extents are where it is drawn, and the object at a point where a
// control is drawn is that control.
void TestSmallScreenOverTheBus::aScreenReaderFindsTheControlsWhereTheyAreDrawn()
{
    FittedWindow window;
    QVERIFY(window.Exposed);
    if (window.Fit()->Scale() == 1)
        QSKIP("the screen holds the window at its own size; nothing is shrunk");
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)
        || !QDBusConnection(QStringLiteral("a11y")).isConnected())
        QSKIP("No accessibility bus here: Qt tells no screen reader.");

    for (QWidget* control : std::initializer_list<QWidget*> { window.Ui.ButtonNew,
             window.Ui.SpinEditMin, window.Ui.MeasuringCup[4], window.SheetNumber() }) {
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(control);
        const QDBusMessage extents = AskOverTheBus(object, QStringLiteral("Component"),
            QStringLiteral("GetExtents"), { QVariant::fromValue(ScreenCoordinates) });
        QVERIFY2(extents.type() == QDBusMessage::ReplyMessage, qPrintable(extents.errorMessage()));
        int x = 0, y = 0, width = 0, height = 0;
        const QDBusArgument box = extents.arguments().value(0).value<QDBusArgument>();
        box.beginStructure();
        box >> x >> y >> width >> height;
        box.endStructure();
        QVERIFY2(AlmostSame(QRect(x, y, width, height), window.OnScreen(control)),
            qPrintable(QStringLiteral("%1 is heard at %2, drawn at %3")
                           .arg(control->objectName(), Described(QRect(x, y, width, height)),
                               Described(window.OnScreen(control)))));

        const QPoint centre = window.OnScreen(control).center();
        const QDBusMessage found
            = AskOverTheBus(QAccessible::queryAccessibleInterface(window.Form.get()),
                QStringLiteral("Component"), QStringLiteral("GetAccessibleAtPoint"),
                { centre.x(), centre.y(), QVariant::fromValue(ScreenCoordinates) });
        QVERIFY2(found.type() == QDBusMessage::ReplyMessage, qPrintable(found.errorMessage()));
        QString service;
        const QDBusArgument reference = found.arguments().value(0).value<QDBusArgument>();
        reference.beginStructure();
        QDBusObjectPath objectPath;
        reference >> service >> objectPath;
        reference.endStructure();
        const QString path = objectPath.path();
        // The control, or a part of it (the edit of a number box).
        const QAccessibleInterface* heard
            = QAccessible::accessibleInterface(path.section(QLatin1Char('/'), -1).toUInt());
        const auto* part = heard ? qobject_cast<const QWidget*>(heard->object()) : nullptr;
        QVERIFY2(part && (part == control || control->isAncestorOf(part)),
            qPrintable(QStringLiteral("at %1, %2 the screen reader finds %3, not %4")
                           .arg(centre.x())
                           .arg(centre.y())
                           .arg(part ? part->objectName() : path, control->objectName())));
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    tst_SmallScreen smallScreen;
    int failed = QTest::qExec(&smallScreen, argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        TestSmallScreenOverTheBus overTheBus;
        failed += QTest::qExec(&overTheBus, argc, argv);
    }
    return failed;
}
#include "tst_smallscreen.moc"
